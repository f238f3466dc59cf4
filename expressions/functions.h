// The built-in functions: prefix operators of the evaluator with one argument text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "expressions/session.h"

namespace tavi {

using FunctionBody = std::string (*)(Session& session, const std::string& argument);

// A function whose result is always a whole number below 10^15 may give it as a number;
// its text would be that number's.
using WholeBody = long long (*)(Session& session, const std::string& argument);

// A function that first splits its argument at the first colon may be handed the two parts
// (`before` holds no colon); it gives what the whole argument would give.
using PartsBody = std::string (*)(Session& session, std::string_view before, std::string_view after);

struct BuiltinFunction {
  std::string_view name;
  int priority;  // 50, or 45 for NOT
  FunctionBody apply;
  WholeBody whole = nullptr;  // when set, apply gives the text of what this gives
  PartsBody parts = nullptr;
};

// The 34 names in the order the evaluator tests them.
extern const std::array<BuiltinFunction, 34> kFunctions;

// The function of that name (letters already raised), or nullptr.
const BuiltinFunction* FindFunction(std::string_view name);

}  // namespace tavi
