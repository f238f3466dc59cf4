// Text output: PRINT (with or without its keyword, and with " TO " x:y), HELP and HEAD.
// The run loop pumps messages once after each of them.
#include <cstdint>

#include "expressions/evaluator.h"
#include "expressions/text.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"
#include "statements/graphics/operands.h"

namespace tavi {

void Output(Run& run, std::string& text) {
  Session& s = run.session;
  std::string rest;
  if (KeywordTest("HELP", text, rest)) {
    run.host.HelpAdd(Evaluate(s, rest));
    return;
  }
  if (KeywordTest("HEAD", text, rest)) {
    run.host.SetCaption(Evaluate(s, rest));
    return;
  }
  std::string operand = text;
  if (const ToSplit split = SplitTo(operand); split.position > 0) {
    // The point is evaluated before the text; y is stored before x is converted.
    const PointParts point = SplitPoint(Evaluate(s, split.second));
    operand = split.first;
    s.textY = Coordinate(s, point.y);
    s.textX = Coordinate(s, point.x);
  }
  const std::string value = Evaluate(s, operand);
  Canvas& canvas = run.host.Surface();
  canvas.TextOut(s.textX, s.textY, value);
  run.host.TextPrinted(s.textX, s.textY, value);
  s.textX = 1;
  // The cursor wraps around in 32 bits, as the toolkit's arithmetic does.
  const uint32_t step = static_cast<uint32_t>(canvas.TextHeight("A")) + 1;
  s.textY = static_cast<int>(static_cast<uint32_t>(s.textY) + step);
}

}  // namespace tavi
