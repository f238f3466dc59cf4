// The kinds of data file behind OPEN: a text file read line by line, a text file written
// line by line straight through to the system, and the printer.
#pragma once

#include <memory>
#include <string>

#include "expressions/data_file.h"
#include "host/host.h"

namespace tavi {

// An existing file opened for reading from its start; nullptr when it cannot be opened.
std::unique_ptr<DataFile> OpenDataFileForReading(const std::string& name);
// A file opened for writing: emptied or created, or with `append` kept and written after its
// last line (created when missing). nullptr when it cannot be opened or created.
std::unique_ptr<DataFile> OpenDataFileForWriting(const std::string& name, bool append);
// A print job on the host's printer; nullptr when there is no printer.
std::unique_ptr<DataFile> OpenDataFilePrinter(Host& host);

}  // namespace tavi
