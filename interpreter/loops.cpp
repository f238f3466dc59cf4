// FOR … NEXT, WHILE … WEND, REPEAT … UNTIL (not yet built: the statements do nothing).
#include "interpreter/statements.h"

namespace tavi {

void For(Run&, std::string&) {}
void Next(Run&, std::string&) {}
void While(Run&, std::string&) {}
void Wend(Run&, std::string&) {}
void Until(Run&, std::string&) {}

}  // namespace tavi
