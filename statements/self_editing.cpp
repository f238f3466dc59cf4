// LOAD, SAVE, INCLUDE and EDIT (not yet built).
#include "interpreter/statements.h"

namespace tavi {

void Load(Run&, std::string&) {}
void Save(Run&, std::string&) {}
void Include(Run&, std::string&) {}
void Edit(Run&, std::string&) {}

}  // namespace tavi
