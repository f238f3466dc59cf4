// Assignment (with or without LET) and DIM.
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

// First characters that make an assigned name invalid (checked only while tracing).
constexpr std::string_view kBadFirstChars = "!*+-/0123456789:?";

}  // namespace

void Assignment(Run& run, std::string& text) {
  Session& s = run.session;
  const size_t equals = QuotePos("=", text);
  const std::string name = Trim(std::string_view(text).substr(0, equals > 0 ? equals - 1 : 0));
  // "LET X" without "=": the whole text is the expression and the name is empty.
  const std::string_view expression = std::string_view(text).substr(equals);
  if (s.tracing) {
    const bool colonBefore = equals > 1 && text[equals - 2] == ':';
    if (colonBefore || name.empty() || kBadFirstChars.find(name[0]) != std::string_view::npos)
      ErrorReport(s, msg::kBadName + name);
  }
  SetVar(s, name, EvaluateOperand(s, expression));
}

void DimStatement(Run& run, std::string& text) { Dim(run.session, text); }

void NoAction(Run&, std::string&) {}

}  // namespace tavi
