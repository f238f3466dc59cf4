// One run of the program: the run-local state that the run loop and its statement
// handlers share, and the handler signature of the dispatch table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "expressions/session.h"

namespace tavi {

enum class RunEnd { Normal, Stopped, Abrupt };

struct Run {
  explicit Run(Session& s) : session(s), host(s.host) {}

  Session& session;
  Host& host;

  static constexpr int kReturnStackSize = 41;
  std::array<long long, kReturnStackSize> returnStack{};
  int returnTop = -1;         // ReturnTop: -1 when no call is pending
  size_t keptLineCount = 0;   // KeptLineCount: lines beyond it are removed at the end
  double lineStartTime = 0;   // LineStartTime, seconds of the day
  uint64_t projectGeneration = 0;
  bool abrupt = false;        // "STEP=0 ?": the run ends at once, without end-of-run steps

  // NEXT's rows by line ("STEP v", v, "NEXT v", "FOR v"), found once: rows keep their
  // index until the table is cut back.
  struct LoopRows {
    std::string name;
    uint64_t cuts = 0;  // the table's Cuts() + 1 when found, so an entry never filled is never valid
    size_t step = 0, variable = 0, end = 0, forLine = 0;
  };
  std::vector<LoopRows> loopRows;

  // The line count now, as a signed number comparable with CurLine.
  long long LineCount() const { return static_cast<long long>(session.program.Count()); }
};

// A statement handler gets the statement text: after a keyword test, the rest following
// the keyword; for rows matched by their first characters or whole text, the whole text.
using StatementHandler = void (*)(Run& run, std::string& text);

}  // namespace tavi
