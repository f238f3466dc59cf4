// Graphics statements (not yet built: they draw nothing).
#include "interpreter/statements.h"

namespace tavi {

void Cls(Run&, std::string&) {}
void Color(Run&, std::string&) {}
void Width(Run&, std::string&) {}
void Line(Run&, std::string&) {}
void Pset(Run&, std::string&) {}
void Circle(Run&, std::string&) {}
void Arc(Run&, std::string&) {}
void Paint(Run&, std::string&) {}
void Box(Run&, std::string&) {}
void Rect(Run&, std::string&) {}
void Ellipse(Run&, std::string&) {}
void Font(Run&, std::string&) {}

}  // namespace tavi
