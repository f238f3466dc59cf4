// Evaluate: priorities, negation, comparisons, subscripts, literals, "^" and every report of
// the evaluator, each with its value and its reports in order.
#include <gtest/gtest.h>

#include <cmath>

#include "expressions/evaluator.h"
#include "tests/unit/expression_support.h"

namespace tavi {
namespace {

using test::Case;
using test::ExpressionSession;

const std::string kNotANumber = "Это не число:";

// The variables the tables read.
void Prepare(ExpressionSession& t) {
  t.Set("X", "5");
  t.Set("Y", "7");
  t.Set("XY", "9");
  t.Set("I", "1");
  t.Set("B", "2");
  t.Set("A", "abc");
  t.Set("A1", "q");
  t.Set("A[2]", "x");
  t.Set("HUGE", "1E4000");
}

TEST(Evaluate, PrioritiesAndNegation) {
  ExpressionSession t;
  Prepare(t);
  t.Check({
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"2^3^2", "64"},
      {"8/2/2", "2"},
      {"2*3^2", "18"},
      {"2*(3+4)^2", "98"},
      {"1+2*3-4/2", "5"},
      {"-2^2", "4"},
      {"-2*3", "-6"},
      {"2*-3", "-6"},
      {"2*(-3)", "-6"},
      {"2--3", "5"},
      {"+3", "3", {kNotANumber}},
      {"(2+3)*4-SIN(0)", "20"},
      {"SIN -1", "-1"},
      {"SIN(COS(0))", "0.841470984807897"},
      {"SIN COS 0", "1", {kNotANumber}},
      {"INT 2.5^2", "4"},
      {"NOT 1=1", "FALSE"},
      {"NOT (1=2)", "TRUE"},
      {"1<2 & 3<4", "TRUE"},
      {"1>2 ? 3<4", "TRUE"},
      {"1>2 ? 3>4", "FALSE"},
      {"X+1:Y+1", "6:8"},
      {"1:2;3", "1:23"},
      {"((((1))))+(((2)))", "3"},
  });
}

TEST(Evaluate, ComparisonsTextsAndNumbers) {
  ExpressionSession t;
  Prepare(t);
  t.Check({
      {"3=3.0", "TRUE"},
      {"3<>3.0", "FALSE"},
      {"3<>4", "TRUE"},
      {"10<9", "FALSE"},
      {"\"10A\"<\"9A\"", "TRUE"},
      {"\"a\"<\"ab\"", "TRUE"},
      {"\"a\"<\"B\"", "FALSE"},   // by character code, case-sensitive
      {"\"Я\">\"z\"", "TRUE"},    // code 223 above 122: bytes are unsigned
      {"\"abc\"=\"abc\"", "TRUE"},
      {"1<=1", "TRUE"},
      {"2>=3", "FALSE"},
      {"0=>1", "TRUE"},  // "=" then ">": ("0"="") > "1" compares FALSE with 1 as texts
      {"\"abc\"=\"ABC\"", "FALSE"},
      {"\"abc\"#\"ABC\"", "FALSE"},
      {"\"abc\"~\"ABC\"", "TRUE"},
      {"\" abc\"#\"ABC\"", "TRUE"},
      {"\" abc\"~\"ABC\"", "TRUE"},
      {"\"ёж\"#\"ЁЖ\"", "FALSE"},
      {"\"true\" & TRUE", "FALSE"},
      {"TRUE & TRUE", "TRUE"},
      {"\"B\"@\"abc\"", "2"},
      {"\"б\"@\"АБВ\"", "2"},
      {"\"\"@\"abc\"", "0"},
      {"\"z\"@\"abc\"", "0"},
      {"\"abc\"+1", "1", {kNotANumber + "abc"}},
      {"\"1,5\"+0", "1.5"},       // ToNumber reads the other mark
      {"\"1,5\"=\"1.5\"", "FALSE"},  // but it is no number for the comparison
  });
}

TEST(Evaluate, LiteralsNamesAndQuotes) {
  ExpressionSession t;
  Prepare(t);
  t.Check({
      {"007", "007"},
      {"007+0", "7"},
      {"  1.50  ", "1.50"},
      {"1 000", "1000"},
      {"X Y", "9"},
      {"x", "5"},
      {"A(1)", "q"},
      {"\"a\"\"b\"", "ab"},
      {"12\"ab\"", "12ab"},
      {"\"a+b\"", "a+b"},
      {"\"abc", "abc"},
      {"(1+2", "3"},
      {"1+2)", "3", {"Лишняя \")\" в выражении:1+2)"}},
      {"2X", "2", {"Неверна формула:2X"}},
      {"1E3", "13", {"Неверна формула:1E3"}},
      {"XX", "", {"Нет переменной:XX"}},
      {"XX+1", "1", {"Нет переменной:XX", kNotANumber}},
      {"5/0", "5", {"На ноль делить нельзя:5/0"}},
      {"5/A", "5", {kNotANumber + "abc", "На ноль делить нельзя:5/A"}},
      // The blank that replaced "=" of "<=" is part of the expression from then on.
      {"5/0<=1", "FALSE", {"На ноль делить нельзя:5/0< 1"}},
      {"HUGE*HUGE", "0", {"Ошибка вычисления:HUGE*HUGE"}},
  });
}

TEST(Evaluate, Subscripts) {
  ExpressionSession t;
  Prepare(t);
  t.Check({
      {"A[I+1]", "x"},
      {"a[b]", "x"},
      {"A[1+1]", "x"},
      {"A[2.0]", "", {"Нет переменной:A[2.0]"}},
      {"A[I+1]:A[B]", "x:x"},
      {"A[2]+A", "0", {kNotANumber + "x", kNotANumber + "abc"}},
      // The first "]" ends the subscript, so subscripts do not nest.
      {"A[A[1]]",
       "",
       {"Не закрыта \"]\" в выражении:A[1", "Нет переменной:A[]1", "Нет переменной:A[]]"}},
      {"A[I", "", {"Не закрыта \"]\" в выражении:A[I", "Нет переменной:A[]I"}},
      // A report after a subscript shows the expression with the subscript cut out.
      {"A[I+1]/0", "x", {"На ноль делить нельзя:A[/0"}},
  });
}

TEST(Evaluate, PowerOf) {
  ExpressionSession t;
  t.Check({
      {"(-8)^(1/3)", "0", {"-8^0.333333333333333"}},
      {"0^-1", "0"},
      {"0^0", "0", {"0^0"}},
      {"(-2)^3", "-8"},
      {"(-2)^2", "4"},
      {"2^-1", "0.5"},
      {"2^0.5", "1.4142135623731"},
      {"4^0.5", "2"},
      {"10^400", "1E400"},
      {"10^5000", "0", {"10^5000"}},
      {"5^0", "1"},
  });
}

// Forty pending operators are the most an expression holds; the 41st takes the place of the
// 40th, and the operand between them is lost.
TEST(Evaluate, FortyPendingOperators) {
  ExpressionSession t;
  const auto ones = [](int pluses) {
    std::string text = "1";
    for (int k = 0; k < pluses; ++k) text += "+1";
    return text;
  };
  EXPECT_EQ(t.Eval(ones(40)), "41");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{});
  const std::string tooMany = ones(41);
  EXPECT_EQ(t.Eval(tooMany), "41");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{"Слишком сложное выражение:" + tooMany});
  // Functions are pending operators too.
  std::string functions = "1";
  for (int k = 0; k < 20; ++k) functions += "+INT 1";
  EXPECT_EQ(t.Eval(functions), "21");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{});
  // The last INT gives way to "+", which then adds the empty left operand of that INT.
  EXPECT_EQ(t.Eval(functions + "+1"), "21");
  EXPECT_EQ(t.Reports(), (std::vector<std::string>{"Слишком сложное выражение:" + functions + "+1", kNotANumber}));
}

TEST(Evaluate, NumbersUseTheSystemSeparator) {
  ExpressionSession t(',');
  t.Check({
      {"1.5", "1.5"},
      {"1.5+0", "1,5"},
      {"1,5*2", "3"},
      {"10/4", "2,5"},
      {"\"1,5\"=\"1.5\"", "TRUE"},
      {"\"1,5\"<\"1.6\"", "TRUE"},
      {"2^0.5", "1,4142135623731"},
      {"(-8)^(1/3)", "0", {"-8^0,333333333333333"}},
  });
}

TEST(Evaluate, DoesNotCrashOnBrokenTexts) {
  ExpressionSession t;
  for (const char* text : {"", "(", ")", "[", "]", "\"", "-", "--", "^^", "A[", "[[]]", ")))(((", "<>=<", "!(", "a[]]"}) {
    SCOPED_TRACE(text);
    t.Eval(text);
  }
  EXPECT_EQ(t.Eval(""), "");
  EXPECT_EQ(t.Eval("-"), "0");
  t.Reports();
  EXPECT_EQ(t.Eval(std::string(300, '(') + "1" + std::string(300, ')')), "1");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavi
