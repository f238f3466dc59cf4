// The printer as a text device (OPEN PRINTER): each written line is one printed line, and
// ending the job prints them.
#pragma once

#include <QString>
#include <memory>
#include <string>

namespace tavi {

class LinePrinter {
 public:
  virtual ~LinePrinter() = default;
  // Adds one line (code page) to the job; false when the printer failed.
  virtual bool PrintLine(const std::string& line) = 0;
  // Ends the job and prints it. False when printing failed. Called once; afterwards the
  // printer takes no more lines.
  virtual bool EndJob() = 0;
};

// The system printer of host/printing.h, gathering the lines and printing them as one job
// when it ends; nullptr when there is no printer. A job destroyed without EndJob is printed
// then, so no written line is lost.
std::unique_ptr<LinePrinter> OpenSystemLinePrinter();

// The line with each tab replaced by blanks up to the next multiple of eight characters.
QString ExpandTabs(const QString& line);

}  // namespace tavi
