// Reports to the user: every check of a running program ends in ErrorReport, which shows
// the box, releases BtRun and returns — the statement goes on with the value it has.
#pragma once

#include <string>

#include "expressions/session.h"

namespace tavi {

void ErrorReport(Session& session, const std::string& message);
void InfoBox(Session& session, const std::string& message);
bool AskYesNo(Session& session, const std::string& question);

}  // namespace tavi
