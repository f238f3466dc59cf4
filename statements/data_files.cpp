// OPEN, READ, WRITE and CLOSE: the one data file of a program, or the printer.
#include "expressions/data_file.h"

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"
#include "statements/data_file_kinds.h"
#include "statements/file_names.h"

namespace tavi {
namespace {

constexpr int kModeRead = 1;
constexpr int kModeWrite = 2;
constexpr int kModeAppend = 3;
constexpr int kModePrinter = 4;
constexpr int kModeFailed = -1;

// The report of a failed write (or close) on `file`.
std::string FailureText(const DataFile& file, const std::string& message) {
  return file.IsPrinter() ? msg::kPrintFailed : message + file.Name();
}

// Closes whatever file the session holds; a failure to finish it is reported. The mode is
// left to the caller.
void CloseDataFile(Session& s) {
  if (!s.dataFile) return;
  std::unique_ptr<DataFile> file = std::move(s.dataFile);
  if (!file->Close()) ErrorReport(s, FailureText(*file, msg::kDataFileCloseFailed));
}

// The mode named by the word after " TO "; reports "OPEN TO ???" and reads for any other.
int ModeOfWord(Session& s, const std::string& word) {
  if (word == "READ") return kModeRead;
  if (word == "WRITE") return kModeWrite;
  if (word == "PRINT") return kModePrinter;
  if (word == "APPEND") return kModeAppend;
  ErrorReport(s, msg::kOpenToUnknown);
  return kModeRead;
}

std::unique_ptr<DataFile> OpenNamed(Session& s, const std::string& name, int mode) {
  if (!s.host.MayOpen(FullPath(name))) return nullptr;
  return mode == kModeRead ? OpenDataFileForReading(name) : OpenDataFileForWriting(name, mode == kModeAppend);
}

}  // namespace

// OPEN file [TO READ|WRITE|APPEND|PRINT], OPEN … PRINTER. A file still open is closed first,
// so none of its lines is lost. TO PRINT opens the printer as PRINTER does. A file that
// cannot be opened leaves mode -1 without a report (ISF tells the program).
void Open(Run& run, std::string& text) {
  Session& s = run.session;
  std::string operand = text.substr(4);
  CloseDataFile(s);
  int mode = kModeRead;
  std::unique_ptr<DataFile> file;
  if (QuotePos(" PRINTER", operand) > 0) {
    mode = kModePrinter;
    file = OpenDataFilePrinter(s.host);
  } else {
    if (const size_t to = QuotePos(" TO ", operand); to > 0) {
      mode = ModeOfWord(s, UpperCase(Trim(Copy(operand, static_cast<long long>(to) + 4, 255))));
      operand.resize(to - 1);
    }
    const std::string name = WithDefaultExtension(Evaluate(s, operand), ".txt");
    file = mode == kModePrinter ? OpenDataFilePrinter(s.host) : OpenNamed(s, name, mode);
  }
  s.dataFile = std::move(file);
  s.dataFileMode = s.dataFile ? mode : kModeFailed;
}

void Write(Run& run, std::string& text) {
  Session& s = run.session;
  if (s.dataFileMode <= kModeRead || !s.dataFile) {
    ErrorReport(s, msg::kWriteWithoutOpen);
    return;
  }
  const std::string value = Evaluate(s, text);
  if (!s.dataFile->WriteLine(value))
    ErrorReport(s, FailureText(*s.dataFile, msg::kDataFileWriteFailed));
}

// At the end of the file every READ gives the one character of code 0.
void Read(Run& run, std::string& text) {
  Session& s = run.session;
  if (s.dataFileMode != kModeRead || !s.dataFile) {
    ErrorReport(s, msg::kReadWithoutOpen);
    return;
  }
  const std::string name = Trim(text);
  std::string value;
  if (s.dataFile->AtEnd()) value = std::string(1, '\0');
  else if (!s.dataFile->ReadLine(value)) ErrorReport(s, msg::kDataFileReadFailed + s.dataFile->Name());
  SetVar(s, name, std::move(value));
}

void Close(Run& run, std::string&) {
  Session& s = run.session;
  if (s.dataFileMode > 0) CloseDataFile(s);
  else ErrorReport(s, msg::kCloseWithoutOpen);
  s.dataFileMode = 0;
}

// The mode keeps its value until the next run starts.
void CloseDataFileAtEnd(Run& run) { CloseDataFile(run.session); }

}  // namespace tavi
