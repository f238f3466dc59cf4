// GOSUB, RETURN, SUB lines and calls by name (not yet built).
#include "interpreter/statements.h"

namespace tavi {

void Gosub(Run&, std::string&) {}
void Return(Run&, std::string&) {}

void SubReached(Run& run, std::string&) { run.session.curLine = run.LineCount() + 1; }

bool ImplicitCall(Run&, const std::string&) { return false; }

}  // namespace tavi
