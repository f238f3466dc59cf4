// Operands of the drawing statements, shared with PRINT and IMAGE: the " TO " split, the
// point rule, colours and numbers.
#pragma once

#include <string>
#include <string_view>

#include "expressions/session.h"
#include "host/canvas.h"

namespace tavi {

// The operand split at the first " TO " outside double quotes (position t from 1, 0 when
// absent): the first part is characters 1 … t−1, the second the characters from t+4 on,
// at most 255 of them. Without " TO " the second part starts at the fourth character, which
// serves the forms "LINE TO x:y" and "PAINT TO x:y".
struct ToSplit {
  size_t position = 0;
  std::string first;
  std::string second;
};
ToSplit SplitTo(std::string_view operand);

// A value split at its first colon (plain search): the text before it, and the text after
// it (at most 255 characters; empty when there is no colon).
struct PointParts {
  std::string x;
  std::string y;
};
PointParts SplitPoint(std::string_view value);

// A number text as a coordinate: ToNumber (which reports), rounded half to even, held
// within 32 bits.
int Coordinate(Session& session, std::string_view numberText);

// ReadPoint: the point operand is evaluated and split at its first colon; y is converted
// before x.
CanvasPoint ReadPoint(Session& session, std::string_view operand);

// A colour operand: evaluated, then ToColor (which never reports).
ColorRef ColorOperand(Session& session, std::string_view operand);

// A radius or width operand: evaluated, then a coordinate.
int NumberOperand(Session& session, std::string_view operand);

}  // namespace tavi
