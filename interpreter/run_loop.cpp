// The run loop: start of a run, the line cycle with dispatch and fallback chain, the
// end-of-line step (trace wait, advance) and the end of a run.
#include "interpreter/run_loop.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "interpreter/line_cache.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// The run's clock: a traced run reads it at every line, to take the line's own time off the
// one-second trace delay, so it must cost next to nothing. The coarse monotonic clock costs a
// few nanoseconds and ticks every few milliseconds, which the delay and the pump interval
// never notice; the precise clock costs as much as a short line on some machines.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static time_point now() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
#else
    return time_point(std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch()));
#endif
  }
};
// An untraced run lets the window handle its events this often, so Start/Stop and F9 stop
// any loop.
constexpr auto kBackgroundPumpInterval = std::chrono::milliseconds(10);

void StartRun(Run& run) {
  Session& s = run.session;
  run.host.ShowResultView();
  run.keptLineCount = s.program.Count();
  run.projectGeneration = s.projectGeneration;
  s.tracing = true;
  s.keyBuffer.clear();
  s.clicked = false;
  s.dataFileMode = 0;
  run.host.Surface().ResetForRun();
  s.textX = 1;
  s.textY = 1;
  s.vars.Truncate();
  run.returnTop = -1;
  s.curLine = 0;
}

// Fallback chain for a text that matched no keyword and is no assignment (steps 1 and 2,
// the assignments, are decided with the keywords: MatchStatement in interpreter/line_cache.cpp).
void Fallback(Run& run, std::string& text) {
  std::string rest;
  bool printsAtOnce = false;
  if (KeywordTest("PRINT", text, rest)) {
    text = rest;
    printsAtOnce = !text.empty() && (text[0] == '"' || text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
  }
  if (!printsAtOnce && ImplicitCall(run, text)) {
    run.host.ProcessMessages();
    return;
  }
  Output(run, text);
  run.host.ProcessMessages();
}

// `lineStart` is the steady clock's reading when the last traced line started.
void EndOfLine(Run& run, Clock::time_point lineStart) {
  Session& s = run.session;
  Host& host = run.host;
  if (host.ProgDown() || host.PauseDown()) {
    host.SelectLine(static_cast<int>(s.curLine));
    // LineStartTime as a time of day; reading the time of day at every traced line would cost
    // more than most lines do.
    run.lineStartTime =
        host.Now().SecondsOfDay() - std::chrono::duration<double>(Clock::now() - lineStart).count();
    while (host.SitsOutTraceDelay()) {
      const double elapsed = std::fabs(host.Now().SecondsOfDay() - run.lineStartTime);
      if (elapsed >= 1.0 && !host.PauseDown()) break;
      host.WaitMessages(host.PauseDown() ? 50 : static_cast<int>(std::ceil((1.0 - elapsed) * 1000)));
    }
  }
  if (!host.RunDown()) s.curLine = run.LineCount();
  ++s.curLine;
}

RunEnd EndRun(Run& run) {
  Session& s = run.session;
  if (s.dataFileMode > 0) CloseDataFileAtEnd(run);
  CloseMediaAtEnd(run);
  if (s.tracing && run.returnTop >= 0) ErrorReport(s, msg::kNoReturn);
  // Lines added during the run (INCLUDE) go, unless a project was loaded meanwhile.
  if (s.projectGeneration == run.projectGeneration) s.program.Truncate(run.keptLineCount);
  const bool stopped = !run.host.RunDown();
  run.host.SetRunDown(false);
  return stopped ? RunEnd::Stopped : RunEnd::Normal;
}

}  // namespace

void ExecuteLine(Run& run) {
  Session& s = run.session;
  ++s.linesExecuted;
  if (RunFastPath(run, static_cast<size_t>(s.curLine))) return;
  // The statement text and its handler come from the line cache while the text is unchanged.
  std::string text;
  if (const StatementHandler handler = PrepareStatement(s, static_cast<size_t>(s.curLine), text)) handler(run, text);
  else if (!text.empty()) Fallback(run, text);
}

RunEnd RunProgram(Session& s) {
  Host& host = s.host;
  host.SetEditorReadOnly(host.RunDown());
  if (!host.RunDown()) return RunEnd::Normal;

  Run run(s);
  StartRun(run);
  auto lastPump = Clock::now();
  auto lineStart = lastPump;
  unsigned sinceClockCheck = 0;
  while (run.LineCount() > s.curLine) {
    if (s.tracing) {
      host.ShowLineNumber(static_cast<int>(s.curLine + 1));
      lineStart = Clock::now();
      host.ProcessMessages();
    } else if (++sinceClockCheck >= 256) {
      sinceClockCheck = 0;
      if (const auto now = Clock::now(); now - lastPump >= kBackgroundPumpInterval) {
        host.BackgroundPump();
        lastPump = now;
      }
    }
    if (s.curLine >= 0 && run.LineCount() > s.curLine) {
      host.BeforeLine(static_cast<int>(s.curLine));
      ExecuteLine(run);
    }
    if (run.abrupt) return RunEnd::Abrupt;
    if (s.lineLimit > 0 && s.linesExecuted >= s.lineLimit) {
      s.lineLimitReached = true;
      host.SetRunDown(false);
    }
    EndOfLine(run, lineStart);
  }
  return EndRun(run);
}

}  // namespace tavi
