// The " TO " split, ReadPoint and the colour and number operands.
#include "statements/graphics/operands.h"

#include <cmath>
#include <limits>

#include "expressions/evaluator.h"
#include "expressions/named_values.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "interpreter/lines.h"

namespace tavi {

ToSplit SplitTo(std::string_view operand) {
  ToSplit split;
  split.position = QuotePos(" TO ", operand);
  // QuotePos counts from 1, so "A TO 5:6" gives position 2, the first part is "A" and the second
  // is copied from character 6, giving "5:6".
  if (split.position > 0) split.first = std::string(operand.substr(0, split.position - 1));
  split.second = Copy(operand, static_cast<long long>(split.position) + 4, 255);
  return split;
}

PointParts SplitPoint(std::string_view value) {
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) return {std::string(value), std::string()};
  // The colon index counts from 0 while Copy counts from 1, so adding 2 starts just past the
  // colon: "3:4" has its colon at 1, and the copy from character 3 gives "4".
  return {std::string(value.substr(0, colon)), Copy(value, static_cast<long long>(colon) + 2, 255)};
}

int Coordinate(Session& session, std::string_view numberText) {
  // The default rounding mode rounds halves to the even neighbour: 2.5 → 2, 3.5 → 4.
  const Number rounded = std::nearbyint(ToNumber(session, numberText));
  constexpr Number kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  // Written as a negated comparison so that a NaN, which fails every comparison, also becomes the
  // lowest int instead of reaching the cast.
  if (!(rounded >= kLowest)) return std::numeric_limits<int>::min();
  if (rounded > kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

CanvasPoint ReadPoint(Session& session, std::string_view operand) {
  const PointParts parts = SplitPoint(Evaluate(session, operand));
  const int y = Coordinate(session, parts.y);
  const int x = Coordinate(session, parts.x);
  return {x, y};
}

ColorRef ColorOperand(Session& session, std::string_view operand) { return ToColor(Evaluate(session, operand)); }

int NumberOperand(Session& session, std::string_view operand) {
  return Coordinate(session, Evaluate(session, operand));
}

}  // namespace tavi
