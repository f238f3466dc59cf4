// Everything the language keeps while the window lives: the host, the program, the
// variables and the form fields that runs share with the shell. One object per window, so
// tests can hold many sessions in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "expressions/numbers.h"
#include "expressions/variable_table.h"
#include "host/host.h"
#include "host/program_text.h"

namespace tavi {

class DataFile;
class ExpressionPlans;
class LineCache;
class Picture;

class Session {
 public:
  explicit Session(Host& host);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Host& host;
  ProgramText program;
  VariableTable vars;
  DecimalMarks marks;

  // Form fields shared by runs and the window.
  bool modified = false;
  bool tracing = false;
  bool clicked = false;
  std::string keyBuffer;
  int textX = 1;
  int textY = 1;
  int mouseX = 0;
  int mouseY = 0;
  long long curLine = 0;
  int dataFileMode = 0;  // 0 none, 1 read, 2 write, 3 append, 4 printer, -1 failed
  std::unique_ptr<DataFile> dataFile;  // DataFile, open while dataFileMode > 0
  std::shared_ptr<const Picture> picture;  // Sprt: the last picture IMAGE loaded
  std::string projectPath;

  // New and Open raise it, so the end of a run never cuts a project loaded meanwhile.
  uint64_t projectGeneration = 0;

  // Lines executed since the session began, and an optional budget (0: none) after which
  // the run is stopped as if Start/Stop had been pressed.
  uint64_t linesExecuted = 0;
  uint64_t lineLimit = 0;
  bool lineLimitReached = false;
  uint64_t errorReports = 0;  // error reports shown since the session began

  std::mt19937_64 random;  // RND, seeded from the clock at start-up
  bool cachesEnabled = true;  // off only in tests that compare runs with and without caches
  // What the interpreter learnt from the program text (interpreter/line_cache.h); it
  // forgets it by itself when program.Version() moves.
  std::shared_ptr<LineCache> lineCache;
  // The scans of expressions, by text (expressions/expression_plan.h).
  std::unique_ptr<ExpressionPlans> expressionPlans;
};

// For the whole process: with true every session reads every answer from the text afresh,
// as with Session::cachesEnabled false (so runs made through tavi-run's entry can be
// compared with and without caches).
void ForceCachesOff(bool off);
namespace detail {
inline bool cachesForcedOff = false;  // set by ForceCachesOff; read at every line
}
// Whether the session may keep what it learnt from texts (lines, expressions).
inline bool CachesOn(const Session& session) { return session.cachesEnabled && !detail::cachesForcedOff; }

}  // namespace tavi
