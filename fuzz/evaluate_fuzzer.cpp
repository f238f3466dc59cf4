// The expression evaluator on arbitrary text, with a small variable table: numbers, a
// text, a truth value, a point and array elements, so names, subscripts and functions
// meet real values. The text is evaluated as it comes and as a statement would pass it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expressions/evaluator.h"
#include "expressions/session.h"
#include "expressions/values.h"
#include "interpreter/lines.h"
#include "tools/tavi-run/headless_host.h"

namespace {

// The window and its session are made once for many inputs (the drawing surface is costly
// to make) and again after a while, so the recorded events do not pile up.
struct Window {
  Window() : host('.', {"5", "yes", "<Esc>"}), session(host) {}
  tavi::HeadlessHost host;
  tavi::Session session;
};

tavi::Session& FreshSession() {
  static std::unique_ptr<Window> window;
  static int uses = 0;
  if (!window || ++uses % 100 == 0) window = std::make_unique<Window>();
  tavi::Session& session = window->session;
  session.vars.Truncate();
  tavi::SetVar(session, "X", "5");
  tavi::SetVar(session, "Y", "-2.5");
  tavi::SetVar(session, "S", "abc");
  tavi::SetVar(session, "T", "TRUE");
  tavi::SetVar(session, "P", "3:4");
  tavi::SetVar(session, "A[1]", "10");
  tavi::SetVar(session, "A[2]", "A");
  tavi::SetVar(session, "B[1:2]", "0.5");
  session.host.SetRunDown(true);
  return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tavi::Session& session = FreshSession();
  (void)tavi::Evaluate(session, text);
  session.host.SetRunDown(true);
  (void)tavi::Evaluate(session, tavi::StatementText(text));
  return 0;
}
