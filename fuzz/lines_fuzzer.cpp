// Line preparation and keyword matching on arbitrary bytes. The input is split at line
// breaks; its first line supplies a keyword, every other line goes through NormalizeLine,
// StatementText, QuotePos, KeywordTest and HasLabel, and what they promise is checked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "interpreter/lines.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

void OneLine(std::string_view line, std::string_view keyword) {
  const std::string normal = tavi::NormalizeLine(line);
  Check(normal.size() <= line.size());
  Check(normal.empty() || (!IsBlank(normal.front()) && !IsBlank(normal.back())));

  const std::string statement = tavi::StatementText(line);
  Check(statement.size() <= normal.size());

  if (const size_t at = tavi::QuotePos(keyword, line); at > 0)
    Check(!keyword.empty() && at + keyword.size() - 1 <= line.size());

  std::string rest = "unchanged";
  if (tavi::KeywordTest(keyword, normal, rest)) {
    Check(normal.compare(0, keyword.size(), keyword) == 0);
    Check(rest.size() <= 255);
    Check(rest.empty() || !IsBlank(rest.front()));
  } else {
    Check(rest == "unchanged");
  }
  (void)tavi::HasLabel(line, keyword);
  (void)tavi::HasLabel(line, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t start = input.find('\n');
  if (start == std::string_view::npos) {
    OneLine(input, "PRINT");
    return 0;
  }
  const std::string keyword = tavi::NormalizeLine(input.substr(0, start));
  while (start < input.size()) {
    size_t end = input.find('\n', start + 1);
    if (end == std::string_view::npos) end = input.size();
    OneLine(input.substr(start + 1, end - start - 1), keyword);
    start = end;
  }
  return 0;
}
