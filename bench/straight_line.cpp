// Straight-line speed: a million assignment lines with no loop, and DIM of large arrays.
// Prints lines per second, elements per second and peak memory.
#include <sys/resource.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "expressions/session.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace {

struct Timing {
  double seconds;
  uint64_t lines;
  size_t rows;
  std::string lastValue;
};

Timing Run(std::vector<std::string> lines, bool traced) {
  tavi::HeadlessHost host('.', {});
  tavi::Session session(host);
  session.program.Assign(std::move(lines));
  if (!traced) session.program.Insert(0, "SET SPEED");
  host.SetRunDown(true);
  const auto start = std::chrono::steady_clock::now();
  tavi::RunProgram(session);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const size_t rows = session.vars.RowCount();
  return {elapsed.count(), session.linesExecuted, rows, session.vars.Value(rows - 1)};
}

// ru_maxrss is the process's peak resident size so far, in kilobytes on Linux, so dividing by 1024
// gives megabytes. Later calls never report less than earlier ones.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);

  std::vector<std::string> straight{"X = 0"};
  for (int k = 0; k < 1000000; ++k) straight.push_back("X = X + 1");
  // Run takes the program by value, so each pass gets its own copy of the million lines. X is
  // printed to show the count reached.
  for (const bool traced : {true, false}) {
    const Timing t = Run(straight, traced);
    std::printf("straight %s: %llu lines in %.3f s = %.0f lines/s (X = %s)\n", traced ? "traced  " : "untraced",
                static_cast<unsigned long long>(t.lines), t.seconds, t.lines / t.seconds, t.lastValue.c_str());
  }
  for (const char* size : {"100000", "1000000"}) {
    const Timing t = Run({std::string("DIM A[") + size + "]"}, true);
    std::printf("DIM A[%s]: %zu rows in %.3f s = %.0f elements/s, peak memory %ld MB\n", size, t.rows, t.seconds,
                (t.rows - 2) / t.seconds, PeakMegabytes());
  }
  return 0;
}
