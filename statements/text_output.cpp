// Text output: PRINT (with or without its keyword), HELP and HEAD.
#include "expressions/evaluator.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"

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
  const std::string value = Evaluate(s, text);
  Canvas& canvas = run.host.Surface();
  canvas.TextOut(s.textX, s.textY, value);
  run.host.TextPrinted(s.textX, s.textY, value);
  s.textY += canvas.TextHeight("A") + 1;
}

}  // namespace tavi
