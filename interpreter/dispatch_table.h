// The keyword dispatch of the run loop, in the one order in which keywords are tried.
#pragma once

#include <span>
#include <string_view>

#include "interpreter/run.h"

namespace tavi {

enum class Match {
  Keyword,     // KeywordTest: the handler gets the rest after the keyword
  FirstChars,  // the first characters equal the keyword; the handler gets the whole text
  WholeText,   // the whole text equals the keyword
};

struct DispatchRow {
  std::string_view keyword;
  Match match;
  StatementHandler handler;
};

std::span<const DispatchRow> DispatchTable();

}  // namespace tavi
