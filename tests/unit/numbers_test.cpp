// NumberText, ToNumber's syntax and IsNumber, with both decimal separators.
#include <gtest/gtest.h>

#include "expressions/numbers.h"

namespace tavi {
namespace {

struct TextCase {
  long double value;
  const char* text;  // with "." as separator
};

// Each case is checked with both separators: the "." text as written, then a copy with every "."
// turned into "," (so "1.5E-7" becomes "1,5E-7"), which shows only the mark changes.
// 9999999999999995 rounds up at fifteen digits and becomes "1E16".
TEST(NumberText, WritesFifteenSignificantDigits) {
  const TextCase cases[] = {
      {10.0L / 4, "2.5"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {0.1L + 0.2L, "0.3"},
      {123456789012345.0L, "123456789012345"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {0.0001L, "0.0001"},
      {0.00005L, "5E-5"},
      {1.5e-7L, "1.5E-7"},
      {-1180591620717411303424.0L, "-1.18059162071741E21"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {-2.5L, "-2.5"},
      {100.0L, "100"},
      {9999999999999995.0L, "1E16"},
      {0.99999999999999999L, "1"},
      {3.1415926535897932385L, "3.14159265358979"},
      {45296.789L, "45296.789"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText(c.value, '.'), c.text);
    std::string comma = c.text;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(NumberText(c.value, ','), comma);
  }
}

// When isNumber is false, value is never compared.
struct ParseCase {
  const char* text;
  bool isNumber;
  long double value;
};

// Overflow and underflow differ: "1E99999" is no number, while "1E-99999" reads as 0.
TEST(ParseNumber, AcceptsExactlyTheNumberSyntax) {
  const ParseCase cases[] = {
      {"12", true, 12},     {" -3.5 ", true, -3.5L}, {"+.5", true, 0.5L},  {"1E3", true, 1000},
      {"2e-4", true, 2e-4L}, {"1E", true, 1},        {".", true, 0},      {"5.", true, 5},
      {"", false, 0},       {"-", false, 0},        {"1 2", false, 0},   {"1.5.0", false, 0},
      {"1.5x", false, 0},   {"$10", false, 0},      {"0x1F", false, 0},  {"\t1", false, 0},
      {"1E99999", false, 0}, {"1E-99999", true, 0}, {"E5", false, 0},   {"+-1", false, 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The -12345 start makes any result that was not written fall apart from the expected value.
    long double value = -12345;
    EXPECT_EQ(ParseNumber(c.text, '.', value), c.isNumber);
    if (c.isNumber) {
      EXPECT_EQ(value, c.value);
    }
  }
}

// DecimalMarks::For gives each mark the other as its alternative.
TEST(IsNumber, FullStopAlwaysCountsCommaOnlyWhereItIsTheSeparator) {
  const DecimalMarks point = DecimalMarks::For('.');
  const DecimalMarks comma = DecimalMarks::For(',');
  EXPECT_EQ(point.alternative, ',');
  EXPECT_EQ(comma.alternative, '.');
  EXPECT_TRUE(IsNumber("1.5", point));
  EXPECT_FALSE(IsNumber("1,5", point));
  EXPECT_TRUE(IsNumber("1.5", comma));
  EXPECT_TRUE(IsNumber("1,5", comma));
  EXPECT_FALSE(IsNumber("abc", comma));
  // ToNumber's text: the first alternative mark becomes the separator.
  EXPECT_EQ(WithSeparator("1,5", point), "1.5");
  // Only the first alternative mark is replaced, so "1.5.5" under the comma marks becomes "1,5.5"
  // and keeps its second full stop.
  EXPECT_EQ(WithSeparator("1.5.5", comma), "1,5.5");
}

}  // namespace
}  // namespace tavi
