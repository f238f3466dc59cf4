// Value-text helpers: trimming, upper case by the code page's rules, substrings.
#include "expressions/text.h"

#include <array>

namespace tavi {
namespace {

constexpr const auto& kUpper = detail::kUpperTable;

// Bytes are compared as unsigned, so Cyrillic letters (0x80 and up) are never counted as blanks;
// only codes 0 to 32 are trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string Trim(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string TrimLeft(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsTrimmed(text[first])) ++first;
  return std::string(text.substr(first));
}

std::string UpperLatin(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return result;
}

char UpperLineChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // 0xE0..0xFF are а..я, which map to А..Я by subtracting 32; ё (0xB8) lies outside both ranges
  // and stays.
  if ((byte >= 'a' && byte <= 'z') || byte >= 0xE0) return static_cast<char>(byte - 32);
  return c;
}


std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}

bool IsTableName(std::string_view name) {
  if (name.empty() || IsTrimmed(name.front()) || IsTrimmed(name.back())) return false;
  for (const char c : name)
    if (kUpper[static_cast<unsigned char>(c)] != static_cast<unsigned char>(c)) return false;  // UpperChar
  return true;
}

std::string Copy(std::string_view text, long long from, long long count) {
  if (from < 1) from = 1;
  // A start below 1 counts as 1, so Copy("ABC", 0, 2) gives "AB"; substr cuts a count that runs
  // past the end.
  if (count <= 0 || from > static_cast<long long>(text.size())) return {};
  return std::string(text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count)));
}

size_t Pos(std::string_view what, std::string_view text) {
  if (what.empty()) return 0;
  const size_t at = text.find(what);
  // find gives 0-based offsets, so adding 1 keeps 0 free to mean absent; an empty `what` also
  // gives 0.
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string IntText(long long value) { return std::to_string(value); }

}  // namespace tavi
