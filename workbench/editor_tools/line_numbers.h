// "Пронумеровать" and "Убрать номера строк": line numbers in front of the program lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// Length of the number prefix of a line, 0 when it has none. A line has a number prefix when
// it contains a blank and the text before its first blank is empty or digits only; the
// prefix is that text with the blank. So a line that begins with a blank has that one blank
// as its prefix, and a line of digits without a blank has none.
size_t NumberPrefixLength(std::string_view line);

// Line i (from 0) loses its number prefix and gets i + 1 and a blank in front. References
// to labels (GOTO 10) are not renumbered. An indented line keeps its indentation: the new
// number takes the place of its first blank, and an old number behind the indentation stays.
std::vector<std::string> NumberLines(const std::vector<std::string>& lines);

// Every line that has a number prefix loses it; an unnumbered indented line thereby loses
// its first blank.
std::vector<std::string> RemoveLineNumbers(const std::vector<std::string>& lines);

}  // namespace tavi
