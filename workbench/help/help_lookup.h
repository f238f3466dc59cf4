// Looking up the word at the editor's caret in the help list (F1, Ctrl+F1, the find button).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// The 17 characters that end a word for the lookup: tab, line feed, carriage return, blank,
// double quote and ( ) * + , - / : ; = [ ]. Every other character, "." "<" ">" "&" "?" "~"
// "#" "@" "^" and the apostrophe included, belongs to a word.
inline constexpr std::string_view kHelpWordDelimiters{"\t\n\r \"()*+,-/:;=[]"};

// The word to look up, trimmed and upper-cased by the code page's rule. `editorText` is the
// editor's whole text (lines joined by CR LF, Windows-1251); `caretPosition` is the number of
// characters before the caret and `selectionLength` the length of the selection after it.
// The word runs from the character just before the caret (which belongs to the word even
// when it is a delimiter) back to the previous delimiter, and from the end of the selection
// forward to the next one; a selection inside it is taken whole.
std::string HelpLookupWord(std::string_view editorText, int caretPosition, int selectionLength);

// HelpLookup(FindNext): the index of the help item to select. The search starts at item 0,
// or with `findNext` at the item after `selectedIndex` (item 0 when nothing is selected, -1);
// an item matches when it contains the word, case-sensitively. When no item from there to
// the end matches, or the word is empty, the answer is item 0 (there is no wrap-around).
// An empty list gives -1: nothing is selected.
int HelpLookup(const std::vector<std::string>& items, std::string_view editorText,
               int caretPosition, int selectionLength, int selectedIndex, bool findNext);

}  // namespace tavi
