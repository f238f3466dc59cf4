// IF, ELSE and GOTO (not yet built: the statements do nothing).
#include "interpreter/statements.h"

namespace tavi {

void If(Run&, std::string&) {}
void Else(Run&, std::string&) {}
void Goto(Run&, std::string&) {}

}  // namespace tavi
