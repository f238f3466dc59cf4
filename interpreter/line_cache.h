// What the interpreter learns from the program text while it runs: the statement of each
// line, the partner lines of blocks and loops, label lines and SUB lines. The language finds
// all of them by reading the live text at the moment they are needed; the cache remembers
// the answers until the text changes (ProgramText::Version moves), so a loop costs no scan
// per pass. With Session::cachesEnabled false every answer is read from the text afresh.
#pragma once

#include <string>
#include <string_view>

#include "expressions/session.h"
#include "interpreter/run.h"

namespace tavi {

// The partner-line scans of the block statements. Each starts beside line `from` and reads
// the lines through NormalizeLine, comparing their first characters.
enum class Scan {
  ForSkip,    // forward: FOR raises the depth, NEXT lowers it; the NEXT at depth 0
  WhileSkip,  // forward: WHILE raises, WEND lowers; the WEND at depth 0
  WendBack,   // backward: WEND raises, WHILE lowers; the WHILE at depth 0
  UntilBack,  // backward: "UNTIL " raises; the REPEAT met at depth 1, a deeper one lowers
  IfFalse,    // forward: an ELSE at depth 1, or the END that closes the block
  ElseSkip,   // forward: the END that closes the block (ELSE lines are not special)
};

// The partner of line `from` by `scan`, or -1 when the text holds none.
long long FindPartner(Session& session, Scan scan, long long from);

// The first line whose stored text (not normalised, case-sensitive) begins with `label`
// and a blank, or -1.
long long FindLabel(Session& session, std::string_view label);

// The first SUB line named `name`: its normalised text passes the keyword test "SUB" and
// the rest, trimmed, is the name. -1 when there is none.
long long FindSub(Session& session, std::string_view name);

// The handler of a statement text: the handler of the first dispatch row whose keyword the
// text matches, else Assignment when fallback step 1 ("LET ") or 2 (an "=" outside string
// literals, the text not beginning with "PRINT") makes the line an assignment, else nullptr:
// the rest of the fallback chain (a call by name or output) decides, or nothing happens
// when the text is empty. `argument` receives what the handler gets (the rest after a keyword
// test, else the whole text); with nullptr it holds the whole text.
StatementHandler MatchStatement(const std::string& text, std::string& argument);

// Runs the fast path of line `index` (which must exist) when the caches are on and its
// statement has one (interpreter/line_memo.h); false when its handler has to run.
bool RunFastPath(Run& run, size_t index);

// The statement of line `index` (which must exist): its StatementText as MatchStatement
// answers.
StatementHandler PrepareStatement(Session& session, size_t index, std::string& argument);

}  // namespace tavi
