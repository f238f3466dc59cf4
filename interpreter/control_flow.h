// Small helpers shared by the control-flow statements (conditionals, loops, subroutines).
#pragma once

#include <string>
#include <string_view>

#include "expressions/evaluator.h"
#include "expressions/text.h"

namespace tavi {

// 1-based position of `what` (upper case) in `text` with its letters raised by UpperCase,
// as a plain search (string literals are not skipped); 0 if absent. Nothing is copied.
inline size_t UpperPos(std::string_view what, std::string_view text) {
  if (what.empty() || what.size() > text.size()) return 0;
  for (size_t at = 0; at + what.size() <= text.size(); ++at) {
    size_t k = 0;
    while (k < what.size() && UpperChar(text[at + k]) == what[k]) ++k;
    if (k == what.size()) return at + 1;
  }
  return 0;
}

// The value of a condition: Evaluate's text, upper-cased, to be compared with "TRUE" and "FALSE".
inline std::string ConditionValue(Session& session, std::string_view condition) {
  return UpperCase(Evaluate(session, condition));
}

}  // namespace tavi
