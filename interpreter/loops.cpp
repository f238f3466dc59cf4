// FOR … NEXT, WHILE … WEND, REPEAT … UNTIL. FOR keeps its bookkeeping in three variables of
// the table ("FOR v", "STEP v", "NEXT v"); WHILE and REPEAT keep none and find their partner
// line in the live text each time (through the line cache).
#include <charconv>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/control_flow.h"
#include "interpreter/line_cache.h"
#include "interpreter/line_memo.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// The line index a "FOR v" variable holds: a whole number of 32 bits, optionally signed and
// after blanks; -1 for any other text.
long long ForLine(const std::string& text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return -1;
  return value;
}

// CurLine := the partner line + `offset` (0: execution goes on after the partner, -1: the
// partner itself runs next), or reports `missing` when the text holds no partner.
void GoToPartner(Run& run, Scan scan, long long offset, const std::string& missing) {
  Session& s = run.session;
  if (const long long partner = FindPartner(s, scan, s.curLine); partner >= 0) s.curLine = partner + offset;
  else ErrorReport(s, missing);
}

}  // namespace

// FOR v = start TO end [STEP number]; `text` is the rest after "FOR".
void For(Run& run, std::string& text) {
  Session& s = run.session;
  std::string& rest = text;
  const size_t equals = Pos("=", rest);
  if (s.tracing && equals > 1 && rest[equals - 2] == ':') ErrorReport(s, msg::kColonInFor);
  const std::string name = UpperCase(Trim(std::string_view(rest).substr(0, equals > 0 ? equals - 1 : 0)));
  rest.erase(0, equals);

  const size_t to = UpperPos(" TO ", rest);
  if (to == 0) ErrorReport(s, msg::kNoToInFor);
  const std::string start = Evaluate(s, std::string_view(rest).substr(0, to > 0 ? to - 1 : 0));
  rest.erase(0, to + 2);

  // The step is a number written in the text, not an expression.
  Number step = 1;
  if (const size_t at = UpperPos(" STEP ", rest); at > 0) {
    step = ToNumber(s, Copy(rest, static_cast<long long>(at) + 5, 255));
    if (step == 0) {
      ErrorReport(s, msg::kStepZero);
      run.abrupt = true;  // the one report after which the run ends at once
      return;
    }
    rest.erase(at - 1);
  }
  SetVar(s, name, start);
  SetVar(s, "FOR " + name, IntText(s.curLine));
  SetVar(s, "STEP " + name, NumberText(s, step));
  if (rest.empty()) ErrorReport(s, msg::kNoEndInFor);
  const std::string end = Evaluate(s, rest);  // evaluated once, here
  SetVar(s, "NEXT " + name, end);

  const bool skipped = step > 0 ? ToNumber(s, end) < ToNumber(s, start) : ToNumber(s, end) > ToNumber(s, start);
  if (skipped) GoToPartner(run, Scan::ForSkip, 0, msg::kForWithoutNext);
}

namespace {

// The rows of line `line`'s NEXT over `name`, when all four exist and the name is written as
// the table holds it; nullptr otherwise.
const Run::LoopRows* FindLoopRows(Run& run, const std::string& name) {
  const VariableTable& vars = run.session.vars;
  const auto line = static_cast<size_t>(run.session.curLine);
  if (run.loopRows.size() <= line) run.loopRows.resize(static_cast<size_t>(run.LineCount()) + 1);
  Run::LoopRows& rows = run.loopRows[line];
  if (rows.cuts == vars.Cuts() + 1 && rows.name == name) return &rows;
  if (!IsTableName(name) || name.find('[') != std::string::npos) return nullptr;
  const long long variable = vars.Find(name);
  const long long step = vars.Find("STEP " + name);
  const long long end = vars.Find("NEXT " + name);
  const long long forLine = vars.Find("FOR " + name);
  if (variable < 0 || step < 0 || end < 0 || forLine < 0) return nullptr;
  rows = {name, vars.Cuts() + 1, static_cast<size_t>(step), static_cast<size_t>(variable), static_cast<size_t>(end),
          static_cast<size_t>(forLine)};
  return &rows;
}

// NEXT when its four rows hold whole numbers and the next value is one too: the same
// steps in numbers. False, having changed nothing, when any of that is not so.
bool NextInNumbers(Run& run, const std::string& name) {
  Session& s = run.session;
  const Run::LoopRows* rows = FindLoopRows(run, name);
  if (rows == nullptr) return false;
  long long step = 0, current = 0, end = 0, forLine = 0;
  const VariableTable& vars = s.vars;
  if (!vars.Whole(rows->step, step) || !vars.Whole(rows->variable, current) || !vars.Whole(rows->end, end) ||
      !vars.Whole(rows->forLine, forLine) || forLine < INT32_MIN || forLine > INT32_MAX)
    return false;
  const long long following = current + step;
  if (following >= Operand::kWholeLimit || following <= -Operand::kWholeLimit) return false;
  const bool goesOn = (step > 0 && end >= following) || (step < 0 && end <= following);
  if (!goesOn) return true;
  s.vars.SetWhole(rows->variable, following);
  s.curLine = forLine;
  return true;
}

}  // namespace

bool NextFast(Run& run, const std::string& text, LineMemo& memo) {
  if (!memo.learnt) {
    memo.name = text.empty() ? std::string("0") : text;
    memo.learnt = true;
  }
  return run.session.curLine >= 0 && NextInNumbers(run, memo.name);
}

// NEXT v; `text` is the loop variable's name (empty: the loop "0").
void Next(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string name = text.empty() ? std::string("0") : text;
  if (s.curLine >= 0 && CachesOn(s) && NextInNumbers(run, name)) return;
  std::string bookkeeping = "STEP " + name;  // then "NEXT v" and "FOR v" in the same buffer
  const Number step = ToNumber(s, GetOperand(s, bookkeeping));
  // The loop variable's row, when the name is written as the table holds it: read and
  // written in place, as GetValue and SetVar would find it (nothing in this line adds or
  // removes rows in between).
  const long long row = IsTableName(name) && name.find('[') == std::string::npos ? s.vars.Find(name) : -1;
  const Operand current = row >= 0 ? s.vars.ValueOperand(static_cast<size_t>(row)) : GetOperand(s, name);
  bookkeeping.replace(0, 5, "NEXT ");
  const Operand end = GetOperand(s, bookkeeping);
  const Number following = ToNumber(s, current) + step;
  // With step 0 the loop never goes on; after the last pass v keeps its value.
  const bool goesOn = (step > 0 && ToNumber(s, end) >= following) || (step < 0 && ToNumber(s, end) <= following);
  if (!goesOn) return;
  if (row >= 0) s.vars.Assign(static_cast<size_t>(row), NumberOperand(s, following));
  else SetVar(s, name, NumberOperand(s, following));
  // Back to the FOR line itself, so that the first line of the body runs next.
  bookkeeping.replace(0, 5, "FOR ");
  if (const long long forLine = ForLine(GetValue(s, bookkeeping)); forLine >= 0) s.curLine = forLine;
  else ErrorReport(s, msg::kNextWithoutFor);
}

// WHILE condition [DO]; `text` is the rest after "WHILE ".
void While(Run& run, std::string& text) {
  Session& s = run.session;
  if (const size_t doWord = UpperPos(" DO", text); doWord > 0) text.erase(doWord - 1, 3);
  const std::string value = ConditionValue(s, text);
  if (value == "FALSE") GoToPartner(run, Scan::WhileSkip, 0, msg::kWhileWithoutWend);
  else if (value != "TRUE") ErrorReport(s, msg::kNotLogicalWhile + value);
}

// WEND: back to the WHILE line, which evaluates its condition anew.
void Wend(Run& run, std::string&) { GoToPartner(run, Scan::WendBack, -1, msg::kWhileWithoutWend); }

bool WhileFast(Run& run, const std::string& text, LineMemo& memo) {
  if (!memo.learnt) {
    memo.expression = text;
    if (const size_t doWord = UpperPos(" DO", text); doWord > 0) memo.expression.erase(doWord - 1, 3);
    memo.learnt = true;
  }
  Session& s = run.session;
  const Operand value = memo.value.Evaluate(s, memo.expression);
  if (ConditionIs(value, "TRUE")) return true;
  if (ConditionIs(value, "FALSE")) GoToPartner(run, Scan::WhileSkip, 0, msg::kWhileWithoutWend);
  else ErrorReport(s, msg::kNotLogicalWhile + UpperCase(value.Text()));
  return true;
}

bool WendFast(Run& run, const std::string&, LineMemo&) {
  GoToPartner(run, Scan::WendBack, -1, msg::kWhileWithoutWend);
  return true;
}

// UNTIL condition; `text` is the rest after "UNTIL". While the condition is false the body
// after the partner REPEAT runs again.
void Until(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string value = ConditionValue(s, text);
  if (value == "FALSE") GoToPartner(run, Scan::UntilBack, 0, msg::kRepeatWithoutUntil);
  else if (value != "TRUE") ErrorReport(s, msg::kNotLogicalUntil + value);
}

}  // namespace tavi
