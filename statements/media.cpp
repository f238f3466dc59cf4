// Pictures, sound and video (not yet built).
#include "interpreter/statements.h"

namespace tavi {

void Beep(Run&, std::string&) {}
void Pause(Run&, std::string&) {}
void Play(Run&, std::string&) {}

void CloseMediaAtEnd(Run&) {}

}  // namespace tavi
