// The data file or printer a program has open (OPEN … READ/WRITE/APPEND/PRINTER).
#pragma once

#include <string>

namespace tavi {

class DataFile {
 public:
  virtual ~DataFile() = default;
  // End-of-file test of a file open for reading.
  virtual bool AtEnd() = 0;
  // The next line without its end (CR LF, CR or LF); false on a read failure.
  virtual bool ReadLine(std::string& line) = 0;
  // Writes `text` and a line end; what is written reaches the system before this returns,
  // so no line is lost however the run or the process ends. False on a write failure.
  virtual bool WriteLine(const std::string& text) = 0;
  // Closes the file (the printer prints its job); false on failure. Called at most once.
  virtual bool Close() = 0;
  // The file name for messages (code page).
  virtual const std::string& Name() const = 0;
  // The printer channel of OPEN PRINTER.
  virtual bool IsPrinter() const { return false; }
};

}  // namespace tavi
