// Line-number label captions and the Right-arrow rule of the editor.
#include "workbench/editor_tools/caret_keys.h"

#include "expressions/text.h"

namespace tavi {

std::string LineLabelAfterKey(int caretLine) { return IntText(static_cast<long long>(caretLine) + 1); }

std::string LineLabelAfterMouse(std::string_view caption, int caretLine, bool running) {
  const std::string number = LineLabelAfterKey(caretLine);
  return running ? std::string(caption) + "/" + number : number;
}

std::optional<LineEndSpace> RightArrowAtLineEnd(const std::vector<std::string>& lines,
                                                int caretLine, int selectionStart) {
  if (caretLine < 0 || static_cast<size_t>(caretLine) >= lines.size()) return std::nullopt;
  // The end of the caret's line: each line up to it with its CR LF, less the last CR LF.
  long long lineEnd = -2;
  for (int i = 0; i <= caretLine; ++i) lineEnd += static_cast<long long>(lines[i].size()) + 2;
  if (selectionStart != lineEnd) return std::nullopt;
  return LineEndSpace{caretLine, lines[static_cast<size_t>(caretLine)] + " ", selectionStart + 1};
}

}  // namespace tavi
