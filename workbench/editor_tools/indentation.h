// "Сделать отступы" and "Убрать отступы": indenting the blocks of a program and checking
// that every block is closed by its own statement.
#pragma once

#include <string>
#include <vector>

namespace tavi {

struct IndentOutcome {
  std::vector<std::string> lines;  // the new text of every line
  std::string message;             // for the information box (Windows-1251); empty if none
};

// Indents every block by three blanks per open block. A line whose prepared text (line
// number blanked, upper case outside quotes, "//" comment cut) begins with FOR, "IF ", SUB,
// REPEAT or WHILE opens a block; one that begins with NEXT, END, RETURN, UNTIL or WEND closes
// the last one and stands at the level of its opening line. Prefixes are enough: FORMAT = 1
// opens a block, and so does a one-line IF ... GOTO.
//
// A closing line with no open block, or one that does not fit the last open block (WEND
// after FOR), stops the work with a message and the line's number from 1: the lines above
// it keep their new indentation, it and the lines below keep their old text. Blocks still
// open at the end are reported with their tags, the first three letters of each opening
// statement ("FOR", "IF "), after all lines have been indented.
IndentOutcome IndentBlocks(const std::vector<std::string>& lines);

// Every line loses all its leading blanks; tabs stay.
std::vector<std::string> RemoveIndentation(const std::vector<std::string>& lines);

}  // namespace tavi
