// Case-insensitive search in the program text.
#include "workbench/editor_tools/search.h"

#include <algorithm>

#include "expressions/text.h"
#include "host/codepage.h"
#include "workbench/editor_tools/editor_messages.h"

namespace tavi {
namespace {

// Both searches run through Search. It upper-cases a slice of the editor text and the search text,
// finds the first match and returns it as a selection measured in the whole text; with no match it
// returns the "not found" report. FindInText searches from 0 to the end. FindNextInText begins one
// character past the selection and limits the slice to kFindNextSpan characters.
constexpr size_t kFindNextSpan = 99999;

SearchOutcome NotFound(std::string_view searchText) {
  SearchOutcome outcome;
  outcome.action = SearchOutcome::Action::Report;
  outcome.message = Utf8ToCp1251(editor_messages::kNotFound) + std::string(searchText);
  return outcome;
}

// Searches `searchText` in the part of `editorText` from index `from`, at most `span`
// characters long; the occurrence must lie wholly inside that part.
SearchOutcome Search(std::string_view editorText, std::string_view searchText, size_t from,
                     size_t span) {
  // A from past the end would make substr throw; a from equal to the size gives an empty part and
  // so a report.
  if (searchText.empty() || from > editorText.size()) return NotFound(searchText);
  const std::string part = UpperCase(editorText.substr(from, span));
  const size_t at = part.find(UpperCase(searchText));
  if (at == std::string::npos) return NotFound(searchText);
  SearchOutcome outcome;
  outcome.action = SearchOutcome::Action::Select;
  outcome.selection = {static_cast<int>(from + at), static_cast<int>(searchText.size())};
  return outcome;
}

}  // namespace

SearchOutcome FindInText(std::string_view editorText, std::string_view searchText) {
  return Search(editorText, searchText, 0, std::string_view::npos);
}

SearchOutcome FindNextInText(std::string_view editorText, std::string_view searchText,
                             int selectionStart) {
  if (searchText.empty()) {
    SearchOutcome outcome;
    outcome.action = SearchOutcome::Action::AskForText;
    return outcome;
  }
  // A selection at 5 searches from 6; a negative start is clamped to 0, giving 1.
  const size_t from = static_cast<size_t>(std::max(selectionStart, 0)) + 1;
  return Search(editorText, searchText, from, kFindNextSpan);
}

}  // namespace tavi
