// The data file or printer a program has open (OPEN … READ/WRITE/APPEND/PRINTER).
#pragma once

namespace tavi {

class DataFile {
 public:
  virtual ~DataFile() = default;
  // End-of-file test of a file open for reading.
  virtual bool AtEnd() = 0;
};

}  // namespace tavi
