// The built-in functions through Evaluate: each function's edge cases with the value and
// the reports they make, dialogs answered by the headless host.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "expressions/functions.h"
#include "tests/unit/expression_support.h"

namespace tavi {
namespace {

using test::Case;
using test::ExpressionSession;

// The report a non-number makes starts with this text; cases append the text that failed, or
// expect it bare when that text is empty, as after MAX(12), whose x is empty.
const std::string kNotANumber = "Это не число:";

// The names array must match kFunctions entry by entry, so adding, removing or moving a function
// means changing this list at the same place.
TEST(Functions, TableHoldsTheNamesInTheirTestOrder) {
  const char* const names[] = {"TAB",  "ASK", "ATN",   "ABS",  "COS",  "CHR", "DEF",  "EXP",   "ESTR",
                               "FIRST", "INT", "INPUT", "INTO", "!",    "ISN", "ISNUM", "KOP",  "LAST",
                               "LEFT", "LEN", "LN",    "NOT",  "MIN",  "MID", "MAX",  "OR",    "ORD",
                               "PSTR", "RND", "RIGHT", "SIN",  "UPC",  "XPSET", "YPSET"};
  // Comparing the sizes first stops the loop from reading past the end of names when the table
  // grows.
  ASSERT_EQ(std::size(names), kFunctions.size());
  for (size_t k = 0; k < kFunctions.size(); ++k) {
    SCOPED_TRACE(names[k]);
    EXPECT_EQ(kFunctions[k].name, names[k]);
    // NOT is the only entry with priority 45; every other entry must stay at 50.
    EXPECT_EQ(kFunctions[k].priority, kFunctions[k].name == "NOT" ? 45 : 50);
    // FindFunction must return the address of the table entry itself, so the pointers are
    // compared.
    EXPECT_EQ(FindFunction(names[k]), &kFunctions[k]);
  }
  EXPECT_EQ(FindFunction("len"), nullptr);  // the evaluator raises the letters first
  // Lookup takes whole names only: a longer name and the empty name both miss.
  EXPECT_EQ(FindFunction("LENGTH"), nullptr);
  EXPECT_EQ(FindFunction(""), nullptr);
}

// Counts lose their fraction (2.9 gives 2), and zero or negative counts give empty text. Counts
// past the end stop at the text's length. MID positions below 1 start at the first character, so
// MID("ABCDE":-5:2) gives "AB".
TEST(Functions, Substrings) {
  ExpressionSession t;
  t.Check({
      {"LEFT(\"HELLO\":2)", "HE"},
      {"LEFT(\"HELLO\":0)", ""},
      {"LEFT(\"HELLO\":-1)", ""},
      {"LEFT(\"HELLO\":9)", "HELLO"},
      {"LEFT(\"HELLO\":2.9)", "HE"},
      {"RIGHT(\"HELLO\":2)", "LO"},
      {"RIGHT(\"HELLO\":9)", "HELLO"},
      {"RIGHT(\"HELLO\":0)", ""},
      {"RIGHT(\"HELLO\":-2)", ""},
      {"MID(\"ABCDE\":2)", "B"},
      {"MID(\"ABCDE\":2:3)", "BCD"},
      {"MID(\"ABCDE\":0:2)", "AB"},
      {"MID(\"ABCDE\":-5:2)", "AB"},
      {"MID(\"ABCDE\":4:9)", "DE"},
      {"MID(\"ABCDE\":9)", ""},
      {"MID(\"ABCDE\":2:-1)", ""},
      {"MID(\"ABCDE\":5)", "E"},
      {"FIRST(\"abc\")", "a"},
      {"FIRST(\"\")", ""},
      {"ESTR(\"abc\")", "c"},
      {"ESTR(\"\")", ""},
      {"LAST(\"abc\")", "bc"},
      {"LAST(\"\")", ""},
      {"PSTR(\"abc\")", "ab"},
      {"PSTR(\"\")", ""},
      {"LEN(\"\")", "0"},
      {"LEN(\"абв\")", "3"},
      {"LEN \"ab\"+1", "3"},
      {"LEN(\"ab\":\"c\")", "4"},
      {"UPC(\"abcяё\")", "ABCЯЁ"},
      {"UPC \"a\";\"b\"", "Ab"},
      {"len(\"ab\")", "2"},
  });
  // With 301 characters, LAST drops the leading "a" and the result stops at 255 characters; YPSET,
  // which gives what follows the first colon, stops at the same length.
  const std::string longText(300, 'x');
  EXPECT_EQ(t.Eval("LAST(\"a" + longText + "\")"), std::string(255, 'x'));
  EXPECT_EQ(t.Eval("YPSET(\"a:" + longText + "\")"), std::string(255, 'x'));
}

// Each report names the function and then, after "!", the argument it got; each case also fixes
// the value the function falls back to.
TEST(Functions, MissingColonReports) {
  ExpressionSession t;
  t.Check({
      // Without brackets LEFT takes HELLO only; its empty result then joins ":2".
      {"LEFT \"HELLO\":2", ":2", {"Нет : в LEFT!HELLO"}},
      {"RIGHT(\"HELLO\")", "", {"Нет : в RIGHT!HELLO"}},
      {"MID(\"ABCDE\")", "", {"Нет : в MID!ABCDE"}},
      {"XPSET(\"a\")", "", {"Нет : в XPSET !a"}},
      {"YPSET(\"a\")", "", {"Нет : в YPSET !a"}},
      // MAX and MIN go on with an empty x and the whole argument as y.
      {"MAX(12)", "12", {"Нет : в MAX!12", kNotANumber}},
      {"MIN(12)", "", {"Нет : в MIN!12", kNotANumber}},
      {"INTO(5)", "FALSE", {"Нет : перед INTO!5"}},
      {"INTO(5:5:0:0)", "FALSE", {"Нет : в INTO!5:5:0:0"}},
      {"INTO(6:6:5:5:)", "FALSE", {"Нет : в INTO!6:6:5:5:"}},
      // A text with a colon cannot be cut: the count is "30:2".
      {"LEFT(\"12:30\":2)", "", {kNotANumber + "30:2"}},
  });
}

// XPSET and YPSET split at the first colon only, so YPSET(3:4:5) keeps "4:5". MAX and MIN give the
// chosen argument's own text (2.50, 5.0), and on a tie the second one. INTO counts both corners as
// inside, and 10.9 still counts as inside a box ending at 10.
TEST(Functions, PairsExtremesAndInto) {
  ExpressionSession t;
  t.Check({
      {"XPSET(3:4)", "3"},
      {"YPSET(3:4)", "4"},
      {"YPSET(3:4:5)", "4:5"},
      {"MAX(3:12)", "12"},
      {"MAX(5:5.0)", "5.0"},
      {"MIN(5:5.0)", "5.0"},
      {"MIN(2.50:7)", "2.50"},
      {"MAX(-1:-2)", "-1"},
      {"MAX(\"a\":1)", "1", {kNotANumber + "a"}},
      {"INTO(5:5:0:0:10:10)", "TRUE"},
      {"INTO(10:10:0:0:10:10)", "TRUE"},
      {"INTO(0:0:0:0:10:10)", "TRUE"},
      {"INTO(11:5:0:0:10:10)", "FALSE"},
      {"INTO(5:11:0:0:10:10)", "FALSE"},
      {"INTO(5:5:10:10:0:0)", "FALSE"},
      {"INTO(10.9:5:0:0:10:10)", "TRUE"},
      // Left of or above the first corner: the second corner is not read at all.
      {"INTO(1:1:5:5:)", "FALSE"},
      {"INTO(1:1:5:5:\"x\":\"y\")", "FALSE"},
  });
}

TEST(Functions, NumbersAndCodes) {
  ExpressionSession t;
  // 1E19 is above the largest signed 64-bit integer; the table shows SIN and COS of it give 0
  // without a report.
  t.Set("BIG", "1E19");
  // CHR drops the fraction and wraps the code into 0..255: 321 - 256 = 65 and -191 + 256 = 65 both
  // give "A", and -1 wraps to 255, the code ORD gives for "я".
  t.Check({
      {"ABS(-3)", "3"},
      {"ABS \"x\"", "0", {kNotANumber + "x"}},
      {"INT(-2.5)", "-2"},
      {"INT(2.9)", "2"},
      {"INT(\"abc\")", "0", {kNotANumber + "abc"}},
      {"SIN(0)", "0"},
      {"COS(0)", "1"},
      {"ATN(1)*4", "3.14159265358979"},
      {"EXP(1)", "2.71828182845905"},
      {"LN(1)", "0"},
      {"LN(EXP(2))", "2"},
      {"SIN BIG", "0"},
      {"COS BIG", "0"},
      {"LN 0", "0", {"Ошибка вычисления:LN 0"}},
      {"LN(-1)", "0", {"Ошибка вычисления:LN -1"}},
      {"EXP(100000)", "0", {"Ошибка вычисления:EXP 100000"}},
      {"CHR(65)", "A"},
      {"CHR(321)", "A"},
      {"CHR(65.9)", "A"},
      {"CHR(-191)", "A"},
      {"CHR(-1)", "я"},
      {"ORD(\"\")", "0"},
      {"ORD(\"AB\")", "65"},
      {"ORD(\"я\")", "255"},
      {"OR(\"A\")", "65"},
      {"ISN(\"1.5\")", "TRUE"},
      {"ISN(\" -3.5 \")", "TRUE"},
      {"ISNUM(\"x\")", "FALSE"},
      {"ISN(\"1,5\")", "FALSE"},
      {"NOT TRUE", "FALSE"},
      {"NOT \"true\"", "FALSE"},
      {"NOT FALSE", "TRUE"},
      {"NOT 1", "TRUE"},
      {"NOT \"yes\"", "TRUE"},
  });
  EXPECT_EQ(t.Eval("CHR(BIG)"), std::string(1, '\0'));  // 10^19 is a multiple of 256
}

// Numbers get four leading blanks and exactly two decimals, with any minus placed ahead of the
// blanks; a text that is not a number comes back unchanged. KOP(-0.001) rounds to zero and loses
// its minus.
TEST(Functions, MoneyFormat) {
  ExpressionSession t;
  t.Check({
      {"KOP(3.14159)", "    3.14"},
      {"KOP(-1.5)", "-    1.50"},
      {"KOP(1234.5)", "    1234.50"},
      {"KOP(2)", "    2.00"},
      {"KOP(0)", "    0.00"},
      {"KOP(\"abc\")", "abc"},
      {"KOP(\"1,5\")", "1,5"},
      {"KOP(\"1.5.5\")", "1.5.5"},
      // Halves of a cent go up in magnitude, for the value as it is written.
      {"KOP(0.125)", "    0.13"},
      {"KOP(2.675)", "    2.68"},
      {"KOP(1.005)", "    1.01"},
      {"KOP(-0.125)", "-    0.13"},
      {"KOP(0.995)", "    1.00"},
      {"KOP(0.0049)", "    0.00"},
      {"KOP(0.005)", "    0.01"},
      {"KOP(-0.001)", "    0.00"},
      {"KOP(9999999999999.99)", "    9999999999999.99"},
  });
  t.Set("BIG", "1E20");
  // 1E20 is written out in full digits, not in exponent form.
  EXPECT_EQ(t.Eval("KOP(BIG)"), "    100000000000000000000.00");
  t.Set("BIG", "1.5E301");
  EXPECT_EQ(t.Eval("LEN(KOP(BIG))"), "309");  // four blanks, 302 digits, ".00"

  // With a comma separator KOP writes a comma, and "1,5" now counts as a number.
  ExpressionSession comma(',');
  comma.Check({
      {"KOP(1.5)", "    1,50"},
      {"KOP(\"1,5\")", "    1,50"},
      {"KOP(\"1.5.5\")", "1,5.5"},
  });
}

// A positive width pads with blanks on the right and a negative one on the left, and a longer text
// is never cut. With no width the text is padded to 12 characters: "X" plus 11 blanks.
TEST(Functions, Tab) {
  ExpressionSession t;
  t.Check({
      {"TAB(\"XY\":5)", "XY   "},
      {"TAB(\"XY\":-5)", "   XY"},
      {"TAB(\"UVWXYZ\":3)", "UVWXYZ"},
      {"TAB(\"UVWXYZ\":-3)", "UVWXYZ"},
      {"TAB(\"X\")", "X           "},
      {"TAB(\"X\":0)", "X"},
      {"TAB(\"X\":2.9)", "X "},
      {"TAB(\"X\":\"abc\")", "X"},  // TAB never reports
  });
  // 1048577 is the single X plus 1048576 blanks.
  EXPECT_EQ(t.Eval("LEN(TAB(\"X\":1000000000))"), "1048577");  // blanks stop at a mebibyte
}

// DEF's text is trimmed and raised before lookup, so " pi " counts as PI. DEF X first evaluates X,
// so it reports while X is missing. RND and LEN with no argument are looked up as variables.
TEST(Functions, DefAndNamesThatAreNotCalls) {
  ExpressionSession t;
  t.Check({
      {"DEF \"PI\"", "TRUE"},
      {"DEF \" pi \"", "TRUE"},
      {"DEF \"X\"", "FALSE"},
      {"DEF X", "FALSE", {"Нет переменной:X"}},
      {"RND", "", {"Нет переменной:RND"}},
      {"LEN+1", "1", {"Нет переменной:LEN", kNotANumber}},
  });
  t.Set("X", "1");
  t.Check({{"DEF \"x\"", "TRUE"}, {"DEF X", "FALSE"}});
  t.Set("LEN", "4");
  // Once a variable LEN exists, LEN+1 reads it, while LEN("ab") still calls the function.
  t.Check({{"LEN+1", "5"}, {"LEN(\"ab\")", "2"}});
}

// Any limit of 1 or less gives 0. Three hundred draws of RND(10) must reach every whole number
// from 0 to 9 and nothing else, and RND 2.9 acts as RND 2.
TEST(Functions, Rnd) {
  ExpressionSession t;
  t.Check({
      {"RND(0)", "0"},
      {"RND(1)", "0"},
      {"RND(1.9)", "0"},
      {"RND(-5)", "0"},
      {"RND(\"x\")", "0", {kNotANumber + "x"}},
  });
  std::set<std::string> seen;
  for (int k = 0; k < 300; ++k) seen.insert(t.Eval("RND(10)"));
  EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  seen.clear();
  for (int k = 0; k < 100; ++k) seen.insert(t.Eval("RND 2.9"));
  EXPECT_EQ(seen, (std::set<std::string>{"0", "1"}));
}

TEST(Functions, InputAndAsk) {
  // The host answers the dialogs in this order: INPUT gets "Вася", the two "!" inputs are
  // cancelled, and the four ASKs get yes, no, cancel and "да". So cancel counts as FALSE and "да"
  // as TRUE.
  ExpressionSession t('.', {"Вася", "<Esc>", "<Esc>", "yes", "no", "<Esc>", "да"});
  t.host.NameWindow(Utf8ToCp1251("Окно"));
  t.Check({
      {"INPUT(\"Имя?\")", "Вася"},
      {"! \"Снова?\"", ""},  // Cancel, untraced: no report
  });
  // With tracing on, a cancelled input reports, and each ASK's prompt appears among the reports.
  t.session.tracing = true;
  t.Check({
      {"!(\"Ещё?\")", "", {"Выполнение прервано"}},
      {"ASK(\"Да?\")", "TRUE", {"Да?"}},
      {"ASK(\"Да?\")", "FALSE", {"Да?"}},
      {"ASK(\"Да?\")", "FALSE", {"Да?"}},
      {"ASK \"Да?\"", "TRUE", {"Да?"}},
  });
  // The input dialog bears the caption and the prompt; ASK is a yes/no box.
  const std::vector<std::string>& events = t.host.Events();
  ASSERT_EQ(events.size(), 8u);
  // Events are JSON texts. Index 0 is the first INPUT dialog, and its title is the name given to
  // NameWindow.
  const QJsonObject input = QJsonDocument::fromJson(QByteArray::fromStdString(events[0])).object();
  EXPECT_EQ(input.value("type").toString(), "input");
  EXPECT_EQ(input.value("title").toString(), QString("Окно"));
  EXPECT_EQ(input.value("prompt").toString(), QString("Имя?"));
  const QJsonObject ask = QJsonDocument::fromJson(QByteArray::fromStdString(events[4])).object();
  EXPECT_EQ(ask.value("buttons").toString(), "yesno");
  EXPECT_EQ(ask.value("title").toString(), QString("Окно"));
}

}  // namespace
}  // namespace tavi
