// The expression evaluator on arbitrary text, with a small variable table: numbers, a
// text, a truth value, a point and array elements, so names, subscripts and functions
// meet real values. The text is evaluated as it comes and as a statement would pass it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expressions/evaluator.h"
#include "expressions/session.h"
#include "expressions/values.h"
#include "interpreter/lines.h"
#include "tools/tavi-run/headless_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tavi::HeadlessHost host('.', {"5", "yes", "<Esc>"});
  tavi::Session session(host);
  host.SetRunDown(true);
  tavi::SetVar(session, "X", "5");
  tavi::SetVar(session, "Y", "-2.5");
  tavi::SetVar(session, "S", "abc");
  tavi::SetVar(session, "T", "TRUE");
  tavi::SetVar(session, "P", "3:4");
  tavi::SetVar(session, "A[1]", "10");
  tavi::SetVar(session, "A[2]", "A");
  tavi::SetVar(session, "B[1:2]", "0.5");
  (void)tavi::Evaluate(session, text);
  host.SetRunDown(true);
  (void)tavi::Evaluate(session, tavi::StatementText(text));
  return 0;
}
