// QuotePos compares the keyword character by character without copying the text; it must
// find what a search in the prepared copy (literals blanked, letters raised) finds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expressions/text.h"
#include "interpreter/lines.h"

namespace tavi {
namespace {

// The position by the definition: make the copy, then search it.
size_t PosInPreparedCopy(const std::string& keyword, const std::string& text) {
  std::string copy = text;
  bool inside = false;
  for (char& c : copy) {
    if (c == '"') inside = !inside;
    else if (inside) c = ' ';
    else c = UpperLineChar(c);
  }
  const size_t at = copy.find(keyword);
  return keyword.empty() || at == std::string::npos ? 0 : at + 1;
}

TEST(QuotePos, FindsWhatTheSearchInThePreparedCopyFinds) {
  std::mt19937_64 random(42);
  const std::string alphabet = "aAtToO= \"/;:\xE0\xC0\xB8";  // letters, quotes, separators, Cyrillic а А ё
  const std::string keywords[] = {"=", "//", " TO ", "TO", ";", "\"", " ", "A=", "\xC0", "FILENAME"};
  for (int k = 0; k < 50000; ++k) {
    std::string text;
    const size_t length = random() % 12;
    for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    for (const std::string& keyword : keywords)
      ASSERT_EQ(QuotePos(keyword, text), PosInPreparedCopy(keyword, text)) << "[" << keyword << "] in [" << text << "]";
  }
}

TEST(QuotePos, ExamplesOfLinePreparation) {
  EXPECT_EQ(QuotePos("=", "PRINT \"a=b\""), 0u);
  EXPECT_EQ(QuotePos("=", "X = \"=\""), 3u);
  EXPECT_EQ(QuotePos("//", "X = \"//\" // note"), 10u);
  EXPECT_EQ(QuotePos(" TO ", "line 1:1 to 5:5"), 9u);
  EXPECT_EQ(QuotePos("", "X"), 0u);
  EXPECT_EQ(QuotePos("XX", "X"), 0u);
}

}  // namespace
}  // namespace tavi
