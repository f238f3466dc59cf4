// The editor's own key and mouse handlers: the line-number label and the Right arrow.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// Caption of the line-number label after a key is released in the editor: the number of the
// caret's line (`caretLine` from 0), counting from 1.
std::string LineLabelAfterKey(int caretLine);

// Caption after a mouse button is released in the editor. During a run the label holds the
// number of the executing line, so the caret's line is added behind it with "/"; otherwise
// the caption is the caret's line number alone.
std::string LineLabelAfterMouse(std::string_view caption, int caretLine, bool running);

// The change the Right arrow makes at the end of a line.
struct LineEndSpace {
  int line = 0;         // index of the line to replace
  std::string newText;  // its new text: the old one with a blank appended
  int caret = 0;        // the caret afterwards, after the new blank
};

// Right arrow in the editor. When the caret (`selectionStart`, counted in the whole text
// with CR LF between lines) stands at the end of its line `caretLine`, the key appends a
// blank to that line and is consumed; otherwise (nullopt) the key is left to the editor.
std::optional<LineEndSpace> RightArrowAtLineEnd(const std::vector<std::string>& lines,
                                                int caretLine, int selectionStart);

}  // namespace tavi
