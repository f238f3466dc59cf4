// The window's closing handler, shared by the workbench and the headless window.
#pragma once

#include "expressions/session.h"

namespace tavi {

// Releases Pause and Start/Stop; with a changed program asks whether to close without
// saving. True when the window may close.
bool FormClose(Session& session);

}  // namespace tavi
