// IF (the block IF with ELSE and END, and IF … GOTO), ELSE and GOTO. There is no block
// structure between lines: the ELSE, END or label a decision leads to is looked up in the
// live text at the moment of the decision (through the line cache).
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "interpreter/control_flow.h"
#include "interpreter/line_cache.h"
#include "interpreter/line_memo.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// Makes the first line that begins with `label` and a blank run next; else reports `missing`
// followed by the label and its blank.
void JumpToLabel(Run& run, const std::string& label, const std::string& missing) {
  Session& s = run.session;
  if (const long long target = FindLabel(s, label); target >= 0) s.curLine = target - 1;
  else ErrorReport(s, missing + label + " ");
}

// Goes on after the partner line of this one, or reports "IF <> END" when there is none.
void SkipBlock(Run& run, Scan scan) {
  Session& s = run.session;
  if (const long long partner = FindPartner(s, scan, s.curLine); partner >= 0) s.curLine = partner;
  else ErrorReport(s, msg::kIfWithoutEnd);
}

}  // namespace

namespace {

// What the text of an IF line says, apart from the values: the condition, and either the
// label of IF … GOTO or whether something follows THEN.
struct IfShape {
  bool isGoto = false;
  std::string condition;
  std::string label;            // IF … GOTO
  bool extraAfterThen = false;  // the block IF
};

// `rest` is the statement text after "IF", not trimmed: " GOTO" and " THEN" need their blank.
IfShape ShapeOf(std::string rest) {
  IfShape shape;
  // IF … GOTO: everything between IF and " GOTO" is the condition, THEN included.
  if (const size_t go = UpperPos(" GOTO", rest); go > 0) {
    shape.isGoto = true;
    shape.label = Trim(Copy(rest, static_cast<long long>(go) + 5, 255));
    shape.condition = rest.substr(0, go - 1);
    return shape;
  }
  // The block IF; THEN is decoration, but nothing may follow it on the line.
  size_t afterThen = rest.size() + 1;
  if (const size_t then = UpperPos(" THEN", rest); then > 0) {
    rest.erase(then - 1, 5);
    afterThen = then;
  }
  shape.extraAfterThen = !Trim(Copy(rest, static_cast<long long>(afterThen), 9)).empty();
  shape.condition = std::move(rest);
  return shape;
}

// The shapes of the IF texts met, for the whole process: a shape depends on the text alone.
const IfShape& RememberedShape(std::string_view rest) {
  static std::unordered_map<std::string, IfShape, ShortTextHasher, std::equal_to<>> shapes;
  if (const auto found = shapes.find(rest); found != shapes.end()) return found->second;
  constexpr size_t kMostShapes = 4096;  // a program making IF lines without end starts it again
  if (shapes.size() >= kMostShapes) shapes.clear();
  return shapes.emplace(std::string(rest), ShapeOf(std::string(rest))).first->second;
}

}  // namespace

// `text` is the whole statement text, which begins with "IF".
void If(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string_view rest = std::string_view(text).substr(std::min<size_t>(2, text.size()));
  IfShape fresh;
  if (!CachesOn(s)) fresh = ShapeOf(std::string(rest));
  const IfShape& shape = CachesOn(s) ? RememberedShape(rest) : fresh;

  if (shape.isGoto) {
    // Only "TRUE" jumps; any other value counts as false and is not reported.
    if (ConditionValue(s, shape.condition) == "TRUE") JumpToLabel(run, shape.label, msg::kIfGotoNoLine);
    return;
  }
  if (shape.extraAfterThen) ErrorReport(s, msg::kExtraAfterThen);
  const std::string value = ConditionValue(s, shape.condition);
  if (value == "FALSE") SkipBlock(run, Scan::IfFalse);  // to the ELSE at this depth, or after END
  else if (value != "TRUE") ErrorReport(s, msg::kNotLogicalIf + value);
}

namespace {

// The line a jump to `label` makes run next (FindLabel's answer), or -1.
long long JumpTarget(Run& run, LineMemo& memo) {
  if (!memo.learnt) memo.target = FindLabel(run.session, memo.name);
  return memo.target;
}

}  // namespace

bool IfFast(Run& run, const std::string& text, LineMemo& memo) {
  Session& s = run.session;
  if (!memo.learnt) {
    const IfShape shape = ShapeOf(text.substr(std::min<size_t>(2, text.size())));
    memo.flag = shape.isGoto;
    memo.name = shape.label;
    memo.expression = shape.condition;
    memo.extraAfterThen = shape.extraAfterThen;
    if (memo.flag) JumpTarget(run, memo);
    memo.learnt = true;
  }
  if (memo.flag) {
    const uint64_t version = s.program.Version();
    const Operand value = memo.value.Evaluate(s, memo.expression);
    if (!ConditionIs(value, "TRUE")) return true;
    // The label is looked up as the text stands after the condition.
    if (s.program.Version() != version) JumpToLabel(run, memo.name, msg::kIfGotoNoLine);
    else if (memo.target >= 0) s.curLine = memo.target - 1;
    else ErrorReport(s, msg::kIfGotoNoLine + memo.name + " ");
    return true;
  }
  if (memo.extraAfterThen) ErrorReport(s, msg::kExtraAfterThen);
  const Operand value = memo.value.Evaluate(s, memo.expression);
  if (ConditionIs(value, "TRUE")) return true;
  if (ConditionIs(value, "FALSE")) SkipBlock(run, Scan::IfFalse);
  else ErrorReport(s, msg::kNotLogicalIf + UpperCase(value.Text()));
  return true;
}

bool GotoFast(Run& run, const std::string& text, LineMemo& memo) {
  if (!memo.learnt) {
    memo.name = Trim(text);
    JumpTarget(run, memo);
    memo.learnt = true;
  }
  if (memo.target >= 0) run.session.curLine = memo.target - 1;
  else ErrorReport(run.session, msg::kGotoNoLine + memo.name + " ");
  return true;
}

// Reached in sequence, ELSE ends the true branch: execution goes on after the block's END.
void Else(Run& run, std::string& text) {
  Session& s = run.session;
  if (s.tracing && text != "ELSE") ErrorReport(s, msg::kExtraAfterElse);
  SkipBlock(run, Scan::ElseSkip);
}

// The operand is a label, not an expression.
void Goto(Run& run, std::string& text) { JumpToLabel(run, Trim(text), msg::kGotoNoLine); }

}  // namespace tavi
