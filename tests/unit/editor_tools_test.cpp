// The editor tools: search, line numbers, indentation and the caret handlers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/codepage.h"
#include "workbench/editor_tools/caret_keys.h"
#include "workbench/editor_tools/editor_text.h"
#include "workbench/editor_tools/indentation.h"
#include "workbench/editor_tools/line_numbers.h"
#include "workbench/editor_tools/search.h"

namespace tavi {
namespace {

using Lines = std::vector<std::string>;

// Converts a UTF-8 table entry to code page 1251, so the tables below can be written readably
// while the tools receive one byte per character.
std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

// Shows each line in brackets and back in UTF-8, so a failed comparison makes empty lines and
// trailing blanks visible; {"A", ""} gives "[A][]".
std::string Describe(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += "[" + Cp1251ToUtf8(line) + "]";
  return text;
}

// ---------------------------------------------------------------------------------------
// Positions in the whole text

TEST(EditorTextTest, PositionsCountCarriageReturnAndLineFeed) {
  // Lines are joined by CR LF, two bytes each: "AB" takes positions 0 and 1, its line end 2 and 3,
  // the empty line starts at 4, and "CDE" runs from 6 to 8, with the text's end at 9.
  const Lines lines = {"AB", "", "CDE"};
  EXPECT_EQ(EditorText(lines), "AB\r\n\r\nCDE");
  EXPECT_EQ(EditorText({}), "");

  const struct {
    int position;
    int line;
  } cases[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {9, 2}, {50, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position);
    EXPECT_EQ(LineOfPosition(lines, c.position), c.line);
  }
  EXPECT_EQ(LineStartPosition(lines, 0), 0);
  EXPECT_EQ(LineStartPosition(lines, 1), 4);
  EXPECT_EQ(LineStartPosition(lines, 2), 6);
  // One past the last line gives the text's length, 9.
  EXPECT_EQ(LineStartPosition(lines, 3), 9);
}

// ---------------------------------------------------------------------------------------
// Find and find next

TEST(SearchTest, FindIgnoresCaseByTheCodePage) {
  struct Case {
    std::string_view text;
    std::string_view search;
    int start;  // -1: not found
  };
  // Positions are byte offsets in the code-page text. "Y" is at 18 because "10 PRINT X" takes 10
  // bytes, CR LF 2 more, and "print " 6 more. ПЕЧАТЬ is at 7 because each Cyrillic letter is one
  // byte. An empty search text counts as not found.
  const Case cases[] = {
      {"10 PRINT X\r\nprint y", "print", 3},
      {"10 PRINT X\r\nprint y", "Y", 18},
      {"X = 1\r\nПЕЧАТЬ", "печать", 7},
      {"ёлка", "ЁЛКА", 0},
      {"T\r\nX", "T\r\nX", 0},  // across a line break
      {"PRINT X", "GOTO", -1},
      {"PRINT X", "", -1},
      {"", "X", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "find \"" << c.search << "\" in \"" << c.text << '"');
    const SearchOutcome outcome = FindInText(Cp(c.text), Cp(c.search));
    if (c.start < 0) {
      EXPECT_EQ(outcome.action, SearchOutcome::Action::Report);
      EXPECT_EQ(Cp1251ToUtf8(outcome.message), "Не найдено:" + std::string(c.search));
    } else {
      EXPECT_EQ(outcome.action, SearchOutcome::Action::Select);
      EXPECT_EQ(outcome.selection.start, c.start);
      // The selection covers the search text's length in code-page bytes, not in UTF-8 bytes.
      EXPECT_EQ(outcome.selection.length, static_cast<int>(Cp(c.search).size()));
    }
  }
}

TEST(SearchTest, FindNextStartsOneCharacterAfterTheSelection) {
  // Each "PRINT n" line plus its CR LF is 9 bytes, so the occurrences start at 0, 9 and 18.
  const std::string text = "PRINT 1\r\nPRINT 2\r\nPRINT 3";
  struct Case {
    int selectionStart;
    int start;  // -1: not found
  };
  // A selection start of 8 begins the search at 9 and finds the occurrence there. A negative start
  // still skips the occurrence at 0. A start past the text's end reports not found.
  const Case cases[] = {
      {0, 9},    // the selection on the first occurrence: the second
      {9, 18},
      {8, 9},    // the caret just before an occurrence
      {18, -1},  // the last one: reported, no wrap-around
      {-5, 9},
      {500, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.selectionStart);
    const SearchOutcome outcome = FindNextInText(text, "print", c.selectionStart);
    if (c.start < 0) {
      EXPECT_EQ(outcome.action, SearchOutcome::Action::Report);
      EXPECT_EQ(Cp1251ToUtf8(outcome.message), "Не найдено:print");
    } else {
      EXPECT_EQ(outcome.action, SearchOutcome::Action::Select);
      EXPECT_EQ(outcome.selection.start, c.start);
      EXPECT_EQ(outcome.selection.length, 5);
    }
  }
  // An empty search text asks for a text instead of reporting "Не найдено".
  EXPECT_EQ(FindNextInText(text, "", 0).action, SearchOutcome::Action::AskForText);
}

TEST(SearchTest, FindNextLooksAtMost99999CharactersAhead) {
  // From selection start 0 the searched part is characters 1 to 99999: an occurrence that
  // ends inside it is found, one that runs past its end is not. Find has no such limit.
  const std::string inside = "X" + std::string(99994, 'A') + "PRINT";
  // Here PRINT starts at 99998 and ends at 100002, past the last searched character 99999;
  // "inside" puts it at 99995, ending exactly at 99999.
  const std::string across = "X" + std::string(99997, 'A') + "PRINT";
  EXPECT_EQ(FindNextInText(inside, "PRINT", 0).selection.start, 99995);
  EXPECT_EQ(FindNextInText(across, "PRINT", 0).action, SearchOutcome::Action::Report);
  EXPECT_EQ(FindInText(across, "PRINT").selection.start, 99998);
}

// ---------------------------------------------------------------------------------------
// Line numbers

struct LinesCase {
  std::string_view name;
  Lines input;
  Lines want;
};

TEST(LineNumbersTest, NumberingReplacesTheNumberPrefix) {
  // The prefix is a leading number followed by a blank. It is replaced by the 1-based line number
  // and a blank; a line without one gets both put in front, indentation included. So "12" becomes
  // "1 12" and an empty third line becomes "3 ".
  const LinesCase cases[] = {
      {"numbered, plain and empty lines", {"10 PRINT X", "PRINT Y", ""},
       {"1 PRINT X", "2 PRINT Y", "3 "}},
      {"only the first number is replaced", {"5 10 GOTO 5"}, {"1 10 GOTO 5"}},
      {"digits without a blank are no prefix", {"12"}, {"1 12"}},
      {"indentation is kept", {"   NEXT I"}, {"1   NEXT I"}},
      {"a number behind the indentation stays", {" 10 PRINT"}, {"1 10 PRINT"}},
      {"a name before the first blank is no prefix", {"X1 = 5"}, {"1 X1 = 5"}},
      {"a bare number with its blank", {"100 ", "7 A"}, {"1 ", "2 A"}},
      {"nothing to number", {}, {}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumberLines(c.input), c.want) << Describe(NumberLines(c.input));
  }
}

TEST(LineNumbersTest, NumbersCountFromOneWithoutFilling) {
  const Lines program(12, "PRINT");
  const Lines numbered = NumberLines(NumberLines(program));  // twice: the old numbers go
  ASSERT_EQ(numbered.size(), 12u);
  EXPECT_EQ(numbered[0], "1 PRINT");
  EXPECT_EQ(numbered[8], "9 PRINT");
  EXPECT_EQ(numbered[9], "10 PRINT");
  EXPECT_EQ(numbered[11], "12 PRINT");
  EXPECT_EQ(RemoveLineNumbers(numbered), program);
}

TEST(LineNumbersTest, RemovingTakesOffTheNumberPrefix) {
  // Removal drops a leading number and then one blank, so an unnumbered line that starts with
  // blanks loses just one. "12", "X 10" and a line starting with a tab have no prefix and stay.
  const LinesCase cases[] = {
      {"number and blank", {"10 PRINT X", "3 "}, {"PRINT X", ""}},
      {"an unnumbered indented line loses one blank", {"   NEXT I"}, {"  NEXT I"}},
      {"lines without a prefix stay", {"12", "PRINT X", "X 10", "\t5 A"},
       {"12", "PRINT X", "X 10", "\t5 A"}},
      {"only the first number goes", {"5 10 GOTO 5"}, {"10 GOTO 5"}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RemoveLineNumbers(c.input), c.want) << Describe(RemoveLineNumbers(c.input));
  }
}

// ---------------------------------------------------------------------------------------
// Indentation

struct IndentCase {
  std::string_view name;
  Lines input;
  Lines want;
  // Empty when indenting met no error.
  std::string_view message;  // UTF-8
};

TEST(IndentationTest, IndentsBlocksAndChecksThem) {
  const IndentCase cases[] = {
      {"a loop",
       {"FOR I=1 TO 3", "PRINT I", "NEXT I"},
       {"FOR I=1 TO 3", "   PRINT I", "NEXT I"},
       ""},
      {"a nested IF adds three more",
       {"FOR I=1 TO 3", "IF I>1", "PRINT I", "ELSE", "PRINT 0", "ENDIF", "NEXT I"},
       {"FOR I=1 TO 3", "   IF I>1", "      PRINT I", "      ELSE", "      PRINT 0", "   ENDIF",
        "NEXT I"},
       ""},
      {"old indentation is replaced",
       {"      WHILE X<3", "X = X + 1", "         WEND"},
       {"WHILE X<3", "   X = X + 1", "WEND"},
       ""},
      {"every loop and its partner",
       {"REPEAT", "WHILE X", "SUB A", "RETURN", "WEND", "UNTIL X"},
       {"REPEAT", "   WHILE X", "      SUB A", "      RETURN", "   WEND", "UNTIL X"},
       ""},
      {"blank lines take the level",
       {"WHILE X<3", "", "WEND"},
       {"WHILE X<3", "   ", "WEND"},
       ""},
      {"indented before the line number",
       {"10 FOR I=1 TO 3", "20 PRINT I", "30 NEXT I"},
       {"10 FOR I=1 TO 3", "   20 PRINT I", "30 NEXT I"},
       ""},
      {"lower case and comments",
       {"for i=1 to 2 // loop", "// FOR", "print \"FOR\"", "IFX = 1", "next i"},
       {"for i=1 to 2 // loop", "   // FOR", "   print \"FOR\"", "   IFX = 1", "next i"},
       ""},
      {"tabs are not indentation",
       {"FOR I=1 TO 2", "\tPRINT I", "NEXT I"},
       {"FOR I=1 TO 2", "   \tPRINT I", "NEXT I"},
       ""},
      {"FOR closed by WEND: the lines from there keep their old text",
       {"  X=1", "FOR I=1 TO 3", "PRINT I", "      WEND", "  PRINT 2"},
       {"X=1", "FOR I=1 TO 3", "   PRINT I", "      WEND", "  PRINT 2"},
       "Не найден NEXT для FOR в строке:4"},
      {"a second RETURN",
       {"SUB DRAW", "PRINT 1", "RETURN", "RETURN"},
       {"SUB DRAW", "   PRINT 1", "RETURN", "RETURN"},
       "Лишний завершающий оператор в строке:4"},
      {"a closing line with nothing open",
       {"  NEXT I", "PRINT 1"},
       {"  NEXT I", "PRINT 1"},
       "Лишний завершающий оператор в строке:1"},
      {"RETURN inside an IF of a subroutine",
       {"SUB A", "IF X", "RETURN", "END", "RETURN"},
       {"SUB A", "   IF X", "RETURN", "END", "RETURN"},
       "Не найден END для IF в строке:3"},
      {"WHILE closed by UNTIL", {"WHILE X", "UNTIL X"}, {"WHILE X", "UNTIL X"},
       "Не найден WEND для WHILE в строке:2"},
      {"REPEAT closed by NEXT", {"REPEAT", "NEXT I"}, {"REPEAT", "NEXT I"},
       "Не найден UNTIL для REPEAT в строке:2"},
      {"names beginning with block words",
       {"FORMAT = 1", "SUBTOTAL = 2", "ENDX = 3", "NEXTVAL = 4"},
       {"FORMAT = 1", "   SUBTOTAL = 2", "ENDX = 3", "NEXTVAL = 4"},
       "Не найден RETURN для SUB в строке:3"},
      {"a one-line IF ... GOTO opens a block",
       {"IF X=1 GOTO 10", "PRINT 2", "10 PRINT 3"},
       {"IF X=1 GOTO 10", "   PRINT 2", "   10 PRINT 3"},
       "Не закрыт оператор:IF "},
      {"two blocks left open",
       {"FOR I=1 TO 3", "IF I>1", "PRINT I"},
       {"FOR I=1 TO 3", "   IF I>1", "      PRINT I"},
       "Не закрыты операторы:FORIF "},
      {"nothing to indent", {}, {}, ""},
  };
  for (const IndentCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the lines and the message are checked, because a failing indent still returns lines.
    const IndentOutcome outcome = IndentBlocks(c.input);
    EXPECT_EQ(outcome.lines, c.want) << Describe(outcome.lines);
    EXPECT_EQ(Cp1251ToUtf8(outcome.message), c.message);
  }
}

// Only blanks up to the first other character go, so a tab stops removal: "  \tY" keeps "\tY".
TEST(IndentationTest, RemovingTakesOffLeadingBlanksOnly) {
  const LinesCase cases[] = {
      {"blanks", {"   FOR I", "PRINT", "      "}, {"FOR I", "PRINT", ""}},
      {"tabs stay", {"\t  X", "  \tY"}, {"\t  X", "\tY"}},
      {"inner blanks stay", {"  A  B  "}, {"A  B  "}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RemoveIndentation(c.input), c.want) << Describe(RemoveIndentation(c.input));
  }
}

TEST(IndentationTest, RemovingUndoesIndenting) {
  const Lines program = {"FOR I=1 TO 3", "IF I>1", "PRINT I", "END", "NEXT I"};
  // Holds for a program with no indentation of its own; IndentBlocks adds only leading blanks, and
  // RemoveIndentation strips them.
  EXPECT_EQ(RemoveIndentation(IndentBlocks(program).lines), program);
}

// ---------------------------------------------------------------------------------------
// The line-number label and the Right arrow

TEST(CaretKeysTest, LineLabelShowsTheCaretLineFromOne) {
  EXPECT_EQ(LineLabelAfterKey(0), "1");
  EXPECT_EQ(LineLabelAfterKey(11), "12");
  EXPECT_EQ(LineLabelAfterMouse("7", 4, false), "5");
  EXPECT_EQ(LineLabelAfterMouse("12", 4, true), "12/5");  // the executing line stays in front
}

TEST(CaretKeysTest, RightArrowAtTheEndOfALineAppendsABlank) {
  struct Case {
    std::string_view name;
    Lines lines;
    int caretLine;
    int selectionStart;
    bool handled;
    std::string_view newText;
    int caret;
  };
  const Case cases[] = {
      {"end of the first line", {"PRINT X", "Y"}, 0, 7, true, "PRINT X ", 8},
      {"end of a later line", {"PRINT X", "Y"}, 1, 10, true, "Y ", 11},
      {"an empty line", {"", "A"}, 0, 0, true, " ", 1},
      {"inside the line", {"PRINT X", "Y"}, 0, 3, false, "", 0},
      {"start of the next line", {"PRINT X", "Y"}, 1, 9, false, "", 0},
      {"no such line", {"PRINT X"}, 1, 7, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto change = RightArrowAtLineEnd(c.lines, c.caretLine, c.selectionStart);
    ASSERT_EQ(change.has_value(), c.handled);
    if (!change) continue;
    EXPECT_EQ(change->line, c.caretLine);
    EXPECT_EQ(change->newText, c.newText);
    EXPECT_EQ(change->caret, c.caret);
  }
}

TEST(CaretKeysTest, RightArrowPressedAgainAddsAnotherBlank) {
  Lines lines = {"PRINT X", "Y"};
  int caret = 7;
  for (std::string_view want : {"PRINT X ", "PRINT X  ", "PRINT X   "}) {
    const auto change = RightArrowAtLineEnd(lines, LineOfPosition(lines, caret), caret);
    ASSERT_TRUE(change.has_value());
    lines[static_cast<size_t>(change->line)] = change->newText;
    caret = change->caret;
    EXPECT_EQ(lines[0], want);
    // After each press the caret sits exactly at the end of the lengthened first line.
    EXPECT_EQ(caret, LineStartPosition(lines, 0) + static_cast<int>(lines[0].size()));
  }
  EXPECT_EQ(lines[1], "Y");
}

}  // namespace
}  // namespace tavi
