// Numbers as text: the one number syntax, the number test and the one number format.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tavi {

using Number = long double;  // 80-bit extended on x86

// Whole-number tests and truncation read from the number's bits. The floating-point unit
// would truncate only after switching its rounding mode, and switching it often, as a loop
// of INT and whole-number tests does, stalls it.
#if LDBL_MANT_DIG == 64
namespace detail {
// An x87 extended number: a 64-bit significand with its integer bit, then the sign and a
// 15-bit exponent biased by 16383.
struct ExtendedBits {
  uint64_t significand;
  uint16_t signExponent;
  int Exponent() const { return (signExponent & 0x7FFF) - 16383; }
  bool Negative() const { return (signExponent & 0x8000) != 0; }
};
inline ExtendedBits BitsOf(Number value) {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + sizeof bits.significand,
              sizeof bits.signExponent);
  return bits;
}
}  // namespace detail
#endif

// True, with the number, when `value` is a whole number below 10^15 in magnitude (-0 gives 0).
inline bool SmallWhole(Number value, long long& whole) {
#if LDBL_MANT_DIG == 64
  const detail::ExtendedBits bits = detail::BitsOf(value);
  if (bits.significand == 0) {
    whole = 0;
    return (bits.signExponent & 0x7FFF) == 0;  // a zero (with an exponent, no valid number)
  }
  const int exponent = bits.Exponent();
  // Below 1, or 2^50 and more (beyond 10^15), or not normalised: no such number.
  if (exponent < 0 || exponent > 49 || (bits.significand >> 63) == 0) return false;
  const int fraction = 63 - exponent;
  if ((bits.significand & ((uint64_t{1} << fraction) - 1)) != 0) return false;
  const auto magnitude = static_cast<long long>(bits.significand >> fraction);
  if (magnitude >= 1'000'000'000'000'000LL) return false;
  whole = bits.Negative() ? -magnitude : magnitude;
  return true;
#else
  if (!(std::fabs(value) < 1e15L) || value != std::trunc(value)) return false;
  whole = static_cast<long long>(value);
  return true;
#endif
}

// std::trunc.
inline Number Truncated(Number value) {
#if LDBL_MANT_DIG == 64
  detail::ExtendedBits bits = detail::BitsOf(value);
  const int exponent = bits.Exponent();
  if ((bits.signExponent & 0x7FFF) == 0x7FFF || exponent >= 63) return value;  // whole, infinite or NaN
  if (exponent < 0) return bits.Negative() ? -0.0L : 0.0L;
  bits.significand &= ~((uint64_t{1} << (63 - exponent)) - 1);
  Number result = value;
  std::memcpy(&result, &bits.significand, sizeof bits.significand);
  return result;
#else
  return std::trunc(value);
#endif
}

// The system decimal separator and the other mark (AltDecimalMark).
struct DecimalMarks {
  char separator = '.';
  char alternative = ',';

  static DecimalMarks For(char separator) { return {separator, separator == '.' ? ',' : '.'}; }
};

// The number syntax with `separator` as the only decimal mark: blanks, optional sign,
// digits with an optional fraction, optional exponent, blanks. False when the text is not a
// number or lies outside the extended range.
bool ParseNumber(std::string_view text, char separator, Number& value);

// The number test: the first "." counts as the separator. Never reports.
bool IsNumber(std::string_view text, const DecimalMarks& marks);

// The text ToNumber reads: the first alternative mark replaced by the separator.
std::string WithSeparator(std::string_view text, const DecimalMarks& marks);

// The number of a text exactly as NumberText writes a whole number below 10^15 (and
// std::to_string too): an optional "-", then 1 to 15 digits without a leading zero ("0"
// alone, never "-0"). Such a text reads as its number whatever the decimal marks.
std::optional<long long> CanonicalWhole(std::string_view text);

// A number that NumberText writes in fixed notation with 1 to 8 decimals and at most 15
// digits: value = scaled / 10^decimals, the shortest such. False for any other number.
bool FewDecimals(Number value, long long& scaled, int& decimals);
// What ParseNumber reads from the text NumberText writes for such a number.
Number FewDecimalsValue(long long scaled, int decimals);

// General format, 15 significant digits, the system separator.
std::string NumberText(Number value, char separator);

}  // namespace tavi
