// ToNumber and IsNumber with both decimal separators, the variable table with FindVar and
// SetVar, and the DIM statement.
#include <gtest/gtest.h>

#include "expressions/values.h"
#include "tests/unit/expression_support.h"

namespace tavi {
namespace {

using test::ExpressionSession;

// Prefix of every failed number read; the failing text follows it directly.
const std::string kNotANumber = "Это не число:";

// Swaps "." and "," so one table serves both separators.
std::string SwapMarks(std::string text) {
  // One pass swaps every mark, so "1.E2" becomes "1,E2" and all other characters stay as they are.
  for (char& c : text) {
    if (c == '.') c = ',';
    else if (c == ',') c = '.';
  }
  return text;
}

struct NumberCase {
  const char* text;  // with "." as the system separator
  long double value;
};

// Each text in the system's own mark and in the other one reads without a report.
TEST(ToNumber, ReadsEitherMarkOnBothSystems) {
  // These forms read without a report: an exponent mark with no digits ("1E", "1E+") reads as the
  // mantissa, a lone "." and ".E5" read as 0, and leading spaces and zeros are allowed; -0.0
  // compares equal to 0.
  const NumberCase cases[] = {
      {"12", 12},    {" -3.5 ", -3.5L}, {"+.5", 0.5L}, {"1E3", 1000}, {"2e-4", 2e-4L},
      {"1E", 1},     {".", 0},          {"1.E2", 100}, {".E5", 0},    {"  7", 7},
      {"1E+", 1},    {"-0.0", 0},       {"007", 7},
  };
  for (const char separator : {'.', ','}) {
    ExpressionSession t(separator);
    for (const NumberCase& c : cases) {
      // Each case is read in both marks under both system separators, four reads in all, and each
      // must match the long double exactly.
      for (const std::string& text : {std::string(c.text), SwapMarks(c.text)}) {
        SCOPED_TRACE(std::string("separator ") + separator + ", text \"" + text + "\"");
        EXPECT_EQ(ToNumber(t.session, text), c.value);
        EXPECT_EQ(t.Reports(), std::vector<std::string>{});
      }
    }
  }
}

struct FailureCase {
  char separator;
  const char* text;
  const char* reported;  // the text after the other mark became the separator
};

TEST(ToNumber, ReportsTheTextAfterTheMarkReplacementAndGivesZero) {
  // Only the first occurrence of the other mark is replaced before the report, as "1,5,0" under
  // "." shows; a leading tab, unlike spaces, fails, and so do an overflowing exponent and "E5"
  // with no mantissa.
  const FailureCase cases[] = {
      {'.', "abc", "abc"},     {'.', "", ""},           {'.', "-", "-"},         {'.', "1 2", "1 2"},
      {'.', "1.5.0", "1.5.0"}, {'.', "1,5,0", "1.5,0"}, {'.', "1.5x", "1.5x"},   {'.', "$10", "$10"},
      {'.', "0x1F", "0x1F"},   {'.', "\t1", "\t1"},     {'.', "1E99999", "1E99999"},
      {',', "1.5.0", "1,5.0"}, {',', "1,5,0", "1,5,0"}, {',', "1.5x", "1,5x"},   {',', "E5", "E5"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(std::string("separator ") + c.separator + ", text \"" + c.text + "\"");
    ExpressionSession t(c.separator);
    EXPECT_EQ(ToNumber(t.session, c.text), 0);
    EXPECT_EQ(t.Reports(), std::vector<std::string>{kNotANumber + c.reported});
  }
}

TEST(IsNumber, TakesOnlyTheFullStopBesideTheSystemMark) {
  struct Case {
    const char* text;
    bool withPoint;  // "." is the system separator
    bool withComma;  // "," is
  };
  // The full stop is accepted under either system, the comma only when it is the system mark;
  // mixed marks, stray characters and empty text are never numbers.
  const Case cases[] = {
      {"1.5", true, true},    {"1,5", false, true},  {" -3.5 ", true, true}, {" -3,5 ", false, true},
      {"+.5", true, true},    {"1E3", true, true},   {"2e-4", true, true},   {"1E", true, true},
      {".", true, true},      {",", false, true},    {"", false, false},     {"-", false, false},
      {"1 2", false, false},  {"1.5.0", false, false}, {"1,5.0", false, false}, {"1.5,0", false, false},
      {"1.5x", false, false}, {"$10", false, false}, {"0x1F", false, false}, {"TRUE", false, false},
  };
  ExpressionSession point('.');
  ExpressionSession comma(',');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsNumber(point.session, c.text), c.withPoint);
    EXPECT_EQ(IsNumber(comma.session, c.text), c.withComma);
  }
  // Unlike ToNumber, IsNumber adds no report for texts it rejects.
  EXPECT_EQ(point.Reports(), std::vector<std::string>{});
  EXPECT_EQ(comma.Reports(), std::vector<std::string>{});
}

// The rows of the table from row 1 on, as name=value texts in UTF-8.
std::vector<std::string> Rows(ExpressionSession& t, size_t from = 1) {
  std::vector<std::string> rows;
  // Row 0 is the header, so the default start of 1 begins at PI; names and values are kept in
  // CP1251 and converted here.
  for (size_t row = from; row < t.session.vars.RowCount(); ++row)
    rows.push_back(Cp1251ToUtf8(t.session.vars.Name(row)) + "=" + Cp1251ToUtf8(t.session.vars.Value(row)));
  return rows;
}

TEST(VariableTable, StartsWithHeaderAndPi) {
  // A fresh table has two rows, the header and PI, with PI written in the session's own decimal
  // mark.
  for (const auto& [separator, pi] : {std::pair{'.', "3.14159265358979"}, std::pair{',', "3,14159265358979"}}) {
    ExpressionSession t(separator);
    ASSERT_EQ(t.session.vars.RowCount(), 2u);
    EXPECT_EQ(Cp1251ToUtf8(t.session.vars.Name(0)), " ИМЯ ");
    EXPECT_EQ(Cp1251ToUtf8(t.session.vars.Value(0)), "ЗНАЧЕНИЕ");
    EXPECT_EQ(Rows(t), std::vector<std::string>{std::string("PI=") + pi});
    EXPECT_EQ(FindVar(t.session, Utf8ToCp1251(" ИМЯ ")), -1);  // the header is no variable
  }
}

TEST(VariableTable, CutBackKeepsPiAsTheProgramLeftIt) {
  ExpressionSession t;
  // Setting "pi" changes the PI row, since names are upper-cased; Truncate with no argument cuts
  // back to PI and keeps the value the program gave it.
  SetVar(t.session, "pi", "3");
  SetVar(t.session, "X", "1");
  t.session.vars.Truncate();
  EXPECT_EQ(Rows(t), std::vector<std::string>{"PI=3"});
  EXPECT_EQ(FindVar(t.session, "X"), -1);
  SetVar(t.session, "Y", "2");
  EXPECT_EQ(Rows(t), (std::vector<std::string>{"PI=3", "Y=2"}));
}

TEST(SetVar, NamesAreTrimmedAndRaisedSubscriptsEvaluated) {
  ExpressionSession t;
  // Names are trimmed and upper-cased, Cyrillic included, while values are stored untrimmed; "A
  // [1]" keeps its space and is a different name from "A[1]".
  SetVar(t.session, "  x\t", "1");
  SetVar(t.session, "X", "2");
  SetVar(t.session, Utf8ToCp1251("ёж"), "3");
  SetVar(t.session, "A [1]", "blank");
  SetVar(t.session, "A[1]", "plain");
  SetVar(t.session, "I", "3");
  // Subscript expressions are evaluated before storing, so with I = 3 "a[i+1]" becomes "A[4]";
  // "A[02]" keeps its text and is a separate row from "A[2]".
  SetVar(t.session, "a[i+1]", "four");
  SetVar(t.session, "B[1+1:3]", "pair");
  SetVar(t.session, "A[02]", "zero two");
  SetVar(t.session, "A[I-1]", "two");
  SetVar(t.session, "x", "  kept as it is ");
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"X=  kept as it is ", "ЁЖ=3", "A [1]=blank", "A[1]=plain", "I=3",
                                                  "A[4]=four", "B[2:3]=pair", "A[02]=zero two", "A[2]=two"}));
  // FindVar trims and upper-cases but evaluates nothing, so a subscript with a space inside is not
  // found; row 2 is X because rows 0 and 1 are the header and PI.
  EXPECT_EQ(FindVar(t.session, " x "), 2);
  EXPECT_EQ(FindVar(t.session, Utf8ToCp1251("Ёж")), 3);
  EXPECT_EQ(FindVar(t.session, "A [1]"), 4);
  EXPECT_EQ(FindVar(t.session, "A[1]"), 5);
  EXPECT_EQ(FindVar(t.session, "A[ 1]"), -1);  // FindVar evaluates nothing
  EXPECT_EQ(FindVar(t.session, "Y"), -1);
  EXPECT_EQ(t.Reports(), std::vector<std::string>{});
}

// A name that trims to nothing (an assignment without a name) gets a row of its own, and the
// next new variable takes that row over.
TEST(SetVar, NewVariableTakesTheRowOfAnEmptyName) {
  ExpressionSession t;
  SetVar(t.session, "X", "1");
  // Both names trim to nothing and share one row, so the second value, 3, overwrites the first.
  SetVar(t.session, "  ", "2");
  SetVar(t.session, "", "3");
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"X=1", "=3"}));
  EXPECT_EQ(FindVar(t.session, ""), 3);
  // Y takes over the empty-name row (3), and Z is appended after it at row 4.
  SetVar(t.session, "Y", "4");
  SetVar(t.session, "Z", "5");
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"X=1", "Y=4", "Z=5"}));
  EXPECT_EQ(FindVar(t.session, ""), -1);
  EXPECT_EQ(FindVar(t.session, "Y"), 3);
  SetVar(t.session, "", "6");
  // The empty name is appended at row 5; Truncate(4) keeps only rows 0 to 3, so Z and the empty
  // row go and W lands at row 4.
  t.session.vars.Truncate(4);
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"X=1", "Y=4"}));
  SetVar(t.session, "W", "7");
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"X=1", "Y=4", "W=7"}));
}

TEST(SetVar, UnclosedSubscriptIsReportedAndStoredEmpty) {
  ExpressionSession t;
  // Each Reports() call here yields only the preceding SetVar's report; the report quotes the
  // upper-cased name, and the element is stored with an empty subscript.
  SetVar(t.session, "A[1", "v");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{"Не закрыта \"]\" в выражении:A[1"});
  SetVar(t.session, "b[", "w");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{"Не закрыта \"]\" в выражении:B["});
  SetVar(t.session, "C[Q]", "z");  // the subscript's own report
  EXPECT_EQ(t.Reports(), std::vector<std::string>{"Нет переменной:Q"});
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"A[]=v", "B[]=w", "C[]=z"}));
}

TEST(Dim, CreatesElementsInOrder) {
  struct Case {
    const char* operand;
    std::vector<std::string> rows;     // rows after PI and Q
    std::vector<std::string> reports;
  };
  // A size is cut to its integer part (2.9 gives 2), a size of 0 or less makes nothing and reports
  // nothing, two-dimensional arrays are made row by row, and a plain name makes one zero variable
  // even with a comma in it.
  const std::vector<Case> cases = {
      {"A[3]", {"A[1]=0", "A[2]=0", "A[3]=0"}, {}},
      {"A[2.9]", {"A[1]=0", "A[2]=0"}, {}},
      {"A[1+2]", {"A[1]=0", "A[2]=0", "A[3]=0"}, {}},
      {"a[1]", {"A[1]=0"}, {}},
      {"A[0]", {}, {}},
      {"A[-1]", {}, {}},
      {"A[Q]", {}, {"Размер массива не число:abc"}},
      {"A[2,5]", {}, {"Размер массива не число:2,5"}},
      {"B[2:3]", {"B[1:1]=0", "B[1:2]=0", "B[1:3]=0", "B[2:1]=0", "B[2:2]=0", "B[2:3]=0"}, {}},
      {"B[2:0]", {}, {}},
      {"B[0:3]", {}, {}},
      {"B[2:Q]", {}, {"Размер массива не число:2:abc"}},
      {"B[Q:2]", {}, {"Размер массива не число:abc:2"}},
      {"X", {"X=0"}, {}},
      {"X, Y", {"X, Y=0"}, {}},
      {"A[2", {}, {"Не закрыта \"]\" в выражении:A[2", "Размер массива не число:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operand);
    ExpressionSession t;
    // Q holds a non-number so a size that names Q fails; Q takes row 2, which is why Rows starts
    // at 3.
    SetVar(t.session, "Q", "abc");
    Dim(t.session, c.operand);
    EXPECT_EQ(Rows(t, 3), c.rows);
    EXPECT_EQ(t.Reports(), c.reports);
  }
}

TEST(Dim, SetsExistingElementsBackToZeroInPlace) {
  ExpressionSession t;
  SetVar(t.session, "A[2]", "x");
  SetVar(t.session, "Z", "z");
  Dim(t.session, "A[3]");
  // The existing A[2] is set to 0 in its own row, and only the missing elements are appended after
  // Z, in index order.
  EXPECT_EQ(Rows(t, 2), (std::vector<std::string>{"A[2]=0", "Z=z", "A[1]=0", "A[3]=0"}));
}

// A large array is made in time proportional to its size (timed in bench/); here only the
// rows are checked.
TEST(Dim, LargeArray) {
  ExpressionSession t;
  Dim(t.session, "A[100000]");
  // The two starting rows plus one row per element.
  ASSERT_EQ(t.session.vars.RowCount(), 2u + 100000u);
  EXPECT_EQ(t.session.vars.Name(2), "A[1]");
  EXPECT_EQ(t.session.vars.Name(100001), "A[100000]");
  // A[1] sits at row 2, so element 54321 is at row 2 + 54320; the lower-case name is found too.
  EXPECT_EQ(FindVar(t.session, "a[54321]"), 2 + 54320);
}

TEST(DecimalMarks, AssignedTextsKeepTheirMarkComputedOnesUseTheSystems) {
  struct Case {
    char separator;
    const char* expression;
    const char* value;
  };
  // Assigned literals keep the mark they were written with, and arithmetic results use the system
  // mark; the comparisons match IsNumber, since under "," both texts are numbers and compare
  // equal, while under "." "1,5" is not a number and the texts differ.
  const Case cases[] = {
      {',', "1.5", "1.5"},        {',', "1.5 + 0", "1,5"},      {',', "1,5 + 0", "1,5"},
      {',', "\"1,5\" = \"1.5\"", "TRUE"}, {',', "1.5 < 1,6", "TRUE"}, {'.', "1.5 + 0", "1.5"},
      {'.', "1,5 + 0", "1.5"},    {'.', "\"1,5\" = \"1.5\"", "FALSE"}, {'.', "1,5 * 2", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("separator ") + c.separator + ": " + c.expression);
    ExpressionSession t(c.separator);
    EXPECT_EQ(t.Eval(c.expression), c.value);
    EXPECT_EQ(t.Reports(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tavi
