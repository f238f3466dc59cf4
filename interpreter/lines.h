// Program lines: preparing a stored line into statement text, and keyword matching.
#pragma once

#include <string>
#include <string_view>

namespace tavi {

// Upper case outside string literals, a leading line number blanked, trimmed.
std::string NormalizeLine(std::string_view line);

// 1-based position of `keyword` (already upper case) in `text`, searched with string
// literals blanked and letters upper-cased; 0 if absent.
size_t QuotePos(std::string_view keyword, std::string_view text);

// True when `text` begins with `keyword` exactly; then `rest` holds characters
// n+1 .. n+255 of the text, left-trimmed. On false `rest` is unchanged.
bool KeywordTest(std::string_view keyword, std::string_view text, std::string& rest);

// The statement text the run loop dispatches: NormalizeLine, trimmed, "//" comment cut
// (blanks before the "//" stay).
std::string StatementText(std::string_view line);

// True when the stored line is a target of `GOTO label`: it begins with the label and a blank.
bool HasLabel(std::string_view line, std::string_view label);

}  // namespace tavi
