// Positions in the editor's whole text, as the editor tools and the help lookup count them.
#pragma once

#include <string>
#include <vector>

namespace tavi {

// The editor's whole text: its lines joined by carriage return and line feed (none after
// the last line). Positions in it count characters from 0; a position is the number of
// characters before the caret.
std::string EditorText(const std::vector<std::string>& lines);

// Position of the first character of line `line` (from 0) in the whole text. A line past the
// last gives the length of the text.
int LineStartPosition(const std::vector<std::string>& lines, int line);

// Index of the line that holds `position`: a position at the end of a line, or between its
// carriage return and line feed, belongs to that line; a position past the text to the last
// line. An empty list gives 0.
int LineOfPosition(const std::vector<std::string>& lines, int position);

}  // namespace tavi
