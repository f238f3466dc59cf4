// RunProgram: executes the program's lines one at a time, in place.
#pragma once

#include "expressions/session.h"
#include "interpreter/run.h"

namespace tavi {

// With BtRun up it only refreshes the editor's read-only state; otherwise it runs the
// program to its end and returns with BtRun up (after "STEP=0 ?" at once, as it is).
RunEnd RunProgram(Session& session);

// Prepares and executes line CurLine (dispatch or fallback chain), without the end-of-line step.
void ExecuteLine(Run& run);

}  // namespace tavi
