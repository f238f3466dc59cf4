// Block indentation and its check, over the program lines.
#include "workbench/editor_tools/indentation.h"

#include <array>
#include <string_view>

#include "expressions/text.h"
#include "host/codepage.h"
#include "interpreter/lines.h"
#include "workbench/editor_tools/editor_messages.h"

namespace tavi {
namespace {

// Indents program lines in one pass, keeping the current level in blanks and a string with the
// three-letter tag of each open block. Each line loses its leading blanks and is prepared by
// NormalizeLine for the keyword tests. An opener is written at the current level and then raises
// it. A closer first checks that a block is open and that its tag fits the last one, then lowers
// the level, so it lines up with its opener. level stays a multiple of kIndentUnit, and level / 3
// equals the number of tags held.
constexpr size_t kIndentUnit = 3;

// Tested in this order, as exact prefixes of the prepared line.
constexpr std::array<std::string_view, 5> kOpeners = {"FOR", "IF ", "SUB", "REPEAT", "WHILE"};
constexpr std::array<std::string_view, 5> kClosers = {"NEXT", "END", "RETURN", "UNTIL", "WEND"};

// The tag of an open block and the tag its closing line must have.
struct BlockPartner {
  std::string_view openTag;
  std::string_view closeTag;
  std::string_view message;
};
// Close tags are compared with the first three characters of the prepared closing line, so "NEXT
// I" yields "NEX". Every opener in kOpeners has a row here by its first three letters.
constexpr std::array<BlockPartner, 5> kPartners = {{
    {"FOR", "NEX", editor_messages::kNoNextForFor},
    {"IF ", "END", editor_messages::kNoEndForIf},
    {"WHI", "WEN", editor_messages::kNoWendForWhile},
    {"REP", "UNT", editor_messages::kNoUntilForRepeat},
    {"SUB", "RET", editor_messages::kNoReturnForSub},
}};

template <size_t N>
bool BeginsWithAny(const std::array<std::string_view, N>& keywords, std::string_view text) {
  std::string rest;
  for (std::string_view keyword : keywords)
    if (KeywordTest(keyword, text, rest)) return true;
  return false;
}

std::string WithoutLeadingBlanks(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(line.substr(first));
}

// The message for a closing line with tag `tag` when `lastOpen` is the last open block's
// tag; empty when the line fits.
std::string_view MismatchMessage(std::string_view lastOpen, std::string_view tag) {
  for (const BlockPartner& partner : kPartners)
    if (lastOpen == partner.openTag && tag != partner.closeTag) return partner.message;
  return {};
}

IndentOutcome StopAt(std::vector<std::string> lines, std::string_view message, size_t line) {
  return {std::move(lines), Utf8ToCp1251(message) + IntText(static_cast<long long>(line) + 1)};
}

}  // namespace

IndentOutcome IndentBlocks(const std::vector<std::string>& lines) {
  std::vector<std::string> result = lines;
  size_t level = 0;
  std::string openTags;  // three characters per open block, oldest first

  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string s = WithoutLeadingBlanks(lines[k]);
    std::string t = NormalizeLine(s);
    const std::string tag = t.substr(0, 3);
    // The tag is taken before the comment is cut. QuotePos is used as counting from 1 with 0 for
    // none, hence the erase at comment - 1.
    if (const size_t comment = QuotePos("//", t); comment > 0) t.erase(comment - 1);

    if (BeginsWithAny(kOpeners, t)) {
      result[k] = std::string(level, ' ') + s;
      level += kIndentUnit;
      openTags += tag;
    } else if (BeginsWithAny(kClosers, t)) {
      // No block is open. result already holds the new text of the lines before k, while line k
      // and the rest still have their original text.
      if (level < kIndentUnit) return StopAt(std::move(result), editor_messages::kExtraClosing, k);
      level -= kIndentUnit;
      const std::string_view lastOpen = std::string_view(openTags).substr(openTags.size() - 3);
      if (const std::string_view message = MismatchMessage(lastOpen, tag); !message.empty())
        return StopAt(std::move(result), message, k);
      result[k] = std::string(level, ' ') + s;
      openTags.resize(openTags.size() - 3);
    } else {
      result[k] = std::string(level, ' ') + s;
    }
  }

  IndentOutcome outcome{std::move(result), {}};
  if (level > 0) {
    const std::string_view head = level == kIndentUnit ? editor_messages::kBlockNotClosed
                                                       : editor_messages::kBlocksNotClosed;
    // The tags are joined without separators, oldest first: an IF block with an open FOR inside
    // gives "IF FOR".
    outcome.message = Utf8ToCp1251(head) + openTags;
  }
  return outcome;
}

std::vector<std::string> RemoveIndentation(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  result.reserve(lines.size());
  for (const std::string& line : lines) result.push_back(WithoutLeadingBlanks(line));
  return result;
}

}  // namespace tavi
