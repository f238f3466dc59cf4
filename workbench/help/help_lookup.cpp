// The help lookup: the word at the caret, then the first help item that contains it.
#include "workbench/help/help_lookup.h"

#include <algorithm>

#include "expressions/text.h"

namespace tavi {
namespace {

bool IsWordDelimiter(char c) { return kHelpWordDelimiters.find(c) != std::string_view::npos; }

}  // namespace

std::string HelpLookupWord(std::string_view editorText, int caretPosition, int selectionLength) {
  const long long length = static_cast<long long>(editorText.size());
  const long long caret = std::clamp<long long>(caretPosition, 0, length);
  const long long selection = std::clamp<long long>(selectionLength, 0, length - caret);

  // Positions count from 1 here. The start is the character just before the caret, or the
  // first character when the caret stands at the very start of the text.
  long long start = caret > 0 ? caret : 1;
  while (start > 1 && !IsWordDelimiter(editorText[static_cast<size_t>(start - 2)])) --start;

  // The end is the first delimiter at or after the first character behind the selection.
  long long end = caret + selection + 1;
  while (end <= length && !IsWordDelimiter(editorText[static_cast<size_t>(end - 1)])) ++end;

  return UpperCase(Trim(Copy(editorText, start, end - start)));
}

int HelpLookup(const std::vector<std::string>& items, std::string_view editorText,
               int caretPosition, int selectionLength, int selectedIndex, bool findNext) {
  if (items.empty()) return -1;
  const std::string word = HelpLookupWord(editorText, caretPosition, selectionLength);
  if (word.empty()) return 0;
  const size_t first = findNext && selectedIndex >= 0 ? static_cast<size_t>(selectedIndex) + 1 : 0;
  for (size_t index = first; index < items.size(); ++index)
    if (items[index].find(word) != std::string::npos) return static_cast<int>(index);
  return 0;
}

}  // namespace tavi
