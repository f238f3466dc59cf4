// INPUT: a value typed into the input box, or a file name chosen in the open dialog.
#include <string_view>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// "*" to "9" in code order, and ";" (checked only while tracing).
bool IsBadInputName(const std::string& name) {
  // An empty name counts as bad, so `name[0]` is read only when the name has a first character.
  if (name.empty()) return true;
  const char first = name[0];
  // For example "1X", "-A" or ";A" is rejected, while "A1" passes.
  return (first >= '*' && first <= '9') || first == ';';
}

void InputFileName(Run& run, const std::string& rest, size_t at) {
  Session& s = run.session;
  // Starts just after the word FILENAME, since `at` is its 1-based position and the word has 8
  // letters.
  std::string name = Copy(rest, static_cast<long long>(at) + 8, 255);
  // Leading blanks, commas, colons and semicolons are dropped, so "INPUT FILENAME; F$" names the
  // variable F$.
  while (!name.empty() && (name[0] == ' ' || name[0] == ',' || name[0] == ':' || name[0] == ';'))
    name.erase(0, 1);
  const std::optional<std::string> chosen = s.host.OpenFileDialog({msg::kDataFileFilter, "txt"});
  // A cancelled dialog stores the empty text in the variable.
  SetVar(s, name, chosen.value_or(std::string()));
}

}  // namespace

void Input(Run& run, std::string& text) {
  Session& s = run.session;
  if (const size_t at = QuotePos("FILENAME", text); at > 0) {
    InputFileName(run, text, at);
    return;
  }
  const std::string rest = TrimLeft(text);
  // A ";" is the separator when there is one; a "," is used only otherwise.
  size_t separator = QuotePos(";", rest);
  if (separator == 0) separator = QuotePos(",", rest);
  std::string name = rest;
  std::string prompt;
  if (separator > 0) {
    // For `"Age";A`, the separator is at 6, so the name is "A" and the prompt is the value of
    // `"Age"`.
    name = Copy(rest, static_cast<long long>(separator) + 1, 255);
    prompt = Evaluate(s, std::string_view(rest).substr(0, separator - 1));
  }
  // With no separator, or a prompt that evaluates to nothing, the box shows the variable's name.
  if (prompt.empty()) prompt = name;
  if (s.tracing && IsBadInputName(name)) ErrorReport(s, msg::kBadInputName + name);
  const std::optional<std::string> typed = s.host.InputBox(s.host.Caption(), prompt);
  // A cancelled box is reported only while tracing; otherwise the variable just gets the empty
  // text.
  if (!typed && s.tracing) ErrorReport(s, msg::kInterrupted);
  SetVar(s, name, typed.value_or(std::string()));
}

}  // namespace tavi
