// Small operations on value texts (single-byte Windows-1251 strings).
#pragma once

#include <string>
#include <string_view>

namespace tavi {

// Removes characters with codes 0..32 from both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);

// Raises only the Latin letters a..z.
std::string UpperLatin(std::string_view text);

// Raises a..z and Cyrillic а..я (the rule lines are prepared with); ё stays.
char UpperLineChar(char c);

// Locale-aware upper case of the code page: Latin, Cyrillic (ё included) and the other
// Cyrillic letters of Windows-1251.
char UpperChar(char c);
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
