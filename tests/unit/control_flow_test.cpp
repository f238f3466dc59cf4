// Control flow over a changing program text: the partner, label and SUB look-ups against
// tables of programs, and runs whose text changes between and during runs, each with the
// line cache on and off (both must give the same answers).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "interpreter/line_cache.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace tavi {
namespace {

// The headless window whose message pump can edit the program, as the editor, New or Open
// may do while a run pumps messages. The run loop pumps once per line while tracing.
class EditingHost : public HeadlessHost {
 public:
  EditingHost() : HeadlessHost('.', {}) { NameWindow("test.ta"); }
  std::function<void()> onPump;
  void ProcessMessages() override {
    HeadlessHost::ProcessMessages();
    if (onPump) onPump();
  }
};

class Program {
 public:
  explicit Program(bool caches) { session.cachesEnabled = caches; }

  void Run() {
    host.SetRunDown(true);
    RunProgram(session);
  }
  std::string Var(const std::string& name) const {
    const long long row = session.vars.Find(name);
    return row < 0 ? "<none>" : session.vars.Value(static_cast<size_t>(row));
  }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& line : host.PlainLines())
      if (line.message) texts.push_back(line.text);
    return texts;
  }

  EditingHost host;
  Session session{host};
};

class ControlFlow : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Caches, ControlFlow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

struct PartnerCase {
  std::vector<std::string> lines;
  Scan scan;
  long long from;
  long long partner;
};

TEST_P(ControlFlow, PartnerScansFollowTheirDepthRules) {
  const PartnerCase cases[] = {
      // FOR skip: nested pairs, and FORM counting as an inner FOR (so its NEXT is missed).
      {{"FOR I = 2 TO 1", "FOR J = 1 TO 2", "NEXT J", "NEXT I", "X = 1"}, Scan::ForSkip, 0, 3},
      {{"FOR I = 2 TO 1", "FORM = 2", "NEXT I"}, Scan::ForSkip, 0, -1},
      // Lines are normalised: case, a leading line number and indentation do not matter.
      {{"for i = 2 to 1", "10 next i"}, Scan::ForSkip, 0, 1},
      {{"WHILE X", "   WHILE Y", "wend", "WEND"}, Scan::WhileSkip, 0, 3},
      {{"WHILE X", "WEND", "WEND"}, Scan::WendBack, 2, -1},
      {{"WHILE X", "WHILE Y", "WEND", "X = 1", "WEND"}, Scan::WendBack, 4, 0},
      // UNTIL: "UNTIL " with its blank raises the depth, a bare "UNTIL" does not.
      {{"REPEAT", "REPEAT", "UNTIL A", "UNTIL B"}, Scan::UntilBack, 3, 0},
      {{"REPEAT", "REPEAT", "UNTIL", "UNTIL B"}, Scan::UntilBack, 3, 1},
      {{"UNTIL B"}, Scan::UntilBack, 0, -1},
      // IF false: the ELSE at depth 1, an inner block skipped whole, IF … GOTO is no opener
      // (even when GOTO stands in a comment), ENDIF closes.
      {{"IF A", "IF B", "ELSE", "END", "ELSE", "END"}, Scan::IfFalse, 0, 4},
      {{"IF A", "IF B GOTO 10", "ENDIF"}, Scan::IfFalse, 0, 2},
      {{"IF A", "IF B // GOTO later", "END"}, Scan::IfFalse, 0, 2},
      {{"IF A", "IF B", "END"}, Scan::IfFalse, 0, -1},
      // ELSE skip: ELSE lines are not special.
      {{"ELSE", "ELSE", "IF C", "END", "END"}, Scan::ElseSkip, 0, 4},
  };
  for (const PartnerCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lines));
    Program p(GetParam());
    p.session.program.Assign(c.lines);
    EXPECT_EQ(FindPartner(p.session, c.scan, c.from), c.partner);
    EXPECT_EQ(FindPartner(p.session, c.scan, c.from), c.partner) << "asked a second time";
  }
}

TEST_P(ControlFlow, LabelsAreStoredTextAndSubsAreNormalised) {
  Program p(GetParam());
  p.session.program.Assign({"  20 X = 1", "20X = 1", "sub draw", "20 Y = 2", "SUB DRAW", "20 Z", "draw 5",
                            "SUB EMPTY // note", "SUBSTITUTE"});
  EXPECT_EQ(FindLabel(p.session, "20"), 3);  // the first line beginning with "20 "
  EXPECT_EQ(FindLabel(p.session, "draw"), 6);
  EXPECT_EQ(FindLabel(p.session, "DRAW"), -1);  // labels are case-sensitive
  EXPECT_EQ(FindLabel(p.session, ""), 0);       // an empty label finds an indented line
  EXPECT_EQ(FindSub(p.session, "DRAW"), 2);
  EXPECT_EQ(FindSub(p.session, "EMPTY // NOTE"), 7);  // comments are not cut in the scan
  EXPECT_EQ(FindSub(p.session, "EMPTY"), -1);
  EXPECT_EQ(FindSub(p.session, "STITUTE"), 8);  // "SUB" is a keyword test without a blank
  EXPECT_EQ(FindSub(p.session, "NONE"), -1);
}

// Each program is run, changed through ProgramText, and run again; the second run must see
// the new text, whatever the first one learnt from the old.
struct ChangeCase {
  const char* what;
  std::vector<std::string> before;
  std::function<void(ProgramText&)> change;
  std::string variable;
  std::string first;
  std::string second;
};

TEST_P(ControlFlow, JumpsFollowTheTextChangedBetweenRuns) {
  const ChangeCase cases[] = {
      {"GOTO finds the moved label",
       {"GOTO 10", "10 X = 1", "STOP", "20 X = 2"},
       [](ProgramText& t) {
         t.SetLine(1, "30 X = 1");
         t.SetLine(3, "10 X = 2");
       },
       "X", "1", "2"},
      {"lines inserted above shift every target",
       {"N = 0", "WHILE N < 3", "N = N + 1", "WEND", "GOSUB S", "STOP", "SUB S", "R = N", "RETURN"},
       [](ProgramText& t) {
         t.Insert(0, "N = 10");
         t.Insert(0, "R = 0");
         t.SetLine(3, "WHILE N < 13");
       },
       "R", "3", "13"},
      {"a changed line is executed as it now reads",
       {"I = 0", "REPEAT", "I = I + 1", "UNTIL I >= 5"},
       [](ProgramText& t) { t.SetLine(2, "I = I + 2"); },
       "I", "5", "6"},
      {"a renamed SUB is called by its new name",
       {"DRAW 5", "STOP", "SUB DRAW", "A = ARG", "RETURN", "SUB PAINT", "A = ARG * 10", "RETURN"},
       [](ProgramText& t) {
         t.SetLine(2, "SUB OLD");
         t.SetLine(5, "SUB DRAW");
       },
       "A", "5", "50"},
      {"an IF block gets a new ELSE",
       {"X = 0", "IF 1 > 2", "X = 1", "X = 2", "END"},
       [](ProgramText& t) { t.SetLine(2, "ELSE"); },
       "X", "0", "2"},
      {"an IF block loses its ELSE",
       {"X = 0", "IF 1 > 2", "ELSE", "X = X + 1", "END"},
       [](ProgramText& t) { t.SetLine(2, "X = 7"); },
       "X", "1", "0"},
      {"a FOR loop gets a NEXT further down",
       {"FOR I = 3 TO 1", "X = 1", "NEXT I", "Y = 1", "NEXT I", "Z = 1"},
       [](ProgramText& t) { t.SetLine(2, "Y = 2"); },
       "Y", "1", "<none>"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Program p(GetParam());
    p.session.program.Assign(c.before);
    p.Run();
    EXPECT_EQ(p.Var(c.variable), c.first);
    c.change(p.session.program);
    p.Run();
    EXPECT_EQ(p.Var(c.variable), c.second);
    EXPECT_TRUE(p.Messages().empty()) << p.Messages().front();
  }
}

TEST_P(ControlFlow, ATextChangedInsideARunIsReadAfresh) {
  Program p(GetParam());
  ProgramText& text = p.session.program;
  // A GOTO loop whose label line loses its label once N is 2: the next jump must find the
  // label further down instead of the line it went to before.
  text.Assign({"N = 0", "10 N = N + 1", "IF N < 5 GOTO 10", "STOP", "10 M = 99"});
  p.host.onPump = [&] {
    if (p.Var("N") == "2" && text.Line(1) != "N = N + 1") text.SetLine(1, "N = N + 1");
  };
  p.Run();
  EXPECT_EQ(p.Var("N"), "2");
  EXPECT_EQ(p.Var("M"), "99");

  // A WHILE loop whose WEND moves down while it runs: the body grows by one line.
  text.Assign({"I = 0", "K = 0", "WHILE I < 4", "I = I + 1", "WEND", "K = K + 1", "WEND"});
  p.host.onPump = [&] {
    if (p.Var("I") == "2" && text.Line(4) == "WEND") text.SetLine(4, "REM");
  };
  p.Run();
  EXPECT_EQ(p.Var("I"), "4");
  EXPECT_EQ(p.Var("K"), "3");  // the passes with I = 2, 3 and 4 ran the new body line

  // A line rewritten while the loop runs is executed as it now reads.
  text.Assign({"S = 0", "FOR I = 1 TO 4", "S = S + 1", "NEXT I"});
  p.host.onPump = [&] {
    if (p.Var("I") == "3" && text.Line(2) == "S = S + 1") text.SetLine(2, "S = S + 100");
  };
  p.Run();
  EXPECT_EQ(p.Var("S"), "202");
  EXPECT_TRUE(p.Messages().empty()) << p.Messages().front();
}

// Every row of the table and every message of a run, for comparing runs.
std::string Outcome(const Program& p) {
  std::string dump;
  for (size_t row = 0; row < p.session.vars.RowCount(); ++row)
    dump += p.session.vars.Name(row) + "=" + p.session.vars.Value(row) + "\n";
  for (const std::string& message : p.Messages()) dump += "! " + message + "\n";
  return dump;
}

// A program, a variable and the value it ends with.
struct EndCase {
  std::vector<std::string> lines;
  std::string variable;
  std::string value;
};

// Runs the program with the caches and without: the variable ends with its value, and every
// row and message is the same in both runs.
void ExpectSameEndWithAndWithoutCaches(const EndCase& c) {
  SCOPED_TRACE(c.lines[1]);
  Program cached(true);
  Program uncached(false);
  for (Program* p : {&cached, &uncached}) {
    p->session.program.Assign(c.lines);
    p->Run();
  }
  EXPECT_EQ(cached.Var(c.variable), c.value);
  EXPECT_EQ(Outcome(cached), Outcome(uncached));
}

TEST(ForNext, LoopsInNumbersEndAsLoopsInTexts) {
  const EndCase cases[] = {
      {{"S = 0", "FOR I = 10 TO 1 STEP -3", "S = S + I", "NEXT I"}, "S", "22"},
      {{"S = 0", "FOR I = 1 TO 2 STEP 0.25", "S = S + I", "NEXT I"}, "S", "7.5"},
      // The loop variable becomes a text, then a fraction, inside the loop.
      // ("x" reads as 0 after its report, and the run stops after that line.)
      {{"FOR I = 1 TO 5", "IF I = 3", "I = \"x\"", "END", "NEXT I"}, "I", "1"},
      {{"FOR I = 1 TO 5", "IF I = 2", "I = 2.5", "END", "NEXT I"}, "I", "4.5"},
      // Past 10^15 a value's text is its 15-digit rounding, which the next pass reads.
      {{"FOR I = 999999999999990 TO 1000000000000010 STEP 5", "NEXT I"}, "I", "1.00000000000001E15"},
      // The end changed inside the loop is not read again; the name in lower case.
      {{"N = 3", "C = 0", "for k = 1 to N", "N = 10", "C = C + 1", "next k"}, "C", "3"},
      // Two loops over one name on different lines, and a NEXT without its FOR.
      {{"C = 0", "FOR J = 1 TO 2", "C = C + 1", "NEXT J", "FOR J = 5 TO 7", "C = C + 10", "NEXT J", "NEXT Q"}, "C", "32"},
  };
  for (const EndCase& c : cases) ExpectSameEndWithAndWithoutCaches(c);
}

// The statements with fast paths (assignments, IF, GOTO, GOSUB, RETURN, NEXT, WHILE, WEND)
// run through a loop, so each line runs from what it learnt on its first pass; every case
// must end as the handlers end it.
TEST(LineFastPaths, LaterPassesEndAsTheHandlers) {
  const EndCase cases[] = {
      // GOTO, IF … GOTO and GOSUB to the label of the very first line (line 0).
      {{"5 PI = PI ; \"x\"", "IF LEN(PI) < 19 GOTO 5", "IF LEN(PI) > 19 GOTO 60", "GOSUB 5", "M = LEN(PI)", "STOP",
        "60 RETURN"},
       "M", "20"},
      {{"N = 0", "10 N = N + 1", "IF N < 3 GOTO 10", "GOTO 20", "N = 99", "20 M = N"}, "M", "3"},
      // Elements: written as the table writes them, with blanks in the subscript, and in
      // lower case (which SetVar raises).
      {{"DIM A[3]", "FOR I = 1 TO 3", "A[ I ] = I * I", "a[I] = A[I] + 1", "NEXT I", "S = A[1] ; A[2] ; A[3]"},
       "S", "2510"},
      // Elements in rows out of their order, with another variable between, and one made in
      // the loop: each is found by its number in its own row.
      {{"A[2] = 0", "Q = 5", "A[1] = 0", "A[3] = 0", "FOR I = 1 TO 3", "A[I] = A[I] + I * Q", "A[I + 1] = A[I] + 1",
        "NEXT I", "S = A[1] ; A[2] ; A[3] ; A[4]"},
       "S", "5163233"},
      // The row left without a name by LET is taken over by the next new name (not traced:
      // tracing reports the empty name).
      {{"SET SPEED", "LET 7", "X = 1", "FOR I = 1 TO 3", "X = X + I", "NEXT I"}, "X", "7"},
      // ARG from both argument forms, and none.
      {{"W = \"\"", "FOR I = 1 TO 2", "GOSUB SUBA I", "GOSUB SUBA(I*10)", "GOSUB SUBA", "NEXT I", "STOP",
        "SUB SUBA", "W = W ; ARG ; \",\"", "RETURN"},
       "W", "1,10,,2,20,,"},
      // A block IF whose condition turns from logical to a number: reported on that pass.
      {{"FOR I = 1 TO 3", "C = I = 1", "IF I > 1", "C = I", "END", "IF C", "END", "NEXT I"}, "C", "2"},
      // The missing targets are reported on a later pass too.
      {{"N = 0", "1 N = N + 1", "IF N = 2 GOTO 77", "IF N < 5 GOTO 1", "GOSUB NOWHERE"}, "N", "2"},
      {{"N = 0", "1 N = N + 1", "IF N = 2", "GOSUB NOWHERE", "END", "IF N < 5 GOTO 1"}, "N", "2"},
      {{"FOR I = 1 TO 2", "IF I = 2", "GOTO 88", "END", "NEXT I"}, "I", "2"},
      // WHILE with DO, a condition that stops being logical, and a WHILE without WEND.
      {{"I = 0", "while I < 3 do", "I = I + 1", "REM", "WEND"}, "I", "3"},
      {{"I = 0", "K = I < 2", "WHILE K", "I = I + 1", "K = I < 2", "IF I = 2", "K = 7", "END", "WEND"}, "I", "2"},
      {{"I = 0", "WHILE I > 0", "I = 1"}, "I", "0"},
  };
  for (const EndCase& c : cases) ExpectSameEndWithAndWithoutCaches(c);
}

// A key handler that rewrites the program while a condition reads INKEY: the jump that
// follows looks its label up in the text as it stands after the condition.
TEST(LineFastPaths, ALabelMovedWhileTheConditionRunsIsFoundAnew) {
  for (const bool caches : {true, false}) {
    SCOPED_TRACE(caches ? "cached" : "uncached");
    Program p(caches);
    ProgramText& text = p.session.program;
    text.Assign({"SET SPEED", "N = 0", "10 N = N + 1", "IF LEN(INKEY) + N < 3 GOTO 10", "M = N", "STOP",
                 "10 M = 100 + N"});
    p.host.onPump = [&] {
      if (p.Var("N") == "2" && text.Line(2) != "N = N + 1") text.SetLine(2, "N = N + 1");
    };
    p.Run();
    EXPECT_EQ(p.Var("M"), "102");
    EXPECT_TRUE(p.Messages().empty()) << p.Messages().front();
  }
}

}  // namespace
}  // namespace tavi
