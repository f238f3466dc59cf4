// Evaluate: the scan into operands and pending operators, then the reduction by priority.
#include "expressions/evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "expressions/diagnostics.h"
#include "expressions/expression_plan.h"
#include "expressions/functions.h"
#include "expressions/messages.h"
#include "expressions/scan_rules.h"
#include "expressions/text.h"
#include "expressions/values.h"

namespace tavi {
namespace {

using scan::kMaxPending;
using scan::kMaxScanReports;

// A pending operator: a binary operator ("+", "<>", …) or a built-in function.
struct Pending {
  std::string_view op;
  const BuiltinFunction* function = nullptr;
  long long priority = 0;
};

std::optional<Number> AsNumber(Session& session, const std::string& text) {
  Number value = 0;
  const char separator = session.marks.separator;
  // The first "." counts as the separator; a copy is needed only when they differ.
  const size_t dot = separator == '.' ? std::string::npos : text.find('.');
  if (dot == std::string::npos) {
    if (ParseNumber(text, separator, value)) return value;
    return std::nullopt;
  }
  std::string copy = text;
  copy[dot] = separator;
  if (ParseNumber(copy, separator, value)) return value;
  return std::nullopt;
}

const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

// A computed number as an operand; a failure of the floating-point unit is reported.
Operand ComputedOperand(Session& session, Number value, std::string_view expression) {
  if (!std::isfinite(value)) {
    ErrorReport(session, msg::kCalculationFailed + std::string(expression));
    return Operand::Whole(0);
  }
  return NumberOperand(session, value);
}

class Scanner {
 public:
  Scanner(Session& session, std::string_view input) : session_(session), text_(Trim(input)) {
    operands_.reserve(4);  // most expressions have few operators; more grow the vector
    operands_.emplace_back();
  }

  std::string Run() {
    Scan();
    Reduce();
    return std::move(operands_[0]);
  }

 private:
  void Push(Pending pending, int number) {
    if (pending.function) operands_[static_cast<size_t>(count_)].clear();
    if (count_ == kMaxPending) {
      ScanReport(msg::kTooComplex);
    } else {
      ++count_;
    }
    pending.priority = base_ + number;
    pending_[static_cast<size_t>(count_)] = pending;
    if (operands_.size() <= static_cast<size_t>(count_)) operands_.emplace_back();
    else operands_[static_cast<size_t>(count_)].clear();
  }

  // A report of the scan, followed by the expression text.
  void ScanReport(const std::string& message) {
    if (scanReports_ < kMaxScanReports) ErrorReport(session_, message + text_);
    else session_.host.SetRunDown(false);
    ++scanReports_;
  }

  // The operand before an operator: the value of the name collected, else the literal.
  void TakeOperand() {
    if (!word_.empty()) literal_ = GetValue(session_, word_);
  }

  void Scan() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (inQuotes_ && c != '"') {
        literal_ += c;
      } else if (c == '"') {
        inQuotes_ = !inQuotes_;
      } else if (c == ' ' || c == '(') {
        scan::RaiseLatin(word_);
        if (const BuiltinFunction* function = scan::FunctionNamed(word_)) {
          Push({{}, function, 0}, function->priority);
          word_.clear();
        }
        if (c == '(') base_ += 100;
      } else if (c == ')') {
        base_ -= 100;
        if (base_ < 0) ScanReport(msg::kExtraBracket);
      } else if ((c >= '0' && c <= '9') || c == ',' || c == '.') {
        (word_.empty() ? literal_ : word_) += c;
      } else if (c == '-') {
        TakeOperand();
        const bool negation = literal_.empty();
        if (negation) operands_[static_cast<size_t>(count_)] = "0";
        else operands_[static_cast<size_t>(count_)].swap(literal_);  // the slot was empty
        Push({"-", nullptr, 0}, negation ? 35 : 10);
        word_.clear();
        literal_.clear();
      } else if (c == '[') {
        Subscript(i);
      } else if (scan::IsOperatorChar(c)) {
        TakeOperand();
        operands_[static_cast<size_t>(count_)].swap(literal_);  // the slot was empty
        const std::string_view op = scan::OperatorAt(text_, i);
        if (op.size() == 2) text_[i + 1] = ' ';
        Push({op, nullptr, 0}, scan::OperatorNumber(c));
        word_.clear();
        literal_.clear();
      } else if (!literal_.empty()) {
        ScanReport(msg::kBadFormula);
      } else {
        word_ += c;
      }
    }
    TakeOperand();
    operands_[static_cast<size_t>(count_)].swap(literal_);
  }

  // "[" at position i: the subscript up to the first "]" within 255 characters is evaluated
  // into the name and cut out of the text, so the scan goes on after the "]".
  void Subscript(size_t i) {
    const size_t close = std::string_view(text_).substr(i + 1, 255).find(']');
    if (close == std::string_view::npos) {
      ScanReport(msg::kUnclosedSubscript);
      word_ += "[]";
      return;
    }
    const std::string value = Evaluate(session_, std::string_view(text_).substr(i + 1, close));
    word_ += '[';
    word_ += value;
    word_ += ']';
    // In place: the subscript and its "]" go, and at most 255 characters after them stay.
    text_.erase(i + 1, close + 1);
    if (text_.size() > i + 1 + 255) text_.resize(i + 1 + 255);
  }

  void Reduce() {
    while (count_ > 0) {
      int k = 1;
      for (int j = 2; j <= count_; ++j)
        if (pending_[static_cast<size_t>(j)].priority > pending_[static_cast<size_t>(k)].priority) k = j;
      const auto at = static_cast<size_t>(k);
      const Pending& op = pending_[at];
      operands_[at - 1] = op.function ? op.function->apply(session_, operands_[at])
                                      : ApplyOperator(session_, op.op, operands_[at - 1], operands_[at], text_);
      for (size_t j = at; j < static_cast<size_t>(count_); ++j) {
        operands_[j] = std::move(operands_[j + 1]);
        pending_[j] = pending_[j + 1];
      }
      --count_;
    }
  }

  Session& session_;
  std::string text_;
  std::string word_;
  std::string literal_;
  bool inQuotes_ = false;
  long long base_ = 0;  // 100 per open bracket: a line of millions of "(" stays in range
  int count_ = 0;
  int scanReports_ = 0;
  std::vector<std::string> operands_;  // entries 0 … count_ (at least)
  std::array<Pending, kMaxPending + 1> pending_;
};

}  // namespace

namespace scan {

// Searched only when some function name has the word's length and first character: most
// words are variable names, answered at once.
const BuiltinFunction* FunctionNamed(std::string_view word) {
  static const auto kLengthAndFirst = [] {
    size_t longest = 0;
    for (const BuiltinFunction& function : kFunctions) longest = std::max(longest, function.name.size());
    std::vector<std::array<bool, 256>> table(longest + 1, std::array<bool, 256>{});
    for (const BuiltinFunction& function : kFunctions)
      if (!function.name.empty()) table[function.name.size()][static_cast<unsigned char>(function.name[0])] = true;
    return table;
  }();
  if (word.empty() || word.size() >= kLengthAndFirst.size() ||
      !kLengthAndFirst[word.size()][static_cast<unsigned char>(word[0])])
    return nullptr;
  return FindFunction(word);
}

}  // namespace scan

std::string ScanEvaluate(Session& session, std::string_view text) { return Scanner(session, text).Run(); }

std::string Evaluate(Session& session, std::string_view text) {
  if (!CachesOn(session)) return ScanEvaluate(session, text);
  return EvaluateOperand(session, text).TakeText();
}

Operand EvaluateOperand(Session& session, std::string_view text) {
  if (!CachesOn(session)) return Operand(ScanEvaluate(session, text));
  return EvaluateByPlan(session, text);
}

Number PowerOf(Session& session, Number base, Number exponent) {
  Number result = 0;
  bool failed = false;
  if (base == 0 && exponent != 0) {
    result = 0;
  } else if (base != 0 && exponent == 0) {
    result = 1;
  } else if (base > 0) {
    result = std::exp(exponent * std::log(base));
  } else if (base < 0 && exponent == std::trunc(exponent)) {
    result = std::exp(exponent * std::log(-base));
    if (std::fmod(exponent, 2.0L) != 0) result = -result;
  } else {
    failed = true;  // 0^0, or a fractional power of a negative number
  }
  if (failed || !std::isfinite(result)) {
    ErrorReport(session, NumberText(session, base) + "^" + NumberText(session, exponent));
    return 0;
  }
  return result;
}

namespace {

// The operators that read their operands as texts, but for the joins: positions, truth values
// and comparisons.
std::string TextOperator(Session& session, std::string_view op, const std::string& left, const std::string& right) {
  switch (op[0]) {
    case '@': return left.empty() ? "0" : IntText(static_cast<long long>(Pos(UpperCase(left), UpperCase(right))));
    case '#': return Truth(UpperCase(left) != UpperCase(right));
    case '~': return Truth(UpperCase(Trim(left)) == UpperCase(Trim(right)));
    case '&': return Truth(left == "TRUE" && right == "TRUE");
    case '?': return Truth(left == "TRUE" || right == "TRUE");
    default: break;
  }
  // Comparisons: as numbers when both are numbers, else as texts by character code.
  const std::optional<Number> l = AsNumber(session, left);
  const std::optional<Number> r = l ? AsNumber(session, right) : std::nullopt;
  const bool numeric = l && r;
  if (op == "=" || op == "<>") {
    const bool equal = left == right || (numeric && *l == *r);
    return Truth(op == "=" ? equal : !equal);
  }
  const int order = numeric ? (*l < *r ? -1 : (*l > *r ? 1 : 0)) : left.compare(right);
  if (op == "<") return Truth(order < 0);
  if (op == ">") return Truth(order > 0);
  if (op == "<=") return Truth(order <= 0);
  return Truth(order >= 0);  // ">="
}

}  // namespace

Operand ApplyOperands(Session& session, std::string_view op, Operand& left, Operand& right,
                      std::string_view expression) {
  // Two whole numbers add, subtract and multiply exactly as whole numbers while the result
  // stays below 10^15, which is what the computation in Number gives there.
  if (left.IsWhole() && right.IsWhole() && (op[0] == '+' || op[0] == '-' || op[0] == '*'))
    if (const std::optional<long long> result = WholeArithmetic(op[0], left.WholeNumber(), right.WholeNumber()))
      return Operand::Whole(*result);
  // Arithmetic reads both operands as numbers (the left one first, but for "/"), with the
  // reports of ToNumber.
  switch (op[0]) {
    case '+': {
      const Number l = ToNumber(session, left);
      return ComputedOperand(session, l + ToNumber(session, right), expression);
    }
    case '-': {
      const Number l = ToNumber(session, left);
      return ComputedOperand(session, l - ToNumber(session, right), expression);
    }
    case '*': {
      const Number l = ToNumber(session, left);
      return ComputedOperand(session, l * ToNumber(session, right), expression);
    }
    case '/': {
      const Number r = ToNumber(session, right);
      if (r == 0) {
        ErrorReport(session, msg::kDivisionByZero + std::string(expression));
        return std::move(left);
      }
      return ComputedOperand(session, ToNumber(session, left) / r, expression);
    }
    case '^': {
      const Number l = ToNumber(session, left);
      return NumberOperand(session, PowerOf(session, l, ToNumber(session, right)));
    }
    case ':': case ';': {
      // The left text is this operator's alone: the result is built on it.
      std::string joined = std::move(left).TakeText();
      if (op[0] == ':') joined += ':';
      AppendText(joined, right);
      return Operand(std::move(joined));
    }
    case '=': case '<': case '>':
      // Two whole numbers compare as numbers, as their texts would.
      if (left.IsWhole() && right.IsWhole()) {
        const long long l = left.WholeNumber();
        const long long r = right.WholeNumber();
        if (op == "=") return Operand(Truth(l == r));
        if (op == "<>") return Operand(Truth(l != r));
        if (op == "<") return Operand(Truth(l < r));
        if (op == ">") return Operand(Truth(l > r));
        if (op == "<=") return Operand(Truth(l <= r));
        return Operand(Truth(l >= r));
      }
      break;
    default: break;
  }
  return Operand(TextOperator(session, op, left.Text(), right.Text()));
}


std::string ApplyOperator(Session& session, std::string_view op, const std::string& left,
                          const std::string& right, std::string_view expression) {
  Operand l(left);
  Operand r(right);
  return ApplyOperands(session, op, l, r, expression).TakeText();
}

}  // namespace tavi
