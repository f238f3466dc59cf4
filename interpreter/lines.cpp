// Line preparation and keyword matching, shared by the run loop and the editor tools.
#include "interpreter/lines.h"

#include "expressions/text.h"

namespace tavi {

std::string NormalizeLine(std::string_view line) {
  std::string result(line);
  const size_t firstBlank = result.find(' ');
  bool numbered = firstBlank != std::string::npos && firstBlank < 8;
  bool inside = false;
  for (char& c : result) {
    if (c == '"') {
      inside = !inside;
    } else if (!inside) {
      c = UpperLineChar(c);
    }
    if (numbered) {
      if (c >= '0' && c <= '9') c = ' ';
      else numbered = false;
    }
  }
  return Trim(result);
}

size_t QuotePos(std::string_view keyword, std::string_view text) {
  if (keyword.empty() || keyword.size() > text.size()) return 0;
  // The keyword is compared with the text as it reads with literals blanked and letters
  // upper-cased, each character transformed as it is compared, so nothing is copied.
  bool insideAtStart = false;  // inside a literal at position `start`
  for (size_t start = 0; start + keyword.size() <= text.size(); ++start) {
    bool inside = insideAtStart;
    size_t k = 0;
    for (; k < keyword.size(); ++k) {
      const char c = text[start + k];
      char shown = '"';
      if (c == '"') inside = !inside;
      else shown = inside ? ' ' : UpperLineChar(c);
      if (shown != keyword[k]) break;
    }
    if (k == keyword.size()) return start + 1;
    if (text[start] == '"') insideAtStart = !insideAtStart;
  }
  return 0;
}

bool KeywordTest(std::string_view keyword, std::string_view text, std::string& rest) {
  if (text.size() < keyword.size() || text.compare(0, keyword.size(), keyword) != 0) return false;
  rest = TrimLeft(text.substr(keyword.size(), 255));
  return true;
}

std::string StatementText(std::string_view line) {
  std::string text = NormalizeLine(line);
  if (const size_t comment = QuotePos("//", text); comment > 0) text.erase(comment - 1, 999);
  return text;
}

bool HasLabel(std::string_view line, std::string_view label) {
  return line.size() > label.size() && line.compare(0, label.size(), label) == 0 &&
         line[label.size()] == ' ';
}

}  // namespace tavi
