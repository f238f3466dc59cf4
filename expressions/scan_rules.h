// What the scan of an expression knows about characters and words: operator priorities,
// the built-in function a word names, and the limits of one scan. Shared by the scan that
// reads the text as it goes and by the plan that remembers a scan.
#pragma once

#include <string>
#include <string_view>

#include "expressions/functions.h"

namespace tavi::scan {

inline constexpr int kMaxPending = 40;
// The scan reports each stray ")", each name character after a literal and each operator past
// the 40th; a long line made of them would show boxes (each holding the whole text) without
// end. One evaluation shows at most this many of its scan reports; the run stops after the
// line all the same.
inline constexpr int kMaxScanReports = 100;

// The priority of an operator character within its brackets; 0 for any other character.
inline int OperatorNumber(char c) {
  switch (c) {
    case '^': return 25;
    case '*': case '/': return 20;
    case '+': return 10;
    case '=': case '<': case '>': case '#': case '~': return 6;
    case '&': return 4;
    case '?': return 3;
    case ':': case ';': case '@': return 2;
    default: return 0;
  }
}

inline bool IsOperatorChar(char c) { return OperatorNumber(c) > 0; }

// The operator starting at text[i] ("<>", "<=", ">=" or the one character).
inline std::string_view OperatorAt(std::string_view text, size_t i) {
  static constexpr std::string_view kNames = "#&*+/:;<=>?@^~";
  const char c = text[i];
  const char next = i + 1 < text.size() ? text[i + 1] : '\0';
  if (c == '<' && next == '>') return "<>";
  if (c == '<' && next == '=') return "<=";
  if (c == '>' && next == '=') return ">=";
  return kNames.substr(kNames.find(c), 1);
}

// The function of a word at a blank or "(" (letters already raised), or nullptr.
const BuiltinFunction* FunctionNamed(std::string_view word);

// Raises a..z in place, as the scan does to a word at a blank or "(".
inline void RaiseLatin(std::string& word) {
  for (char& letter : word)
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
}

}  // namespace tavi::scan
