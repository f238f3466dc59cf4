// "Найти" and "Искать далее": search in the program text, ignoring case.
#pragma once

#include <string>
#include <string_view>

namespace tavi {

struct TextSelection {
  int start = 0;   // characters before the selection in the editor's whole text
  int length = 0;
};

// What the window does after a search.
struct SearchOutcome {
  enum class Action {
    Select,      // select `selection`, scroll it into view, focus the editor
    Report,      // show `message` in the information box; the selection stays
    AskForText,  // "Искать далее" without a search text: run "Найти" (the input dialog)
  };
  Action action = Action::Report;
  TextSelection selection;
  std::string message;  // Windows-1251
};

// "Найти", after the input dialog ("Что искать?") gave `searchText`: the first occurrence
// in the editor's whole text (lines joined by CR LF). Case is ignored: both texts are
// upper-cased by the code page's rule. Nothing found, or an empty search text, is reported
// as "Не найдено:" followed directly by the search text.
SearchOutcome FindInText(std::string_view editorText, std::string_view searchText);

// "Искать далее": the first occurrence in the part of the text that begins one character
// after `selectionStart` (the caret when nothing is selected) and is at most 99999
// characters long, so an occurrence that begins at the selection itself is passed over.
// There is no wrap-around. An empty search text asks for one.
SearchOutcome FindNextInText(std::string_view editorText, std::string_view searchText,
                             int selectionStart);

}  // namespace tavi
