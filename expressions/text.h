// Small operations on value texts (single-byte Windows-1251 strings).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavi {
namespace detail {

// The upper-case table of the code page (UpperChar), here so that the look-up is inlined.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 32);
  for (int c = 0xE0; c <= 0xFF; ++c) table[c] = static_cast<unsigned char>(c - 32);
  // Other Cyrillic letters of Windows-1251: lower -> upper.
  constexpr unsigned char pairs[][2] = {
      {0x90, 0x80}, {0x83, 0x81}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E},
      {0x9F, 0x8F}, {0xA2, 0xA1}, {0xBC, 0xA3}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA},
      {0xBF, 0xAF}, {0xB3, 0xB2}, {0xBE, 0xBD}};
  for (const auto& pair : pairs) table[pair[0]] = pair[1];
  return table;
}

inline constexpr auto kUpperTable = MakeUpperTable();

}  // namespace detail

// Removes characters with codes 0..32 from both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);

// Raises only the Latin letters a..z.
std::string UpperLatin(std::string_view text);

// Raises a..z and Cyrillic а..я (the rule lines are prepared with); ё stays.
char UpperLineChar(char c);

// Locale-aware upper case of the code page: Latin, Cyrillic (ё included) and the other
// Cyrillic letters of Windows-1251.
inline char UpperChar(char c) { return static_cast<char>(detail::kUpperTable[static_cast<unsigned char>(c)]); }
std::string UpperCase(std::string_view text);
// True when UpperCase(Trim(name)) would give the name unchanged and it is not empty: the
// form in which the variable table holds names, so a look-up needs no copy.
bool IsTableName(std::string_view name);

// Characters `from` (1-based) onward, at most `count` of them; empty past the end.
std::string Copy(std::string_view text, long long from, long long count);

// 1-based position of `what` in `text`, 0 if absent.
size_t Pos(std::string_view what, std::string_view text);

std::string IntText(long long value);

}  // namespace tavi
