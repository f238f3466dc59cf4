// Numbers as text: the one number syntax, the number test and the one number format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavi {

using Number = long double;  // 80-bit extended on x86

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
