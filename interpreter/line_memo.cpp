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

void SetRemembered(Session& session, RememberedRow& row, const std::string& name, Operand value) {
  // SetVar finds a name written as the table holds it without changing it; others go the
  // whole way (trimmed, raised, a subscript evaluated).
  if (IsTableName(name) && name.find('[') == std::string::npos)
    if (const long long found = row.Find(session.vars, name); found >= 0) {
      session.vars.Assign(static_cast<size_t>(found), std::move(value));
      return;
    }
  SetVar(session, name, std::move(value));
}

FastPath FastPathOf(StatementHandler handler) {
  if (handler == Assignment) return AssignmentFast;
  if (handler == If) return IfFast;
  if (handler == Goto) return GotoFast;
  if (handler == Gosub) return GosubFast;
  if (handler == Next) return NextFast;
  return nullptr;
}

}  // namespace tavi
