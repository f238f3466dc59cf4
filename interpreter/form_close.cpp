// FormClose: stop the run, ask before discarding a changed program.
#include "interpreter/form_close.h"

#include "expressions/diagnostics.h"
#include "expressions/messages.h"

namespace tavi {

bool FormClose(Session& session) {
  session.host.SetPauseDown(false);
  session.host.SetRunDown(false);
  if (session.modified) return AskYesNo(session, msg::kCloseUnsaved);
  return true;
}

}  // namespace tavi
