// The remembered scan of expressions against the scan that reads the text each time: random
// expressions made of every kind of piece the scan knows (names, subscripts, literals,
// operators, functions, brackets, stray characters) must give the same value and the same
// reports, in the same order, on the first pass and on later ones. Also: remembered rows
// after the table is cut back, and whole numbers carried as numbers near their limit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "expressions/evaluator.h"
#include "expressions/numbers.h"
#include "expressions/variable_table.h"
#include "tests/unit/expression_support.h"

namespace tavi {
namespace {

using test::ExpressionSession;

// Pieces in UTF-8. No clock or random values: the two sessions must see the same world.
const std::vector<std::string> kPieces = {
    "X", "Y", "x", "xy", "E", "N", "M", "S", "T", "D", "A", "A1", "ZZ", "Ф", "TRUE", "FALSE", "VER", "INKEY",
    "0", "1", "2", "12", "007", "3.5", "1,5", ".5", "999999999999999", "100000000000000", "1E3", "E5",
    "\"ab\"", "\"\"", "\"5\"", "\"a b\"", "\"",
    "+", "-", "*", "/", "^", ":", ";", "@", "#", "~", "&", "?", "=", "<", ">", "<>", "<=", ">=",
    "(", ")", " ", " ", "[", "]", "A[", "A[1]", "A[I]", "A[I+1]", "B[X:Y]",
    "SIN", "INT", "LEN", "MID", "NOT", "CHR", "ORD", "ABS", "LEFT", "sin", "int(",
    "$", "!", "\t",
};

void Prepare(ExpressionSession& t) {
  t.Set("X", "5");
  t.Set("Y", "-7");
  t.Set("XY", "abc");
  t.Set("E", "");  // empty: a "-" after it is a negation
  t.Set("N", "999999999999999");
  t.Set("M", "-999999999999999");
  t.Set("S", "2.5");
  t.Set("T", " 12 ");
  t.Set("D", "1E4000");
  t.Set("A", "abc");
  t.Set("A1", "q");
  t.Set("I", "1");
  t.Set("A[1]", "10");
  t.Set("A[2]", "0");
  t.Set("A[6]", "-0");
  t.Set("B[5:-7]", "x");
  t.Set("Ф", "3");
}

std::string RandomExpression(std::mt19937& random) {
  std::uniform_int_distribution<size_t> length(1, 14);
  std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
  std::string text;
  for (size_t k = length(random); k > 0; --k) text += kPieces[piece(random)];
  return text;
}

struct Outcome {
  std::string value;
  std::vector<std::string> reports;
  bool operator==(const Outcome&) const = default;
};

Outcome EvaluateIn(ExpressionSession& t, const std::string& expression) {
  Outcome outcome;
  outcome.value = t.Eval(expression);
  outcome.reports = t.Reports();
  return outcome;
}

// Evaluates `expression` `passes` times in both sessions: the remembered plan must give the
// scan's value and reports each time (the first pass makes the plan, later ones replay it).
void ExpectAsScanned(ExpressionSession& remembered, ExpressionSession& scanned, const std::string& expression,
                     int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    const Outcome expected = EvaluateIn(scanned, expression);
    const Outcome got = EvaluateIn(remembered, expression);
    ASSERT_EQ(got.value, expected.value) << "pass " << pass;
    ASSERT_EQ(got.reports, expected.reports) << "pass " << pass;
  }
}

void CompareOnRandomExpressions(char separator, unsigned seed) {
  ExpressionSession remembered(separator);
  ExpressionSession scanned(separator);
  scanned.session.cachesEnabled = false;
  Prepare(remembered);
  Prepare(scanned);
  std::mt19937 random(seed);
  for (int k = 0; k < 6000; ++k) {
    const std::string expression = RandomExpression(random);
    SCOPED_TRACE(expression);
    ASSERT_NO_FATAL_FAILURE(ExpectAsScanned(remembered, scanned, expression, 2));
  }
}

TEST(ExpressionPlan, RandomExpressionsAsTheScanGivesThem) { CompareOnRandomExpressions('.', 20261215); }

TEST(ExpressionPlan, RandomExpressionsWithCommaSeparator) { CompareOnRandomExpressions(',', 7); }

// LEFT, RIGHT and MID read a joined variable's text in its row instead of a copy: every form
// of their argument must give what the scan gives, with the same reports, pass after pass.
TEST(ExpressionPlan, SplitFunctionsOnAJoinedVariableGiveWhatTheScanGives) {
  ExpressionSession remembered;
  ExpressionSession scanned;
  scanned.session.cachesEnabled = false;
  for (ExpressionSession* t : {&remembered, &scanned}) {
    t->Set("L", "ABCDEFGHIJ");
    t->Set("C", "ab:2:x");  // a colon of its own comes first in the joined argument
    t->Set("W", "12345");   // held as a whole number
    t->Set("K", "3");
    t->Set("E", "");
    t->Set("A[1]", "2");
  }
  const std::vector<std::string> expressions = {
      "LEFT(L:3)", "RIGHT(L:K)", "MID(L:K)", "MID(L:K:2)", "MID(L:2:K)", "MID(L:K:2:9)", "LEFT(C:2)", "MID(C:K)",
      "RIGHT(C:1)", "LEFT(L;K)", "LEFT(L;:2)", "LEFT(L:K+1)", "LEFT(L:K*2)", "LEFT(L:Q)", "LEFT(L:INKEY)",
      "LEFT(L:A[1])", "LEFT(W:2)", "LEN(LEFT(L:K))", "LEFT(L:K)+1", "LEFT(L:K):L", "MID(L:K)=\"C\"", "LEFT(L)",
      "LEFT(L:)", "MID(L:K:)", "LEFT(E:1)", "LEFT(L:\"2\")", "LEFT(LEFT(L:5):2)", "MID(L:LEN(L):1)",
      "LEFT(L:-1)", "RIGHT(L:99)", "MID(L:0)", "left(l:k)", "LEFT (L : K)", "LEFT(L:K", "LEFT(L:K))",
      "NOT LEFT(L:1)", "LEFT(L:K)LEFT(L:1)", "LEFT(L:\"x\":1)", "MID(L:MID(L:K))", "LEFT(Z[1]:K)"};
  for (const std::string& expression : expressions) {
    SCOPED_TRACE(expression);
    ASSERT_NO_FATAL_FAILURE(ExpectAsScanned(remembered, scanned, expression, 2));
  }
  remembered.Check({{"MID(L:K)", "C"}, {"LEFT(L:K)", "ABC"}, {"RIGHT(L:K)", "HIJ"}, {"MID(L:K:2)", "CD"}});
}

// A key handler that changes the variable while the argument reads INKEY: the join holds the
// text from before, as the scan's copy does.
TEST(ExpressionPlan, SplitFunctionsKeepTheTextFromBeforeAKeyHandler) {
  ExpressionSession t;
  t.Set("L", "ABCDEFGHIJ");
  t.host.onPump = [&] {
    t.Set("L", "ZZZZZZZZZZ");
    t.session.keyBuffer = "3";
  };
  for (int pass = 0; pass < 2; ++pass) {
    t.Set("L", "ABCDEFGHIJ");
    EXPECT_EQ(t.Eval("LEFT(L:INKEY)"), "ABC") << "pass " << pass;
    EXPECT_EQ(t.Eval("L"), "ZZZZZZZZZZ");
  }
}

// Elements are found by number, from where the last one was found; the row found must always
// be the one of that name, whatever the order of the rows and after the table is cut back.
TEST(ExpressionPlan, ElementsFoundByNumberAreTheRowsOfTheirNames) {
  ExpressionSession remembered;
  ExpressionSession scanned;
  scanned.session.cachesEnabled = false;
  const auto fill = [](ExpressionSession& t, bool reversed) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"A[3]", "c"}, {"X", "1"}, {"A[1]", "a"}, {"A[2]", "b"}, {"A[-1]", "m"}, {"A[05]", "z"},
        {"AB[1]", "ab"}, {"A[1][2]", "d"}, {"A[1.5]", "h"}, {"A[4]", "e"}};
    if (reversed)
      for (auto row = rows.rbegin(); row != rows.rend(); ++row) t.Set(row->first, row->second);
    else
      for (const auto& [name, value] : rows) t.Set(name, value);
  };
  fill(remembered, false);
  fill(scanned, false);
  const std::vector<std::string> expressions = {
      "A[1]", "A[2]", "A[3]", "A[4]", "A[5]", "A[-1]", "A[0]", "A[I]", "A[I+1]", "A[I+2]", "A[I-2]", "A[ I ]",
      "a[I]", "A[I]B", "AB[I]", "A[I][I+1]", "A[I/2*3]", "A[I]:A[I+1]", "LEFT(A[I]:1)", "A[I]=A[I+1]", "A[X+I]"};
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 2) {  // cut back and made again in the other order
      for (ExpressionSession* t : {&remembered, &scanned}) {
        t->session.vars.Truncate();
        fill(*t, true);
      }
    }
    for (const char* i : {"1", "2", "3", "1"}) {
      remembered.Set("I", i);
      scanned.Set("I", i);
      for (const std::string& expression : expressions) {
        SCOPED_TRACE(expression + " with I = " + i + ", round " + std::to_string(pass));
        ASSERT_NO_FATAL_FAILURE(ExpectAsScanned(remembered, scanned, expression, 1));
      }
    }
  }
  remembered.Set("I", "2");
  remembered.Check({{"A[I]", "b"}, {"A[I+1]", "c"}, {"A[I-3]", "m"}, {"A[I+2]", "e"}});
}

TEST(ExpressionPlan, RememberedRowsFollowTheTable) {
  ExpressionSession t;
  t.Set("Q", "1");
  t.Set("R", "2");
  EXPECT_EQ(t.Eval("Q*10+R"), "12");
  // Cut back and made anew in the other order: the rows the plan remembered now hold other names.
  t.session.vars.Truncate();
  t.Set("R", "3");
  t.Set("Q", "4");
  EXPECT_EQ(t.Eval("Q*10+R"), "43");
  // A name missing on the first pass is found once it exists.
  EXPECT_EQ(t.Eval("W+1"), "1");
  EXPECT_EQ(t.Reports(), (std::vector<std::string>{"Нет переменной:W", "Это не число:"}));
  t.Set("W", "5");
  EXPECT_EQ(t.Eval("W+1"), "6");
  EXPECT_TRUE(t.Reports().empty());
  // A value changed in place is read afresh.
  t.session.vars.SetValue(static_cast<size_t>(t.session.vars.Find("W")), "2.5");
  EXPECT_EQ(t.Eval("W+1"), "3.5");
}

TEST(ExpressionPlan, NumbersCarriedAsTheirTextsReadBack) {
  ExpressionSession t;
  t.Set("X", "7");
  t.Set("H", "2.5");
  t.Check({
      // Each step reads the 15-digit text of the one before, not the exact quotient.
      {"7/3*3", "6.99999999999999"},
      {"X/3*3", "6.99999999999999"},
      {"INT(X/3*3)", "6"},
      {"X/3*3=7", "FALSE"},
      {"X/3*3<7", "TRUE"},
      {"ABS(0-X/3)*3", "6.99999999999999"},
      {"1/3+1/3+1/3", "0.999999999999999"},
      {"X/2*2", "7"},
      {"H*2", "5"},
      {"-X+1", "-6"},
      {"X/0+1", "8", {"На ноль делить нельзя:X/0+1"}},
      {"X^2-1", "48"},
  });
  t.Check({
      {"999999999999999+1", "1E15"},
      {"999999999999999+0", "999999999999999"},
      {"-999999999999999-1", "-1E15"},
      {"0*-1", "0"},
      {"(0*-1)=0", "TRUE"},
      {"7/2", "3.5"},
      {"6/2*3", "9"},
      {"2^10+1", "1025"},
      {"10-3=7", "TRUE"},
      {"10-3<7", "FALSE"},
      {"10-3>=7", "TRUE"},
      {"10-3<>\"7\"", "FALSE"},
      {"(1+1);(2+2)", "24"},
      {"LEN(10*10)", "3"},
  });
}

TEST(VariableTable, WholeNumbersAndTheirTexts) {
  VariableTable vars("3.14");
  const size_t row = vars.Set("V", "0");
  struct Text {
    const char* text;
    bool whole;
    long long number;
  };
  for (const Text& c : std::vector<Text>{{"0", true, 0},
                                         {"-12", true, -12},
                                         {"999999999999999", true, 999999999999999},
                                         {"1000000000000000", false, 0},
                                         {"-0", false, 0},
                                         {"007", false, 0},
                                         {" 5", false, 0},
                                         {"5 ", false, 0},
                                         {"+5", false, 0},
                                         {"1.0", false, 0},
                                         {"", false, 0},
                                         {"-", false, 0}}) {
    SCOPED_TRACE(c.text);
    vars.SetValue(row, c.text);
    long long number = 0;
    EXPECT_EQ(vars.Whole(row, number), c.whole);
    if (c.whole) {
      EXPECT_EQ(number, c.number);
    }
    EXPECT_EQ(vars.Value(row), c.text);
  }
  const uint64_t version = vars.Version();
  vars.SetWhole(row, -42);
  EXPECT_GT(vars.Version(), version);
  EXPECT_EQ(vars.Value(row), "-42");
  vars.SetValue(row, "x");
  long long number = 0;
  EXPECT_FALSE(vars.Whole(row, number));
}

}  // namespace
}  // namespace tavi
