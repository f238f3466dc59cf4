// The window's cost of running: the same programs headless and in the workbench window with
// the variable grid shown (offscreen), in traced and untraced runs. The grid is refreshed
// from the table's version at the pumps, never per change, so the window should stay within
// 20 % of the headless time.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"
#include "workbench/form1.h"
#include "workbench/speed_button.h"

namespace {

using Lines = std::vector<std::string>;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Headless(const Lines& program) {
  tavi::HeadlessHost host('.', {});
  tavi::Session session(host);
  session.program.Assign(program);
  host.SetRunDown(true);
  const auto start = std::chrono::steady_clock::now();
  tavi::RunProgram(session);
  return Seconds(start);
}

double InWindow(const Lines& program) {
  tavi::TForm1 form({});
  form.resize(800, 600);
  form.show();
  form.FormActivate();
  form.GetSession().program.Assign(program);
  form.SyncEditorFromProgram();
  form.BtVarsClick();  // the grid is shown during the whole run
  QApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  form.BtRun->click();
  const double seconds = Seconds(start);
  form.GetSession().modified = false;
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const char* count = argc > 1 ? argv[1] : "10000000";
  struct Case {
    const char* name;
    Lines program;
  };
  const Case cases[] = {
      {"DIM A[1000000]", {"DIM A[1000000]"}},
      {"one variable, traced", {std::string("FOR I = 1 TO ") + count, "NEXT I"}},
      {"one variable, untraced", {"SET SPEED", std::string("FOR I = 1 TO ") + count, "NEXT I"}},
  };
  for (const Case& c : cases) {
    const double headless = Headless(c.program);
    const double window = InWindow(c.program);
    std::printf("%-24s headless %.3f s, window with the grid %.3f s: %+.1f %%\n", c.name, headless, window,
                (window / headless - 1) * 100);
  }
  return 0;
}
