// A session over the headless host for the value, evaluator, function and named-value tests:
// texts go in and come out as UTF-8, and reports are read back without their line suffix.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "expressions/evaluator.h"
#include "expressions/session.h"
#include "host/codepage.h"
#include "tools/tavi-run/headless_host.h"

namespace tavi::test {

struct Case {
  const char* expression;  // UTF-8
  const char* value;       // UTF-8
  std::vector<std::string> reports = {};  // message texts without "\rв строке:1", in order
};

// The headless window with a clock that can be stopped and a pump that can deliver events.
class TestHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  std::optional<LocalTime> clock;  // when set, the time Now() gives
  std::function<void()> onPump;    // runs inside ProcessMessages, as a key handler would
  LocalTime Now() const override { return clock ? *clock : HeadlessHost::Now(); }
  void ProcessMessages() override {
    HeadlessHost::ProcessMessages();
    if (onPump) onPump();
  }
};

class ExpressionSession {
 public:
  explicit ExpressionSession(char separator = '.', std::vector<std::string> answersUtf8 = {})
      : host(separator, ToCodePage(answersUtf8)), session(host) {
    host.NameWindow("test.ta");
    host.SetRunDown(true);  // as during a run
  }
  // Evaluate on a UTF-8 text, result in UTF-8.
  std::string Eval(const std::string& expression) {
    return Cp1251ToUtf8(Evaluate(session, Utf8ToCp1251(expression)));
  }

  void Set(const std::string& name, const std::string& value) {
    session.vars.Set(Utf8ToCp1251(name), Utf8ToCp1251(value));
  }

  // The message boxes shown since the last call, in UTF-8; an error report loses its
  // "\rв строке:N" suffix.
  std::vector<std::string> Reports() {
    const std::string suffix = "\rв строке:" + std::to_string(session.curLine + 1);
    std::vector<std::string> texts;
    const auto& lines = host.PlainLines();
    for (; seen_ < lines.size(); ++seen_) {
      if (!lines[seen_].message) continue;
      std::string text = Cp1251ToUtf8(lines[seen_].text);
      if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        text.resize(text.size() - suffix.size());
      texts.push_back(text);
    }
    return texts;
  }

  // Evaluates every case of a table on this session.
  void Check(const std::vector<Case>& cases) {
    Reports();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.expression);
      EXPECT_EQ(Eval(c.expression), c.value);
      EXPECT_EQ(Reports(), c.reports);
    }
  }

  static std::vector<std::string> ToCodePage(const std::vector<std::string>& texts) {
    std::vector<std::string> converted;
    for (const std::string& text : texts) converted.push_back(Utf8ToCp1251(text));
    return converted;
  }

  TestHost host;
  Session session;

 private:
  size_t seen_ = 0;
};

}  // namespace tavi::test
