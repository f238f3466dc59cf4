// ToNumber, FindVar, SetVar and DIM over the session's variable table.
#include "expressions/values.h"

#include <cmath>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"

namespace tavi {

Number ToNumber(Session& session, std::string_view text) {
  // Digits as a whole number's text is written (most counts and subscripts) read as that number.
  if (const std::optional<long long> whole = CanonicalWhole(text)) return static_cast<Number>(*whole);
  Number value = 0;
  // The usual text holds no alternative mark and is read as it stands, without a copy.
  if (text.find(session.marks.alternative) == std::string_view::npos &&
      ParseNumber(text, session.marks.separator, value))
    return value;
  const std::string marked = WithSeparator(text, session.marks);
  if (ParseNumber(marked, session.marks.separator, value)) return value;
  ErrorReport(session, msg::kNotANumber + marked);
  return 0;
}

bool IsNumber(Session& session, std::string_view text) { return IsNumber(text, session.marks); }

std::string NumberText(Session& session, Number value) { return NumberText(value, session.marks.separator); }

Number ToNumber(Session& session, const Operand& operand) {
  if (operand.IsWhole()) return static_cast<Number>(operand.WholeNumber());
  return ToNumber(session, operand.Text());
}

Operand NumberOperand(Session& session, Number value) {
  if (long long whole = 0; SmallWhole(value, whole)) return Operand::Whole(whole);  // -0 too: its text is "0"
  return Operand(NumberText(session, value));
}

long long ToWhole(Session& session, std::string_view text) {
  if (const std::optional<long long> whole = CanonicalWhole(text)) return *whole;
  const Number value = Truncated(ToNumber(session, text));
  if (long long whole = 0; SmallWhole(value, whole)) return whole;
  // Beyond the 64-bit range a count means "very many": clamp instead of overflowing.
  if (value >= 9.2e18L) return 9'200'000'000'000'000'000LL;
  if (value <= -9.2e18L) return -9'200'000'000'000'000'000LL;
  return static_cast<long long>(value);
}

long long FindVar(Session& session, std::string_view name) {
  if (IsTableName(name)) return session.vars.Find(name);
  return session.vars.Find(UpperCase(Trim(name)));
}

void SetVar(Session& session, std::string_view name, Operand value) {
  if (IsTableName(name) && name.find('[') == std::string_view::npos)
    if (const long long row = session.vars.Find(name); row >= 0) {
      session.vars.Assign(static_cast<size_t>(row), std::move(value));
      return;
    }
  SetVar(session, name, std::move(value).TakeText());
}

void SetVar(Session& session, std::string_view rawName, std::string value) {
  // An existing variable named as the table holds it, the usual case, is found without a copy.
  if (IsTableName(rawName) && rawName.find('[') == std::string_view::npos)
    if (const long long row = session.vars.Find(rawName); row >= 0) {
      session.vars.SetValue(static_cast<size_t>(row), std::move(value));
      return;
    }
  std::string name = UpperCase(Trim(rawName));
  if (const size_t bracket = name.find('['); bracket != std::string::npos) {
    if (name.back() != ']') ErrorReport(session, msg::kUnclosedSubscript + name);
    // The subscript is what stands between the first "[" and the last character.
    const size_t inner = name.size() - 1 > bracket ? name.size() - 1 - bracket - 1 : 0;
    const std::string subscript = Evaluate(session, std::string_view(name).substr(bracket + 1, inner));
    name = name.substr(0, bracket + 1) + subscript + "]";
  }
  session.vars.Set(name, std::move(value));
}

namespace {

// A DIM of very many elements must stay stoppable: every so many elements the window
// handles its events, and once the run flag is up (Start/Stop, a limit, a time-out) no
// further elements are made.
class DimProgress {
 public:
  explicit DimProgress(Host& host) : host_(host) {}
  bool Stopped() {
    if (++made_ % kCheckEvery != 0) return false;
    host_.BackgroundPump();
    return !host_.RunDown();
  }

 private:
  static constexpr unsigned long long kCheckEvery = 16384;
  Host& host_;
  unsigned long long made_ = 0;
};

}  // namespace

void Dim(Session& session, const std::string& operand) {
  const size_t bracket = operand.find('[');
  if (bracket == std::string::npos) {
    SetVar(session, operand, "0");
    return;
  }
  if (operand.back() != ']') ErrorReport(session, msg::kUnclosedSubscript + operand);
  const size_t inner = operand.size() - 1 > bracket ? operand.size() - 1 - bracket - 1 : 0;
  const std::string size = Evaluate(session, std::string_view(operand).substr(bracket + 1, inner));
  const std::string head = operand.substr(0, bracket + 1);

  const size_t colon = size.find(':');
  if (colon == std::string::npos) {
    if (!IsNumber(session, size)) {
      ErrorReport(session, msg::kArraySizeNotNumber + size);
      return;
    }
    const long long count = ToWhole(session, size);
    DimProgress progress(session.host);
    // A head as the table writes names ("A[") gives each element's name as SetVar would make
    // it (a whole-number subscript evaluates to itself), so the elements go in directly.
    const bool tableHead = IsTableName(head) && head.find('[') == head.size() - 1;
    if (tableHead && count > 0) session.vars.Reserve(static_cast<size_t>(count));
    std::string name = head;
    for (long long k = 1; k <= count && !progress.Stopped(); ++k) {
      if (!tableHead) {
        SetVar(session, head + IntText(k) + "]", "0");
        continue;
      }
      name.resize(head.size());
      name += IntText(k);
      name += ']';
      session.vars.Set(name, "0");
    }
    return;
  }
  const std::string rows = size.substr(0, colon);
  const std::string columns = size.substr(colon + 1);
  if (!IsNumber(session, rows) || !IsNumber(session, columns)) {
    ErrorReport(session, msg::kArraySizeNotNumber + size);
    return;
  }
  const long long rowCount = ToWhole(session, rows);
  DimProgress progress(session.host);
  for (long long i = 1; i <= rowCount && !progress.Stopped(); ++i) {
    const long long columnCount = ToWhole(session, columns);
    for (long long j = 1; j <= columnCount; ++j) {
      if (progress.Stopped()) return;
      SetVar(session, head + IntText(i) + ":" + IntText(j) + "]", "0");
    }
  }
}

}  // namespace tavi
