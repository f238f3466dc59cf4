// The short ways through ParseNumber and NumberText (plain decimals, whole numbers) must give
// exactly what the general ways give: compared with the C library on many random texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "expressions/numbers.h"

namespace tavi {
namespace {

// A decimal text of `digits` digits (some before, some after the mark), maybe signed.
std::string RandomDecimal(std::mt19937_64& random, int digits, char separator) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> split(0, digits);
  const int before = split(random);
  std::string text = random() % 3 == 0 ? "-" : "";
  for (int k = 0; k < before; ++k) text += static_cast<char>('0' + digit(random));
  if (before < digits) {
    text += separator;
    for (int k = before; k < digits; ++k) text += static_cast<char>('0' + digit(random));
  }
  return text;
}

TEST(NumberFastPaths, DecimalsReadAsTheCLibraryReadsThem) {
  std::mt19937_64 random(20261215);
  for (const char separator : {'.', ','}) {
    for (int k = 0; k < 20000; ++k) {
      const int digits = 1 + static_cast<int>(random() % 20);  // also past the 18 of the short way
      const std::string text = RandomDecimal(random, digits, separator);
      std::string cText = text;
      for (char& c : cText)
        if (c == separator) c = '.';
      if (cText == "-" || cText == "-." || cText == ".") continue;
      Number value = 0;
      ASSERT_TRUE(ParseNumber("  " + text + " ", separator, value)) << text;
      const Number expected = std::strtold(cText.c_str(), nullptr);
      ASSERT_EQ(value, expected) << text;
      ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;  // "-0" stays negative zero
    }
  }
}

TEST(NumberFastPaths, TextsThatAreNoNumbersStayNoNumbers) {
  for (const char* text : {"", " ", "-", "+", "1.2.3", "1 2", "12a", "1,5", "--1", "0x10", "$1", "1e", "."}) {
    SCOPED_TRACE(text);
    Number value = 42;
    const bool read = ParseNumber(text, '.', value);
    // "1e" reads as 1 (an exponent letter without digits) and a lone mark as 0; every other
    // text is no number.
    EXPECT_EQ(read, std::string(text) == "1e" || std::string(text) == ".");
    if (!read) {
      EXPECT_EQ(value, 42);
    }
  }
}

TEST(NumberFastPaths, WholeNumbersAreWrittenWithAllTheirDigits) {
  std::mt19937_64 random(151226);
  for (int k = 0; k < 20000; ++k) {
    const int digits = 1 + static_cast<int>(random() % 15);
    long long magnitude = 1;
    for (int d = 1; d < digits; ++d) magnitude *= 10;
    const long long whole = static_cast<long long>(random() % static_cast<unsigned long long>(magnitude * 9)) + magnitude;
    const long long signedWhole = random() % 2 ? -whole : whole;
    ASSERT_EQ(NumberText(static_cast<Number>(signedWhole), '.'), std::to_string(signedWhole));
  }
  // Where the short way ends: 15 digits are written out, 10^15 is E notation.
  EXPECT_EQ(NumberText(999999999999999.0L, '.'), "999999999999999");
  EXPECT_EQ(NumberText(-999999999999999.0L, ','), "-999999999999999");
  EXPECT_EQ(NumberText(1e15L, '.'), "1E15");
  EXPECT_EQ(NumberText(-0.0L, '.'), "0");
  EXPECT_EQ(NumberText(2.5L, ','), "2,5");
}

// The general format for a number of at most 15 significant digits (no rounding tie is
// possible then): the C library's %.15Lg, with "E" and the exponent as the language writes them.
std::string GeneralFormat(Number value, char separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  std::string text = buffer;
  if (const size_t e = text.find('e'); e != std::string::npos)
    text = text.substr(0, e) + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

TEST(NumberFastPaths, FewDecimalsAreWrittenAsTheGeneralFormatWritesThem) {
  std::mt19937_64 random(7);
  const Number powers[] = {1, 10, 100, 1000, 10000, 100000, 1e6L, 1e7L, 1e8L, 1e9L};
  // Up to 7 digits over 10^0 … 10^(places - 1).
  const auto decimal = [&](unsigned places) {
    const long long digits = static_cast<long long>(random() % 10000000ULL);
    const Number value = static_cast<Number>(digits) / powers[random() % places];
    return random() % 2 ? -value : value;
  };
  for (int k = 0; k < 20000; ++k) {
    // A decimal as read, and sums and products as computed: near m / 10^k, not always on it;
    // all of at most 15 significant digits.
    const Number a = decimal(10);
    const Number b = decimal(6) / 1000;
    for (const Number value : {a, a + b, a - b, b * 3, a / 8}) {
      if (std::fabs(value) >= 1e11L || std::fabs(value) < 1e-4L) continue;
      ASSERT_EQ(NumberText(value, ','), GeneralFormat(value, ',')) << static_cast<double>(value);
    }
  }
  EXPECT_EQ(NumberText(0.1L + 0.2L, '.'), "0.3");
  EXPECT_EQ(NumberText(0.0001L, '.'), "0.0001");
  EXPECT_EQ(NumberText(-0.25L, '.'), "-0.25");
  EXPECT_EQ(NumberText(1.0L / 3, '.'), "0.333333333333333");
  EXPECT_EQ(NumberText(1.0L / 4000, '.'), "0.00025");
  EXPECT_EQ(NumberText(0.00001L, '.'), "1E-5");
  EXPECT_EQ(NumberText(1234567.12345678L, '.'), "1234567.12345678");
  EXPECT_EQ(NumberText(12345678.12345678L, '.'), "12345678.1234568");
}

// SmallWhole and Truncated read the number's bits; the library's trunc is the reference.
TEST(NumberFastPaths, WholeTestsAndTruncationAgreeWithTheLibrary) {
  std::vector<Number> values = {0.0L, -0.0L, 0.5L, -0.5L, 1, -1, 0.999999999999999999L, 1.5L, -2.5L,
                                123456.75L, 562949953421312.0L /* 2^49 */, 562949953421312.5L,
                                999999999999999.0L, -999999999999999.0L, 1e15L, -1e15L, 1e15L + 1,
                                1125899906842624.0L /* 2^50 */, 9223372036854775808.0L /* 2^63 */,
                                9223372036854775807.5L, 1e300L, -1e300L, LDBL_TRUE_MIN, -LDBL_MIN,
                                std::numeric_limits<Number>::infinity(), -std::numeric_limits<Number>::infinity()};
  std::mt19937_64 random(151226);
  for (int k = 0; k < 20000; ++k) {
    const auto whole = static_cast<long long>(random() % 2'000'000'000'000'000ULL) - 1'000'000'000'000'000LL;
    values.push_back(static_cast<Number>(whole));
    values.push_back(static_cast<Number>(whole) / static_cast<Number>(1 + random() % 100000));
    values.push_back(std::ldexp(static_cast<Number>(random()), static_cast<int>(random() % 140) - 100));
  }
  for (const Number value : values) {
    SCOPED_TRACE(static_cast<double>(value));
    const Number truncated = Truncated(value);
    ASSERT_EQ(truncated, std::trunc(value));
    ASSERT_EQ(std::signbit(truncated), std::signbit(std::trunc(value)));
    long long whole = 42;
    const bool expected = std::fabs(value) < 1e15L && value == std::trunc(value);
    ASSERT_EQ(SmallWhole(value, whole), expected);
    if (expected) {
      ASSERT_EQ(static_cast<Number>(whole), value);
    }
  }
  Number nan = std::numeric_limits<Number>::quiet_NaN();
  long long whole = 0;
  EXPECT_FALSE(SmallWhole(nan, whole));
  EXPECT_TRUE(std::isnan(Truncated(nan)));
}

}  // namespace
}  // namespace tavi
