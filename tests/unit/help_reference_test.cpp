// The language reference of the help list: its size, its fixed lines and the order of entries.
#include "workbench/help/help_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/codepage.h"

namespace tavi {
namespace {

class HelpReferenceTest : public ::testing::Test {
 protected:
  // The list is built once, before the first test of the suite, and every test then reads the same
  // copy.
  static void SetUpTestSuite() { items_ = new std::vector<std::string>(HelpReferenceItems()); }
  // Setting the pointer back to null after deleting it means a second setup of the suite starts
  // from a clean state.
  static void TearDownTestSuite() {
    delete items_;
    items_ = nullptr;
  }

  // Item `index` in UTF-8, for readable comparisons.
  static std::string Item(size_t index) { return Cp1251ToUtf8(items_->at(index)); }

  // Indices in [first, last] whose items satisfy `select`.
  template <typename Select>
  static std::vector<size_t> IndicesIn(size_t first, size_t last, Select select) {
    // Items are converted to UTF-8 before `select` sees them, so predicates compare against UTF-8
    // literals. The range is closed: IndicesIn(4, 18, …) checks 15 items. `last` must be a valid
    // index, because at() throws past the end.
    std::vector<size_t> found;
    for (size_t i = first; i <= last; ++i)
      if (select(Item(i))) found.push_back(i);
    return found;
  }

  // This is whole-item equality, not a substring search, so a line that differs only by a trailing
  // blank does not count.
  static bool Contains(size_t first, size_t last, std::string_view line) {
    return !IndicesIn(first, last, [&](const std::string& item) { return item == line; }).empty();
  }

  static std::vector<std::string>* items_;
};

std::vector<std::string>* HelpReferenceTest::items_ = nullptr;

TEST_F(HelpReferenceTest, HasThreeHundredFourItemsInWindows1251) {
  // Each test asserts the length first, because every check uses fixed indices up to 303. A longer
  // or shorter list would shift them, and ASSERT stops the test before a flood of shifted
  // mismatches.
  ASSERT_EQ(items_->size(), 304u);
  // "      Язык ТАВИ" as Windows-1251 bytes, not UTF-8.
  EXPECT_EQ(items_->at(0), "      \xDF\xE7\xFB\xEA \xD2\xC0\xC2\xC8");
}

TEST_F(HelpReferenceTest, FixedLinesStandAtTheirNumbers) {
  ASSERT_EQ(items_->size(), 304u);
  struct Case {
    size_t index;
    std::string_view text;
  };
  // Empty texts are the blank separator lines between sections, as at 1, 3, 19, 32, 61, 74, 88,
  // 150 and 258.
  const Case cases[] = {
      {0, "      Язык ТАВИ"},
      {1, ""},
      {2, "     ОСОБЕННОСТИ ЯЗЫКА:"},
      {3, ""},
      {18, "+ Оператор If всегда заканчивает End."},
      {19, ""},
      {20, "    УПРАВЛЕНИЕ КЛАВИШАМИ:"},
      {21, "F1  контекстная справка"},
      {22, "Ctrl+F1 искать дальше в справке"},
      {23, "F2  сохранить программу"},
      {24, "F3  открыть другую программу"},
      {25, "F4  показать текст программы"},
      {26, "F5  показать результат"},
      {27, "F6  таблица значений переменных"},
      {28, "F8  остановить выполнение"},
      {29, "F9  запуск"},
      {30, "Esc - закрыть справку"},
      {31, "Tab - перейти в справку/переменные"},
      {32, ""},
      {33, "    ВЕЛИЧИНЫ"},
      {61, ""},
      {62, "    ВЫРАЖЕНИЯ"},
      {63, "Знаки операций:"},
      {73, "  & - \u0418  "},  // Cyrillic И
      {74, ""},
      {75, "     Приоритеты операций:"},
      {76, "1  Функции (кроме NOT) "},
      {85, "10  : ;                 "},
      {87, "Например: A = (2+2)*2"},
      {88, ""},
      {89, "Функции:"},
      {90, "  ABS(x) - модуль числа"},
      {150, ""},
      {151, "  ОПЕРАТОРЫ"},
      {258, ""},
      {259, "   ПОСЛЕДНИЕ ИЗМЕНЕНИЯ"},
      {303, "+ Кнопка ПАУЗА"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.index);
    EXPECT_EQ(Item(c.index), c.text);
  }
}

TEST_F(HelpReferenceTest, FeaturesAreSevenItemsWithPlusSigns) {
  ASSERT_EQ(items_->size(), 304u);
  // rfind(prefix, 0) == 0 is a starts-with test, because the search may begin only at position 0.
  const auto features =
      IndicesIn(4, 18, [](const std::string& item) { return item.rfind("+ ", 0) == 0; });
  // Only items in 4..18 that start with "+ " are counted; the other items of that range may be
  // anything.
  EXPECT_EQ(features.size(), 7u);
  EXPECT_EQ(features.front(), 4u);
  EXPECT_EQ(features.back(), 18u);
}

TEST_F(HelpReferenceTest, ValuesEndWithOneLinePerColourName) {
  ASSERT_EQ(items_->size(), 304u);
  EXPECT_TRUE(Contains(34, 60, "скобках []. Например: A[4]=7"));
  const std::string_view colours[] = {"RED",   "BROWN", "GREEN", "AQUA",   "LIME", "YELLOW",
                                      "BLUE",  "NAVY",  "GRAY",  "DARK",   "BLACK", "WHITE",
                                      "WINDOW", "TEXT", "FACE",  "SCREEN"};
  // 60 - 16 + 1 = 45, so the sixteen colour lines fill 45..60 and end the values section just
  // before the blank item 61. The check of item 45 below confirms where RED sits.
  size_t index = 60 - std::size(colours) + 1;
  for (std::string_view colour : colours) {
    SCOPED_TRACE(testing::Message() << "item " << index << " colour " << colour);
    const std::string prefix = "    \"" + std::string(colour) + "\" - ";
    EXPECT_EQ(Item(index).rfind(prefix, 0), 0u) << Item(index);
    // The prefix ends at " - ", so a longer item proves that some description follows the dash.
    EXPECT_GT(Item(index).size(), prefix.size());
    ++index;
  }
  EXPECT_EQ(Item(45), "    \"RED\" - красный");
}

TEST_F(HelpReferenceTest, ExpressionLinesNameEveryOperatorGroup) {
  ASSERT_EQ(items_->size(), 304u);
  // Each group's line begins, after two blanks, with the operator signs.
  const std::string_view groups[] = {"+,-,*,/", "=", "~", "#", "@", ";", ":", "?", "&"};
  for (std::string_view group : groups) {
    SCOPED_TRACE(group);
    const std::string prefix = "  " + std::string(group);
    // Each group needs at least one item in 64..73 starting with it; the order of the groups is
    // not checked.
    EXPECT_FALSE(IndicesIn(64, 73, [&](const std::string& item) {
                   return item.rfind(prefix, 0) == 0;
                 }).empty());
  }
  // The ten priority lines, numbered 1 to 10, each text padded to 20 characters.
  for (size_t level = 1; level <= 10; ++level) {
    SCOPED_TRACE(testing::Message() << "priority " << level);
    // The raw Windows-1251 bytes are used here rather than Item(), so size() counts one byte per
    // character. In UTF-8, each Cyrillic letter would count twice. Example: level 1 has the prefix
    // "1  " (3 bytes) followed by "Функции (кроме NOT) " (20 characters), for 23 bytes in all.
    const std::string line = items_->at(75 + level);
    const std::string prefix = std::to_string(level) + "  ";
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << Item(75 + level);
    EXPECT_EQ(line.size(), prefix.size() + 20);
  }
}

TEST_F(HelpReferenceTest, FunctionEntriesComeInTheirOrder) {
  ASSERT_EQ(items_->size(), 304u);
  // An entry starts with two blanks and the name; continuation items with four blanks.
  const std::string_view names[] = {
      "ABS",   "ARG",    "ASK",   "ATN",    "CHR",   "DAY",   "ESTR",  "EXP",  "COS",
      "DATE",  "DMY",    "EOF",   "FIRST",  "INT",   "KOP",   "INKEY", "ISN",  "INPUT",
      "INTO",  "ISF",    "LAST",  "LEFT",   "LEN",   "LN",    "MID",   "MIN",  "MOMENT",
      "MONTH", "MOUSEX", "NOT",   "ORD",    "PI",    "PSTR",  "RIGHT", "RND",  "SIN",
      "SCRL",  "SCRY",   "TAB",   "TIME",   "UPC",   "VER",   "WEEK",  "XPSET", "YPSET",
      "YEAR"};
  std::vector<std::string> heads;
  // Every item in 90..149 is either an entry head (two blanks, then a non-blank) or a continuation
  // (four blanks).
  for (size_t i = 90; i <= 149; ++i) {
    const std::string item = Item(i);
    SCOPED_TRACE(testing::Message() << "item " << i << ": " << item);
    ASSERT_EQ(item.rfind("  ", 0), 0u);
    if (item[2] == ' ') {
      EXPECT_EQ(item.rfind("    ", 0), 0u);
      continue;
    }
    // The name ends at the first '(', blank or comma. So "  MIN(x:y), MAX(x:y) - …" yields only
    // "MIN", and MAX and MOUSEY are checked separately with Contains below.
    const size_t end = item.find_first_of("( ,", 2);
    heads.push_back(item.substr(2, end - 2));
  }
  // Comparing whole vectors means that adding, dropping or reordering any entry fails the test.
  EXPECT_EQ(heads, std::vector<std::string>(std::begin(names), std::end(names)));
  EXPECT_TRUE(Contains(90, 149, "  MIN(x:y), MAX(x:y) - меньшее, большее"));
  EXPECT_TRUE(Contains(90, 149, "  MOUSEX, MOUSEY - координаты мыши"));
}

TEST_F(HelpReferenceTest, InkeyEntryListsTheKeyCodes) {
  ASSERT_EQ(items_->size(), 304u);
  const auto heads = IndicesIn(90, 149, [](const std::string& item) {
    return item.rfind("  INKEY", 0) == 0;
  });
  // Exactly one item may start with "  INKEY", otherwise the entry to join would be ambiguous.
  ASSERT_EQ(heads.size(), 1u);
  std::string entry;
  // The loop collects the continuation items until the next head or item 149. A blank is appended
  // after each one so that a code at the end of an item still has a following blank.
  for (size_t i = heads[0] + 1; i <= 149 && Item(i).rfind("    ", 0) == 0; ++i)
    entry += Item(i) + " ";
  const std::string_view codes[] = {"1 ",  "2 ",  "3 ",  "4 ",  "5 ",  "6 ",  "8 ",
                                    "13 ", "14 ", "15 ", "16 ", "17 ", "27 ", "32 "};
  for (std::string_view code : codes) {
    SCOPED_TRACE(code);
    // Each code is searched with a blank on both sides, so " 1 " does not match inside " 13 ".
    EXPECT_NE(entry.find(" " + std::string(code)), std::string::npos) << entry;
  }
}

TEST_F(HelpReferenceTest, StatementEntriesComeInTheirOrder) {
  ASSERT_EQ(items_->size(), 304u);
  // Every item that does not start with two blanks begins an entry (or, with one blank,
  // one of the items RETURN, ELSE and ENDIF).
  const std::string_view heads[] = {
      "ARC ",     "BOX ",     "CIRCLE ",  "CLOSE",         "CLS ",      "CLS HELP",
      "COLOR ",   "DIM ",     "EDIT ",    "EDIT PRED TO ", "EDIT ",     "EXIT",
      "ELLIPSE ", "FONT ",    "FOR ",     "NEXT",          "GOSUB ",    "GOSUB ON ",
      " RETURN",  "GOTO ",    "IF ",      " ELSE",         " ENDIF",    "IF ",
      "IMAGE ",   "INCLUDE ", "INPUT ",   "LET ",          "LINE ",     "LOAD ",
      "OPEN ",    "OPEN PRIN\u0422ER",    "PAINT ",        "PAUSE",     "PLAY ",
      "PRINT ",   "PRINT HEAD",           "PRINT HELP",    "PSET ",     "READ ",
      "RECT ",    "REM",      "REPEAT",   "UNTIL ",        "RUN",       "SAVE ",
      "STOP",     "SET ",     "SUB ",     "WEND",          "WHILE ",    "WIDTH ",
      "WRITE "};
  // Items without two leading blanks are heads. Those with a single blank (RETURN, ELSE, ENDIF)
  // count too and keep their place in the order.
  const auto found = IndicesIn(152, 257, [](const std::string& item) {
    return item.rfind("  ", 0) != 0;
  });
  ASSERT_EQ(found.size(), std::size(heads));
  // The first head follows directly after the section title at 151.
  EXPECT_EQ(found.front(), 152u);
  for (size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "item " << found[i] << ": " << Item(found[i]));
    // This is a starts-with check, so "EDIT " and "IF " each match two different heads, told apart
    // only by their position.
    EXPECT_EQ(Item(found[i]).rfind(heads[i], 0), 0u) << "want " << heads[i];
  }
  // Position 23 is the second "IF " head. Finding "GOTO" in it separates it from the plain IF
  // entry at position 20.
  EXPECT_NE(Item(found[23]).find("GOTO"), std::string::npos);  // the IF ... GOTO entry
}

TEST_F(HelpReferenceTest, StatementSectionKeepsItsQuotedLines) {
  ASSERT_EQ(items_->size(), 304u);
  // Each line must appear as a whole item in 152..257. The Cyrillic letters inside the Latin words
  // are part of the expected text, so an all-Latin spelling would not match.
  const std::string_view lines[] = {
      "CIRCLE r TO x:y - окружность, где",
      " RETURN - возврат из подпрограммы",
      " ELSE - иначе (на отдельной строке)",
      " ENDIF - конец условия",
      // Cyrillic Т in WRIТE and PRINТER, Cyrillic Е in RЕAD.
      "OPEN файл [TO WRI\u0422E/APPEND/R\u0415AD]",
      "OPEN PRIN\u0422ER - открыть файл принтера",
      "PRINT выражение - вывод на экран",
      "  слово PRINT  можно опустить.",
      "  Пример: SET DIALOG",
  };
  for (std::string_view line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Contains(152, 257, line));
  }
}

TEST_F(HelpReferenceTest, SetEntryHasOneItemPerParameterGroup) {
  ASSERT_EQ(items_->size(), 304u);
  const auto heads =
      IndicesIn(152, 257, [](const std::string& item) { return item.rfind("SET ", 0) == 0; });
  // There must be a single SET head, because the following items are read at fixed offsets from
  // it.
  ASSERT_EQ(heads.size(), 1u);
  const std::string_view groups[] = {"DIALOG",          "MIN/MID/BIG/MAX", "PLAYER",
                                     "PROF",            "SPEED",           "SCROLL/NOSCROLL",
                                     "TOP",             "HELP/PICT",       "CURSOR/WAIT/CROSS/HIDE"};
  for (size_t g = 0; g < std::size(groups); ++g) {
    SCOPED_TRACE(groups[g]);
    // The parameter groups must follow the head directly and in this order, one per item, each
    // written as two blanks, the group and a blank. Example: the fourth group, PROF, is at head +
    // 4.
    EXPECT_EQ(Item(heads[0] + 1 + g).rfind("  " + std::string(groups[g]) + " ", 0), 0u)
        << Item(heads[0] + 1 + g);
  }
  // After the nine groups, head + 10 must be the example line.
  EXPECT_EQ(Item(heads[0] + 1 + std::size(groups)), "  Пример: SET DIALOG");
}

TEST_F(HelpReferenceTest, VersionNotesFollowTheirMarkersInOrder) {
  ASSERT_EQ(items_->size(), 304u);
  const std::string_view markers[] = {"(5.00)", "(5.01)", "(5.02)", "(5.03)", "(5.04)"};
  const auto found = IndicesIn(260, 303, [](const std::string& item) {
    // The empty check keeps item[0] from reading a blank line; markers are the only items in this
    // range that start with '('.
    return !item.empty() && item[0] == '(';
  });
  ASSERT_EQ(found.size(), std::size(markers));
  EXPECT_EQ(found.front(), 260u);
  for (size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(markers[i]);
    EXPECT_EQ(Item(found[i]), markers[i]);
    // Each marker must be followed straight away by at least one "+ " note.
    EXPECT_EQ(Item(found[i] + 1).rfind("+ ", 0), 0u);  // every marker has notes
  }
}

}  // namespace
}  // namespace tavi
