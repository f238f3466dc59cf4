// The editor's whole text and the mapping between its positions and its lines.
#include "workbench/editor_tools/editor_text.h"

namespace tavi {

std::string EditorText(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

int LineStartPosition(const std::vector<std::string>& lines, int line) {
  long long start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<long long>(i) == line) return static_cast<int>(start);
    start += static_cast<long long>(lines[i].size()) + 2;
  }
  return lines.empty() ? 0 : static_cast<int>(start - 2);
}

int LineOfPosition(const std::vector<std::string>& lines, int position) {
  long long start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const long long end = start + static_cast<long long>(lines[i].size());
    if (position <= end + 1) return static_cast<int>(i);  // up to the gap inside CR LF
    start = end + 2;
  }
  return lines.empty() ? 0 : static_cast<int>(lines.size() - 1);
}

}  // namespace tavi
