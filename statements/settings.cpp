// SET (not yet built).
#include "interpreter/statements.h"

namespace tavi {

void Set(Run&, std::string&) {}

}  // namespace tavi
