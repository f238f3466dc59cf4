// The help lookup: the word at the caret and the help item it selects.
#include "workbench/help/help_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/codepage.h"
#include "workbench/help/help_reference.h"

namespace tavi {
namespace {

struct WordCase {
  std::string_view text;  // UTF-8; converted to Windows-1251 for the lookup
  int caret;
  int selection;
  std::string_view word;  // UTF-8
};

TEST(HelpLookupWordTest, TakesTheWordAroundTheCaretOrSelection) {
  const WordCase cases[] = {
      {"PRINT X", 5, 0, "PRINT"},
      {"PRINT X", 2, 0, "PRINT"},           // caret inside the word
      {"PRINT X", 0, 0, "PRINT"},           // at the very start: the word after the caret
      {"print x", 5, 0, "PRINT"},           // upper-cased
      {"печать", 3, 0, "ПЕЧАТЬ"},           // Cyrillic letters too
      {"10 PRINT X", 8, 0, "PRINT"},
      {"X\r\nPRINT", 3, 0, "PRINT"},        // line start: the line feed before is trimmed
      {"X = A.B<C", 9, 0, "A.B<C"},         // "." and "<" belong to the word
      {"ABS(X", 4, 0, "ABS(X"},             // the bracket just before the caret stays
      {"A+B C", 1, 2, "A+B"},               // a selection is taken whole
      {"GOSUB DRAW 5", 0, 5, "GOSUB"},
      {"X =  Y", 4, 0, ""},                 // between two delimiters: only a blank
      {"A\r\n\r\nB", 3, 0, ""},             // an empty line
      {" PRINT", 0, 0, ""},                 // at the start, before a delimiter
      {"", 0, 0, ""},
      {"PRINT", 99, 7, "PRINT"},            // a caret past the end counts as the end
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" caret " << c.caret << " selection "
                                    << c.selection);
    EXPECT_EQ(Cp1251ToUtf8(HelpLookupWord(Utf8ToCp1251(c.text), c.caret, c.selection)), c.word);
  }
}

TEST(HelpLookupWordTest, SeventeenCharactersEndAWord) {
  const std::string_view delimiters[] = {"\t", "\n", "\r", " ", "\"", "(", ")", "*", "+",
                                         ",",  "-",  "/",  ":", ";",  "=", "[", "]"};
  const std::string_view wordCharacters[] = {".", "<", ">", "&", "?", "~", "#", "@", "^", "'", "!"};
  for (std::string_view d : delimiters) {
    SCOPED_TRACE(testing::Message() << "delimiter code " << static_cast<int>(d[0]));
    const std::string text = "AB" + std::string(d) + "CD";
    EXPECT_EQ(HelpLookupWord(text, 5, 0), "CD");  // scanning back from the end
    EXPECT_EQ(HelpLookupWord(text, 1, 0), "AB");  // scanning forward from the start
  }
  for (std::string_view c : wordCharacters) {
    SCOPED_TRACE(c);
    const std::string text = "AB" + std::string(c) + "CD";
    EXPECT_EQ(HelpLookupWord(text, 5, 0), text);
    EXPECT_EQ(HelpLookupWord(text, 1, 0), text);
  }
}

TEST(HelpLookupTest, SearchesFromTheStartOrAfterTheSelectedItem) {
  const std::vector<std::string> items = {"title", "GOTO n", "IF x GOTO n", "goto", "GOTO again",
                                          "end"};
  struct Case {
    std::string_view text;
    int selected;
    bool findNext;
    int want;
  };
  const Case cases[] = {
      {"GOTO", -1, false, 1},
      {"GOTO", 3, false, 1},    // without FindNext the selection does not matter
      {"GOTO", -1, true, 1},    // FindNext with nothing selected starts at item 0
      {"GOTO", 1, true, 2},
      {"GOTO", 2, true, 4},     // "goto" differs in case and is passed over
      {"GOTO", 4, true, 0},     // past the last match: item 0, no wrap-around
      {"GOTO", 0, true, 1},     // and from item 0 again to the first match
      {"goto", -1, false, 1},   // the word is upper-cased, the items are not
      {"WHILE", -1, false, 0},  // found nowhere
      {"  ", -1, false, 0},     // empty word
      {"", 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" selected " << c.selected
                                    << (c.findNext ? " find next" : ""));
    EXPECT_EQ(HelpLookup(items, c.text, static_cast<int>(c.text.size()), 0, c.selected,
                         c.findNext),
              c.want);
  }
}

TEST(HelpLookupTest, EmptyListSelectsNothing) {
  EXPECT_EQ(HelpLookup({}, "PRINT", 5, 0, -1, false), -1);
  EXPECT_EQ(HelpLookup({}, "PRINT", 5, 0, 3, true), -1);
}

// The lookups a learner makes in the real reference.
class ReferenceLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { items_ = new std::vector<std::string>(HelpReferenceItems()); }
  static void TearDownTestSuite() {
    delete items_;
    items_ = nullptr;
  }

  // The item selected for the UTF-8 program text with the caret at `caret`, in UTF-8.
  static std::string Selected(std::string_view text, int caret, int selected = -1,
                              bool findNext = false) {
    const int index = Lookup(text, caret, selected, findNext);
    return index < 0 ? "<none>" : Cp1251ToUtf8(items_->at(static_cast<size_t>(index)));
  }
  static int Lookup(std::string_view text, int caret, int selected = -1, bool findNext = false) {
    return HelpLookup(*items_, Utf8ToCp1251(text), caret, 0, selected, findNext);
  }

  static std::vector<std::string>* items_;
};

std::vector<std::string>* ReferenceLookupTest::items_ = nullptr;

TEST_F(ReferenceLookupTest, PrintAndItsContinuation) {
  const std::string text = "PRINT X\r\nX = 1";
  const int first = Lookup(text, 5);
  EXPECT_EQ(Selected(text, 5), "PRINT выражение - вывод на экран");
  EXPECT_EQ(Selected(text, 5, first, true), "  слово PRINT  можно опустить.");
}

TEST_F(ReferenceLookupTest, WordsSelectTheirEntriesByListOrder) {
  struct Case {
    std::string_view text;
    int caret;
    std::string_view wantPrefix;  // of the selected item
  };
  const Case cases[] = {
      {"SET DIALOG", 3, "  XPSET"},  // the function entry comes before the statement
      {"SUB DRAW", 3, "GOSUB "},
      {"END", 3, " ENDIF - конец условия"},
      {"READ X", 4, "READ "},  // the OPEN line spells RЕAD with a Cyrillic Е
      {"print x", 5, "PRINT выражение"},
      {"X = ABS(Y)", 7, "  ABS(x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string selected = Selected(c.text, c.caret);
    EXPECT_EQ(selected.rfind(c.wantPrefix, 0), 0u) << selected;
  }
}

TEST_F(ReferenceLookupTest, WordsFoundNowhereSelectTheTitle) {
  struct Case {
    std::string_view text;
    int caret;
  };
  const Case cases[] = {
      {"OPEN PRINTER", 12},  // Latin PRINTER: the reference writes it with a Cyrillic Т
      {"ABS(X", 4},          // the entry has a small x
      {"X =  Y", 4},         // an empty word
      {"ЗАГОЛОВОК", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lookup(c.text, c.caret), 0);
  }
}

TEST_F(ReferenceLookupTest, FindNextWalksEveryMatchThenReturnsToTheTitle) {
  const std::string text = "GOSUB";
  std::vector<int> walked;
  int selected = Lookup(text, 5);
  while (selected != 0 && walked.size() <= items_->size()) {
    walked.push_back(selected);
    selected = Lookup(text, 5, selected, true);
  }
  std::vector<int> matches;
  for (size_t i = 0; i < items_->size(); ++i)
    if (items_->at(i).find("GOSUB") != std::string::npos) matches.push_back(static_cast<int>(i));
  EXPECT_GE(matches.size(), 2u);
  EXPECT_EQ(walked, matches);
  EXPECT_EQ(Lookup(text, 5, 0, true), matches.front());  // from item 0 on again
}

}  // namespace
}  // namespace tavi
