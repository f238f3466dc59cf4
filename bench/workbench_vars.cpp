// The window's cost of running: the same programs headless and in the workbench window with
// the variable grid shown (offscreen), in traced and untraced runs. The grid is refreshed
// from the table's version at the pumps, never per change, so the window should stay within
// 20 % of the headless time.
//   tavi_bench_workbench_vars [UPDATES [CASE]]
#include <QApplication>
#include <chrono>
#include <ctime>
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

// Wall time and the process's processor time of one run: on a machine shared with other
// work the processor time is the steadier figure.
struct Timing {
  double wall = 0;
  double cpu = 0;
};

class Stopwatch {
 public:
  Timing Stop() const {
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
            static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC};
  }

 private:
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
  std::clock_t cpu_ = std::clock();
};

Timing Headless(const Lines& program) {
  tavi::HeadlessHost host('.', {});
  tavi::Session session(host);
  session.program.Assign(program);
  host.SetRunDown(true);
  const Stopwatch watch;
  tavi::RunProgram(session);
  return watch.Stop();
}

Timing InWindow(const Lines& program) {
  tavi::TForm1 form({});
  form.resize(800, 600);
  form.show();
  form.FormActivate();
  form.GetSession().program.Assign(program);
  form.SyncEditorFromProgram();
  form.BtVarsClick();  // the grid is shown during the whole run
  QApplication::processEvents();
  const Stopwatch watch;
  form.BtRun->click();
  const Timing timing = watch.Stop();
  form.GetSession().modified = false;
  return timing;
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
  // A second argument picks the cases whose name contains it (for profiling one of them).
  const std::string only = argc > 2 ? argv[2] : "";
  for (const Case& c : cases) {
    if (std::string(c.name).find(only) == std::string::npos) continue;
    const Timing headless = Headless(c.program);
    const Timing window = InWindow(c.program);
    std::printf("%-24s headless %.3f s, window with the grid %.3f s: %+.1f %% (processor %.3f s, %.3f s: %+.1f %%)\n",
                c.name, headless.wall, window.wall, (window.wall / headless.wall - 1) * 100, headless.cpu, window.cpu,
                (window.cpu / headless.cpu - 1) * 100);
  }
  return 0;
}
