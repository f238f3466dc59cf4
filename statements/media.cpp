// Pictures, sound and video: BEEP, PAUSE, PLAY and the closing of a playing medium at the end
// of a run (IMAGE not yet built).
#include <cstdint>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/statements.h"
#include "statements/file_names.h"

namespace tavi {

// The code goes to the host unchanged as 32 bits: none given is -1 (all bits set).
void Beep(Run& run, std::string& text) {
  Session& s = run.session;
  int code = -1;
  if (!text.empty()) code = static_cast<int>(static_cast<uint32_t>(ToWhole(s, Evaluate(s, text))));
  run.host.Beep(code);
}

// A traced run offers Cancel, which stops it; an untraced one only OK.
void Pause(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string message = Evaluate(s, Copy(text, 6, 255));
  if (!s.tracing) {
    InfoBox(s, message);
    return;
  }
  if (s.host.MessageBox(s.host.Caption(), message, Buttons::OkCancel) == Answer::Cancel)
    ErrorReport(s, msg::kInterrupted);
}

// Starts the medium and goes on at once while it plays.
void Play(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string file = WithDefaultExtension(Trim(Evaluate(s, Copy(text, 5, 255))), ".wav");
  if (!s.host.MayOpen(FullPath(file)) || !s.host.PlayMedium(file)) ErrorReport(s, msg::kCannotPlay + file);
  s.host.ProcessMessages();
}

// A paused or stopped medium stays open after the run; only a playing one is closed.
void CloseMediaAtEnd(Run& run) {
  if (run.host.MediumPlaying()) run.host.CloseMedium();
}

}  // namespace tavi
