// tavi-run: loads a project, runs it once as the start timer would, with no window, and
// reports what happened as text or as a JSON transcript.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavi {

enum RunnerExit {
  kExitClean = 0,       // no error report
  kExitReported = 1,    // at least one error report was shown
  kExitBadInput = 2,    // unreadable file or wrong options: nothing ran
  kExitLimit = 3,       // --max-lines (or --timeout) ended the run
  kExitNoGraphics = 4,  // the run needed the graphics module and it could not be opened
};

// `args` without the program name. Output goes to `out`, messages to `err`.
int RunTaviRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavi
