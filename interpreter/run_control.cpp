// EXIT, STOP and RUN.
#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "interpreter/statements.h"

namespace tavi {

// Clearing the run flag makes the end-of-line step jump past the last line, so the loop ends
// before the window closes.
void Exit(Run& run, std::string&) {
  run.host.SetRunDown(false);
  run.host.CloseWindow();
}

void Stop(Run& run, std::string&) { run.session.curLine = run.LineCount() + 1; }

void RunStatement(Run& run, std::string& text) {
  Session& s = run.session;
  // CurLine -1 becomes 0 after the end-of-line advance, so the program restarts from its first
  // line.
  if (text == "RUN") s.curLine = -1;
  else ErrorReport(s, msg::kExtraAfterRun + text);
  if (s.tracing) s.vars.Truncate();
  // Pending calls are dropped on restart.
  run.returnTop = -1;
}

}  // namespace tavi
