// ErrorReport, InfoBox, AskYesNo: message boxes titled with the caption.
#include "expressions/diagnostics.h"

#include "expressions/messages.h"
#include "expressions/text.h"

namespace tavi {

void InfoBox(Session& session, const std::string& message) {
  session.host.MessageBox(session.host.Caption(), message, Buttons::Ok);
}

bool AskYesNo(Session& session, const std::string& question) {
  return session.host.MessageBox(session.host.Caption(), question, Buttons::YesNo) == Answer::Yes;
}

void ErrorReport(Session& session, const std::string& message) {
  ++session.errorReports;
  InfoBox(session, message + '\r' + msg::kAtLine + IntText(session.curLine + 1));
  session.host.SetRunDown(false);
  if (session.tracing) {
    session.host.SelectLine(static_cast<int>(session.curLine));
    session.host.ShowEditorAfterError();
  }
}

}  // namespace tavi
