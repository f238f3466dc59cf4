// Numbering the program lines and removing the numbers.
#include "workbench/editor_tools/line_numbers.h"

#include <algorithm>

#include "expressions/text.h"

namespace tavi {

// Renumbers program lines or removes their numbers, both through NumberPrefixLength. It treats the
// text up to the first blank as an old number when that text is empty or all digits: "10 PRINT"
// has a prefix of 3, "  PRINT" of 1, and "PRINT X" of 0.
size_t NumberPrefixLength(std::string_view line) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return 0;
  const std::string_view head = line.substr(0, blank);
  const bool digitsOnly =
      std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digitsOnly ? blank + 1 : 0;
}

std::vector<std::string> NumberLines(const std::vector<std::string>& lines) {
  std::vector<std::string> numbered;
  numbered.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // For example, "20 CLS" at index 0 becomes "1 CLS", and "  CLS" becomes "1  CLS".
    numbered.push_back(IntText(static_cast<long long>(i) + 1) + " " +
                       std::string(line.substr(NumberPrefixLength(line))));
  }
  return numbered;
}

std::vector<std::string> RemoveLineNumbers(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  result.reserve(lines.size());
  for (const std::string& line : lines) result.push_back(line.substr(NumberPrefixLength(line)));
  return result;
}

}  // namespace tavi
