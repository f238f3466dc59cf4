// Assignment (with or without LET) and DIM.
#include <string_view>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/line_memo.h"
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

namespace {

// What Assignment reads from its text, kept in the memo.
void LearnAssignment(const std::string& text, LineMemo& memo) {
  const size_t equals = QuotePos("=", text);
  memo.name = Trim(std::string_view(text).substr(0, equals > 0 ? equals - 1 : 0));
  memo.expression = text.substr(equals);
  const bool colonBefore = equals > 1 && text[equals - 2] == ':';
  memo.flag = colonBefore || memo.name.empty() || kBadFirstChars.find(memo.name[0]) != std::string_view::npos;
  // An array element named as the table writes names: SetVar would raise nothing and
  // evaluate the subscript between the first "[" and the closing "]" at the end.
  const size_t bracket = memo.name.find('[');
  if (bracket != std::string::npos && memo.name.back() == ']' && IsTableName(memo.name)) {
    memo.head = memo.name.substr(0, bracket + 1);
    memo.subscript = memo.name.substr(bracket + 1, memo.name.size() - bracket - 2);
  }
}

}  // namespace

bool AssignmentFast(Run& run, const std::string& text, LineMemo& memo) {
  Session& s = run.session;
  if (!memo.learnt) {
    LearnAssignment(text, memo);
    memo.learnt = true;
  }
  if (s.tracing && memo.flag) return false;  // the handler reports the name
  Operand value = memo.value.Evaluate(s, memo.expression);
  if (memo.head.empty()) {
    SetRemembered(s, memo.row, memo.name, std::move(value));
    return true;
  }
  const Operand subscript = memo.subscriptValue.Evaluate(s, memo.subscript);
  if (subscript.IsWhole())
    if (const long long row = s.vars.FindElement(memo.head, subscript.WholeNumber(), memo.elementGuess); row >= 0) {
      s.vars.Assign(static_cast<size_t>(row), std::move(value));
      return true;
    }
  std::string key = memo.head;
  AppendText(key, subscript);
  key += ']';
  if (const long long row = s.vars.Find(key); row >= 0) s.vars.Assign(static_cast<size_t>(row), std::move(value));
  else s.vars.Set(key, std::move(value).TakeText());
  return true;
}

void DimStatement(Run& run, std::string& text) { Dim(run.session, text); }

void NoAction(Run&, std::string&) {}

}  // namespace tavi
