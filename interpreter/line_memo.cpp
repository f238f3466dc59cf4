// The table of fast paths and the remembered rows they assign through.
#include "interpreter/line_memo.h"

#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/statements.h"

namespace tavi {

long long RememberedRow::Find(const VariableTable& vars, std::string_view key) {
  if (row_ >= 0 && cuts_ == vars.Cuts()) return row_;
  // A row without a name may be taken over by a new name: it is never remembered.
  if (key.empty()) return -1;
  row_ = vars.Find(key);
  cuts_ = vars.Cuts();
  return row_;
}

void SetRemembered(Session& session, RememberedRow& row, const std::string& name, Operand&& value) {
  // SetVar finds a name written as the table holds it without changing it; others go the
  // whole way (trimmed, raised, a subscript evaluated).
  using NameForm = RememberedRow::NameForm;
  if (row.form_ == NameForm::kUnknown)
    row.form_ = IsTableName(name) && name.find('[') == std::string::npos ? NameForm::kAsTheTableHoldsIt
                                                                          : NameForm::kOther;
  if (row.form_ == NameForm::kAsTheTableHoldsIt)
    if (const long long found = row.Find(session.vars, name); found >= 0) {
      session.vars.Assign(static_cast<size_t>(found), std::move(value));
      return;
    }
  SetVar(session, name, std::move(value));
}

bool ConditionIs(const Operand& value, std::string_view word) {
  if (value.IsWhole()) return false;
  const std::string& text = value.Text();
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (UpperChar(text[i]) != word[i]) return false;
  return true;
}

namespace {

// REM, END and REPEAT: nothing to do, and no text to copy for it.
bool NoActionFast(Run&, const std::string&, LineMemo&) { return true; }

// RETURN ignores its text.
bool ReturnFast(Run& run, const std::string&, LineMemo&) {
  std::string none;
  Return(run, none);
  return true;
}

}  // namespace

FastPath FastPathOf(StatementHandler handler) {
  if (handler == Assignment) return AssignmentFast;
  if (handler == If) return IfFast;
  if (handler == Goto) return GotoFast;
  if (handler == Gosub) return GosubFast;
  if (handler == Next) return NextFast;
  if (handler == While) return WhileFast;
  if (handler == Wend) return WendFast;
  if (handler == NoAction) return NoActionFast;
  if (handler == Return) return ReturnFast;
  return nullptr;
}

}  // namespace tavi
