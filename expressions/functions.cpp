// The built-in functions, each one case of the evaluator's apply step.
#include "expressions/functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"

namespace tavi {
namespace {

const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

// A numeric result; a failure of the floating-point unit is reported and gives 0.
std::string Numeric(Session& s, Number value, const char* name, const std::string& a) {
  if (!std::isfinite(value)) {
    ErrorReport(s, msg::kCalculationFailed + name + " " + a);
    return "0";
  }
  return NumberText(s, value);
}

// Sine and cosine give 0 where the processor's instruction gives up (|x| >= 2^63).
constexpr Number kTrigLimit = 9223372036854775808.0L;

// Splits at the first colon; false when there is none.
bool Split(std::string_view a, std::string_view& before, std::string_view& after) {
  const size_t colon = a.find(':');
  if (colon == std::string::npos) return false;
  before = a.substr(0, colon);
  after = a.substr(colon + 1);
  return true;
}

std::string Abs(Session& s, const std::string& a) { return Numeric(s, std::fabs(ToNumber(s, a)), "ABS", a); }
std::string Atn(Session& s, const std::string& a) { return Numeric(s, std::atan(ToNumber(s, a)), "ATN", a); }
std::string Exp(Session& s, const std::string& a) { return Numeric(s, std::exp(ToNumber(s, a)), "EXP", a); }
std::string Ln(Session& s, const std::string& a) {
  const Number x = ToNumber(s, a);
  return Numeric(s, x > 0 ? std::log(x) : NAN, "LN", a);
}
std::string Int(Session& s, const std::string& a) { return Numeric(s, Truncated(ToNumber(s, a)), "INT", a); }
std::string Sin(Session& s, const std::string& a) {
  const Number x = ToNumber(s, a);
  return Numeric(s, std::fabs(x) >= kTrigLimit ? 0 : std::sin(x), "SIN", a);
}
std::string Cos(Session& s, const std::string& a) {
  const Number x = ToNumber(s, a);
  return Numeric(s, std::fabs(x) >= kTrigLimit ? 0 : std::cos(x), "COS", a);
}

std::string Ask(Session& s, const std::string& a) { return Truth(AskYesNo(s, a)); }

// The low eight bits of the truncated code, exact for any size of number (CHR(-1) is 255).
std::string Chr(Session& s, const std::string& a) {
  Number code = std::fmod(std::trunc(ToNumber(s, a)), 256.0L);
  if (code < 0) code += 256;
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

std::string Def(Session& s, const std::string& a) { return Truth(FindVar(s, a) >= 0); }
std::string Estr(Session&, const std::string& a) { return a.empty() ? "" : a.substr(a.size() - 1); }
std::string First(Session&, const std::string& a) { return a.substr(0, 1); }
std::string Last(Session&, const std::string& a) { return Copy(a, 2, 255); }
std::string Pstr(Session&, const std::string& a) { return a.empty() ? "" : a.substr(0, a.size() - 1); }
long long LenWhole(Session&, const std::string& a) { return static_cast<long long>(a.size()); }
std::string Len(Session& s, const std::string& a) { return IntText(LenWhole(s, a)); }
std::string Upc(Session&, const std::string& a) { return UpperCase(a); }
std::string Isn(Session& s, const std::string& a) { return Truth(IsNumber(s, a)); }
std::string Not(Session&, const std::string& a) { return UpperLatin(a) == "TRUE" ? "FALSE" : "TRUE"; }
long long OrdWhole(Session&, const std::string& a) { return a.empty() ? 0 : static_cast<unsigned char>(a[0]); }
std::string Ord(Session& s, const std::string& a) { return IntText(OrdWhole(s, a)); }

std::string Input(Session& s, const std::string& a) {
  const std::optional<std::string> typed = s.host.InputBox(s.host.Caption(), a);
  if (typed) return *typed;
  if (s.tracing) ErrorReport(s, msg::kInterrupted);
  return {};
}

std::string LeftParts(Session& s, std::string_view text, std::string_view count) {
  return Copy(text, 1, ToWhole(s, count));
}
std::string Left(Session& s, const std::string& a) {
  std::string_view text, count;
  if (!Split(a, text, count)) {
    ErrorReport(s, msg::kNoColonLeft + a);
    return {};
  }
  return LeftParts(s, text, count);
}

std::string RightParts(Session& s, std::string_view text, std::string_view count) {
  const long long k = ToWhole(s, count);
  if (k <= 0) return {};
  const auto n = static_cast<long long>(text.size());
  return Copy(text, n - k + 1, k);
}
std::string Right(Session& s, const std::string& a) {
  std::string_view text, count;
  if (!Split(a, text, count)) {
    ErrorReport(s, msg::kNoColonRight + a);
    return {};
  }
  return RightParts(s, text, count);
}

std::string MidParts(Session& s, std::string_view text, std::string_view rest) {
  rest = rest.substr(0, 255);
  std::string_view start, count;
  if (Split(rest, start, count)) return Copy(text, ToWhole(s, start), ToWhole(s, count));
  return Copy(text, ToWhole(s, rest), 1);
}
std::string Mid(Session& s, const std::string& a) {
  std::string_view text, rest;
  if (!Split(a, text, rest)) {
    ErrorReport(s, msg::kNoColonMid + a);
    return {};
  }
  return MidParts(s, text, rest);
}

// MAX and MIN return the chosen part as written.
std::string Extreme(Session& s, const std::string& a, const std::string& report, bool max) {
  std::string_view x, y;
  if (!Split(a, x, y)) {
    ErrorReport(s, report + a);
    x = {};
    y = a;
  }
  y = y.substr(0, 255);
  const Number nx = ToNumber(s, x);
  const Number ny = ToNumber(s, y);
  return std::string((max ? nx > ny : nx < ny) ? x : y);
}
std::string Max(Session& s, const std::string& a) { return Extreme(s, a, msg::kNoColonMax, true); }
std::string Min(Session& s, const std::string& a) { return Extreme(s, a, msg::kNoColonMin, false); }

// RND n: uniform over 0 … n-1; n of 0 or below gives 0.
std::string Rnd(Session& s, const std::string& a) {
  const long long n = ToWhole(s, a);
  if (n <= 1) return "0";
  return IntText(std::uniform_int_distribution<long long>(0, n - 1)(s.random));
}

std::string Xpset(Session& s, const std::string& a) {
  std::string_view x, y;
  if (!Split(a, x, y)) {
    ErrorReport(s, msg::kNoColonXpset + a);
    return {};
  }
  return std::string(x);
}

std::string Ypset(Session& s, const std::string& a) {
  std::string_view x, y;
  if (!Split(a, x, y)) {
    ErrorReport(s, msg::kNoColonYpset + a);
    return {};
  }
  return std::string(y.substr(0, 255));
}

// INTO px:py:x1:y1:x2:y2 — the point inside the rectangle, edges included.
std::string Into(Session& s, const std::string& a) {
  std::string rest = a;
  std::string field;
  const auto next = [&](const std::string& report) {
    const size_t colon = rest.find(':');
    if (colon == std::string::npos) {
      ErrorReport(s, report + a);
      field = rest;
      rest.clear();
      return false;
    }
    field = rest.substr(0, colon);
    rest = rest.substr(colon + 1);
    return true;
  };
  if (!next(msg::kNoColonBeforeInto)) return "FALSE";
  const long long px = ToWhole(s, field);
  if (!next(msg::kNoColonInto)) return "FALSE";
  const long long py = ToWhole(s, field);
  if (!next(msg::kNoColonInto)) return "FALSE";
  const long long x1 = ToWhole(s, field);
  if (!next(msg::kNoColonInto)) return "FALSE";
  const long long y1 = ToWhole(s, field);
  if (px < x1 || py < y1) return "FALSE";
  if (!next(msg::kNoColonInto)) return "FALSE";
  const long long x2 = ToWhole(s, field);
  const long long y2 = ToWhole(s, rest.substr(0, 99));
  return Truth(px <= x2 && py <= y2);
}

// The magnitude in cents as decimal digits: the value as the language writes it (15
// significant digits) rounded half away from zero, so KOP(2.675) is 2.68 and KOP(0.125) 0.13.
std::string Cents(Number magnitude) {
  if (magnitude >= 1e15L) {  // no fraction digits among 15 significant ones
    std::array<char, 5000> whole;  // the largest extended value has 4933 digits
    std::snprintf(whole.data(), whole.size(), "%.0Lf", magnitude);
    return std::string(whole.data()) + "00";
  }
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14Le", magnitude);  // d.dddddddddddddde±X
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, 14);
  const int exponent = std::atoi(buffer + 17);
  // magnitude = digits × 10^(exponent - 14), so cents = digits × 10^(exponent - 12).
  const int shift = exponent - 12;
  if (shift >= 0) return digits + std::string(static_cast<size_t>(shift), '0');
  const auto dropped = static_cast<size_t>(-shift);
  if (dropped > digits.size()) return "0";
  const bool roundUp = digits[digits.size() - dropped] >= '5';
  std::string cents = digits.substr(0, digits.size() - dropped);
  if (roundUp) {
    size_t at = cents.size();
    while (at > 0 && cents[at - 1] == '9') cents[--at] = '0';
    if (at == 0) cents.insert(cents.begin(), '1');
    else ++cents[at - 1];
  }
  return cents.empty() ? "0" : cents;
}

// KOP: money format "    0.00" with the system separator; a non-number comes back as it is
// (after its first "." became the separator). A value that rounds to 0.00 gets no sign.
std::string Kop(Session& s, const std::string& a) {
  std::string text = a;
  if (const size_t dot = text.find('.'); dot != std::string::npos) text[dot] = s.marks.separator;
  Number value = 0;
  if (!ParseNumber(text, s.marks.separator, value)) return text;
  std::string cents = Cents(std::fabs(value));
  cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size()));
  const bool negative = value < 0 && !cents.empty();
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
  cents.insert(cents.size() - 2, 1, s.marks.separator);
  return (negative ? "-    " : "    ") + cents;
}

// TAB text:width — blanks on the right (width > 0) or on the left (width <= 0). TAB never
// reports: a width that is not a number counts as 0 and leaves the text as it is. Blanks stop
// at a mebibyte, so a huge width cannot exhaust memory.
std::string Tab(Session& s, const std::string& a) {
  std::string text = a;
  Number width = 12;
  if (const size_t colon = a.find(':'); colon != std::string::npos) {
    text = a.substr(0, colon);
    if (!ParseNumber(WithSeparator(a.substr(colon + 1), s.marks), s.marks.separator, width)) width = 0;
    width = std::trunc(width);
  }
  constexpr size_t kMaxBlanks = size_t{1} << 20;
  const Number target = std::fabs(width);
  if (target <= static_cast<Number>(text.size())) return text;
  const Number missing = target - static_cast<Number>(text.size());
  const size_t blanks = missing > static_cast<Number>(kMaxBlanks) ? kMaxBlanks : static_cast<size_t>(missing);
  return width > 0 ? text + std::string(blanks, ' ') : std::string(blanks, ' ') + text;
}

}  // namespace

// One row per name, in the evaluator's order (LEN and ORD also give whole numbers; LEFT, RIGHT
// and MID also take the parts of their argument).
const std::array<BuiltinFunction, 34> kFunctions = {{
    {"TAB", 50, Tab},
    {"ASK", 50, Ask},
    {"ATN", 50, Atn},
    {"ABS", 50, Abs},
    {"COS", 50, Cos},
    {"CHR", 50, Chr},
    {"DEF", 50, Def},
    {"EXP", 50, Exp},
    {"ESTR", 50, Estr},
    {"FIRST", 50, First},
    {"INT", 50, Int},
    {"INPUT", 50, Input},
    {"INTO", 50, Into},
    {"!", 50, Input},
    {"ISN", 50, Isn},
    {"ISNUM", 50, Isn},
    {"KOP", 50, Kop},
    {"LAST", 50, Last},
    {"LEFT", 50, Left, nullptr, LeftParts},
    {"LEN", 50, Len, LenWhole},
    {"LN", 50, Ln},
    {"NOT", 45, Not},
    {"MIN", 50, Min},
    {"MID", 50, Mid, nullptr, MidParts},
    {"MAX", 50, Max},
    {"OR", 50, Ord, OrdWhole},
    {"ORD", 50, Ord, OrdWhole},
    {"PSTR", 50, Pstr},
    {"RND", 50, Rnd},
    {"RIGHT", 50, Right, nullptr, RightParts},
    {"SIN", 50, Sin},
    {"UPC", 50, Upc},
    {"XPSET", 50, Xpset},
    {"YPSET", 50, Ypset},
}};

const BuiltinFunction* FindFunction(std::string_view name) {
  if (name.empty() || name.size() > 5) return nullptr;
  for (const BuiltinFunction& function : kFunctions)
    if (function.name == name) return &function;
  return nullptr;
}

}  // namespace tavi
