// Data files and printer output (not yet built).
#include "expressions/data_file.h"
#include "interpreter/statements.h"

namespace tavi {

void Open(Run&, std::string&) {}
void Read(Run&, std::string&) {}
void Write(Run&, std::string&) {}
void Close(Run&, std::string&) {}

void CloseDataFileAtEnd(Run& run) { run.session.dataFile.reset(); }

}  // namespace tavi
