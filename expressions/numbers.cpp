// Number syntax and the 15-digit general format.
#include "expressions/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tavi {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr Number kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                                   1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

// The common case of ParseNumber, without building a text for from_chars: blanks, a sign, at
// most 18 digits with an optional fraction, blanks. The digits make a whole number below
// 2^63 and the power of ten is exact, so the one division rounds as from_chars does. False
// when the text has another form (the general reading then decides).
bool ParseShortDecimal(std::string_view text, char separator, Number& value) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t digits = 0;
  int count = 0;
  int fraction = 0;
  for (; i < n && IsDigit(text[i]); ++i, ++count) {
    if (count == 18) return false;
    digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (i < n && text[i] == separator) {
    for (++i; i < n && IsDigit(text[i]); ++i, ++count, ++fraction) {
      if (count == 18) return false;
      digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
    }
  }
  if (count == 0) return false;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  const Number parsed = static_cast<Number>(digits) / kPowersOfTen[fraction];
  value = negative ? -parsed : parsed;
  return true;
}

// m / 10^k in fixed notation: the whole part, then the decimals without trailing zeros.
std::string FewDecimalsText(long long scaled, int k, char separator) {
  const auto power = static_cast<unsigned long long>(kPowersOfTen[k]);
  const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                  : static_cast<unsigned long long>(scaled);
  std::string out = scaled < 0 ? "-" : "";
  out += std::to_string(magnitude / power);
  std::string decimals = std::to_string(magnitude % power + power).substr(1);  // k digits, leading zeros kept
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) {
    out += separator;
    out += decimals;
  }
  return out;
}

}  // namespace

bool ParseNumber(std::string_view text, char separator, Number& value) {
  if (ParseShortDecimal(text, separator, value)) return true;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Rebuilt in the form from_chars reads: digits "." digits "e" sign digits.
  std::string plain;
  const size_t intStart = i;
  while (i < n && IsDigit(text[i])) plain += text[i++];
  const bool hasInt = i > intStart;
  bool hasSeparator = false;
  if (i < n && text[i] == separator) {
    hasSeparator = true;
    ++i;
    plain += '.';
    while (i < n && IsDigit(text[i])) plain += text[i++];
  }
  if (!hasInt && !hasSeparator) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    std::string exponent = "e";
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    const size_t expStart = i;
    while (i < n && IsDigit(text[i])) exponent += text[i++];
    if (i == expStart) exponent += '0';  // "1E" reads as 1
    plain += exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  if (!hasInt) plain = "0" + plain;  // ".5", and a lone decimal mark (".", ".E5") reads as 0

  Number parsed = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (error == std::errc::result_out_of_range) {
    // Below the smallest extended value the number is 0; above the largest it is no number.
    const size_t e = plain.find('e');
    bool tiny = false;
    if (e != std::string::npos) {
      tiny = plain[e + 1] == '-';
    }
    if (!tiny) return false;
    parsed = 0;
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

std::string WithSeparator(std::string_view text, const DecimalMarks& marks) {
  std::string result(text);
  if (const size_t at = result.find(marks.alternative); at != std::string::npos) result[at] = marks.separator;
  return result;
}

bool IsNumber(std::string_view text, const DecimalMarks& marks) {
  Number ignored = 0;
  // With "." as the separator, or without a ".", the text is read as it stands.
  if (marks.separator == '.' || text.find('.') == std::string_view::npos)
    return ParseNumber(text, marks.separator, ignored);
  std::string copy(text);
  if (const size_t at = copy.find('.'); at != std::string::npos) copy[at] = marks.separator;
  return ParseNumber(copy, marks.separator, ignored);
}

bool FewDecimals(Number value, long long& scaled, int& decimals) {
  // When value × 10^k comes out whole (m, below 10^15), value lies within 2^-63 of m / 10^k
  // relatively, so its 18-digit expansion is the digits of m and zeros. From 0.0001 on the
  // general format writes it without an exponent.
  const Number magnitude = std::fabs(value);
  if (magnitude >= 1e11L || magnitude < 1e-4L) return false;
  for (int k = 1; k <= 8 && magnitude * kPowersOfTen[k] < 1e15L; ++k) {
    if (SmallWhole(value * kPowersOfTen[k], scaled)) {
      decimals = k;
      return true;
    }
  }
  return false;
}

Number FewDecimalsValue(long long scaled, int decimals) {
  // As ParseNumber reads the text: the digits over the power of ten, then the sign.
  const Number magnitude = static_cast<Number>(scaled < 0 ? -scaled : scaled) / kPowersOfTen[decimals];
  return scaled < 0 ? -magnitude : magnitude;
}

std::optional<long long> CanonicalWhole(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const size_t digits = text.size() - (negative ? 1 : 0);
  if (digits == 0 || digits > 15) return std::nullopt;
  if (text[negative ? 1 : 0] == '0' && (digits > 1 || negative)) return std::nullopt;
  long long number = 0;
  for (size_t k = negative ? 1 : 0; k < text.size(); ++k) {
    if (!IsDigit(text[k])) return std::nullopt;
    number = number * 10 + (text[k] - '0');
  }
  return negative ? -number : number;
}

std::string NumberText(Number value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // A whole number of at most 15 digits is its own 15-digit rounding.
  if (long long whole = 0; SmallWhole(value, whole)) return std::to_string(whole);
  long long scaled = 0;
  int decimals = 0;
  if (FewDecimals(value, scaled, decimals)) return FewDecimalsText(scaled, decimals, separator);

  // 18 significant digits: d.ddddddddddddddddde±X
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", value);
  const std::string_view expansion(buffer);
  const bool negative = expansion[0] == '-';
  const size_t first = negative ? 1 : 0;
  std::string digits;
  digits += expansion[first];
  size_t k = first + 2;  // past "d."
  while (k < expansion.size() && IsDigit(expansion[k])) digits += expansion[k++];
  int exponent10 = std::atoi(buffer + k + 1);  // past 'e'

  // Round to 15 significant digits, up in magnitude when the 16th digit is 5 or more.
  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    int at = 14;
    while (at >= 0 && digits[static_cast<size_t>(at)] == '9') digits[static_cast<size_t>(at--)] = '0';
    if (at >= 0) {
      ++digits[static_cast<size_t>(at)];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent10;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int D = exponent10 + 1;  // value = 0.d1d2… × 10^D
  std::string out = negative ? "-" : "";
  if (D >= -3 && D <= 15) {
    if (D <= 0) {
      out += '0';
      out += separator;
      out.append(static_cast<size_t>(-D), '0');
      out += digits;
    } else {
      const auto whole = static_cast<size_t>(D);
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole);
        out += separator;
        out += digits.substr(whole);
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(D - 1);
  }
  return out;
}

}  // namespace tavi
