// ExpressionPlans: the scan made once per text (PlanBuilder), then replayed against the
// variables each time (PlanRun). The builder walks the text exactly as the scan in
// evaluator.cpp does, cutting subscripts out and blanking the second character of "<>", "<="
// and ">=" in its copy, so every report shows the text the scan would show at that moment.
#include "expressions/expression_plan.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/functions.h"
#include "expressions/messages.h"
#include "expressions/numbers.h"
#include "expressions/scan_rules.h"
#include "expressions/text.h"
#include "expressions/values.h"

namespace tavi {

// Where the operand before an operator, or at the end, comes from.
struct OperandSource {
  enum class Kind : uint8_t {
    kLiteral,  // the literal collected (digits, quoted text), perhaps empty
    kName,     // a name written out in the text: GetValue of it
    kWord,     // a name holding a subscript's value, built while the plan runs
  };
  Kind kind = Kind::kLiteral;
  std::string text;  // the literal, or the name as the scan hands it to GetValue
  std::string key;   // kName: the name as GetValue looks it up in the table
  bool literalIsWhole = false;
  long long whole = 0;  // kLiteral: its number when literalIsWhole
  // kName: the row found last, good while the table has not been cut since.
  mutable long long row = -1;
  mutable uint64_t cuts = 0;
};

struct PlanStep {
  enum class Kind : uint8_t {
    kReport,          // a report of the scan: `text` is the whole message
    kFunction,        // a built-in function is pushed
    kOperator,        // `operand` is taken, then the binary operator `op` is pushed
    kMinus,           // `operand` is taken; "-" is a negation when it is empty
    kWordText,        // `text` is added to the name being built
    kWordSubscript,   // the subscript's value in brackets is added to it
    kWordRaise,       // its letters a..z are raised
    kEnd,             // `operand` is taken as the last operand
  };
  Kind kind = Kind::kEnd;
  OperandSource operand;
  std::string_view op;
  const BuiltinFunction* function = nullptr;
  long long priority = 0;  // kMinus: the bracket level, to which 35 or 10 is added
  std::string text;
  std::unique_ptr<ExpressionPlan> subscript;
  // kWordSubscript of an element named as the table writes names ("A[" before the subscript,
  // nothing after it): its row is found by number when the subscript is whole.
  std::string elementHead;
  mutable ElementGuess elementGuess;
};

// The short way of a plan made only of variables, whole literals, + - * /, INT, ABS and at
// most one comparison at the end: when every variable holds a whole number, the operands are
// numbers and each step's result is carried as the number its text would read back as.
// Nothing it does can be seen (no report, no event), so when any operand or step leaves the
// way (a text, a named value, a division by 0) the plan simply runs in full from the start.
struct NumericPlan {
  enum class Op : uint8_t { kAdd, kSubtract, kMultiply, kDivide, kInt, kAbs, kEqual, kNotEqual, kLess, kGreater,
                            kLessEqual, kGreaterEqual };
  struct Reduction {
    size_t at;  // as in the scan's reduction: slot at - 1 receives the result
    Op op;
  };
  std::vector<const OperandSource*> operands;  // nullptr: a zero (a negation's, or a function's own)
  std::vector<Reduction> reductions;        // at least one
};

struct ExpressionPlan {
  std::vector<PlanStep> steps;
  std::string finalText;    // the text as the reduction's reports show it
  size_t operandCount = 1;  // operands at most: pending operators + 1
  std::optional<NumericPlan> numeric;
};

namespace {

using scan::kMaxPending;
using scan::kMaxScanReports;

bool IsNumericSource(const OperandSource& source) {
  return source.kind == OperandSource::Kind::kName || source.literalIsWhole;
}

std::optional<NumericPlan::Op> NumericOperator(std::string_view op) {
  using Op = NumericPlan::Op;
  if (op == "+") return Op::kAdd;
  if (op == "-") return Op::kSubtract;
  if (op == "*") return Op::kMultiply;
  if (op == "/") return Op::kDivide;
  if (op == "=") return Op::kEqual;
  if (op == "<>") return Op::kNotEqual;
  if (op == "<") return Op::kLess;
  if (op == ">") return Op::kGreater;
  if (op == "<=") return Op::kLessEqual;
  if (op == ">=") return Op::kGreaterEqual;
  return std::nullopt;
}

bool IsComparison(NumericPlan::Op op) { return op >= NumericPlan::Op::kEqual; }

// The numeric short way of a plan's steps, when they have that shape. The pushes and the
// reduction order are worked out here as the run would make them with every variable
// holding a number (so no "-" after a variable is a negation).
std::optional<NumericPlan> MakeNumericPlan(const std::vector<PlanStep>& steps) {
  NumericPlan numeric;
  struct Pushed {
    NumericPlan::Op op;
    long long priority;
  };
  std::vector<Pushed> pending(1, Pushed{NumericPlan::Op::kAdd, 0});  // entry 0 unused, as in the run
  numeric.operands.push_back(nullptr);
  const auto push = [&](NumericPlan::Op op, long long priority) {
    pending.push_back({op, priority});
    numeric.operands.push_back(nullptr);
  };
  for (const PlanStep& step : steps) {
    switch (step.kind) {
      case PlanStep::Kind::kFunction:
        if (step.function->name == "INT") push(NumericPlan::Op::kInt, step.priority);
        else if (step.function->name == "ABS") push(NumericPlan::Op::kAbs, step.priority);
        else return std::nullopt;
        break;
      case PlanStep::Kind::kOperator: {
        const std::optional<NumericPlan::Op> op = NumericOperator(step.op);
        if (!op || !IsNumericSource(step.operand)) return std::nullopt;
        numeric.operands.back() = &step.operand;
        push(*op, step.priority);
        break;
      }
      case PlanStep::Kind::kMinus:
        if (step.operand.kind == OperandSource::Kind::kLiteral && step.operand.text.empty()) {
          push(NumericPlan::Op::kSubtract, step.priority + 35);  // a negation: 0 - x
        } else {
          if (!IsNumericSource(step.operand)) return std::nullopt;
          numeric.operands.back() = &step.operand;
          push(NumericPlan::Op::kSubtract, step.priority + 10);
        }
        break;
      case PlanStep::Kind::kEnd:
        if (!IsNumericSource(step.operand)) return std::nullopt;
        numeric.operands.back() = &step.operand;
        break;
      default:
        return std::nullopt;  // reports and names built from subscripts
    }
  }
  if (pending.size() == 1) return std::nullopt;
  while (pending.size() > 1) {
    size_t at = 1;
    for (size_t j = 2; j < pending.size(); ++j)
      if (pending[j].priority > pending[at].priority) at = j;
    numeric.reductions.push_back({at, pending[at].op});
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // A comparison gives TRUE or FALSE, which no further step could read as a number.
  for (size_t k = 0; k + 1 < numeric.reductions.size(); ++k)
    if (IsComparison(numeric.reductions[k].op)) return std::nullopt;
  return numeric;
}

bool IsWordStep(PlanStep::Kind kind) {
  return kind == PlanStep::Kind::kWordText || kind == PlanStep::Kind::kWordSubscript ||
         kind == PlanStep::Kind::kWordRaise;
}

// The names made of a table-written text and one subscript, taken as they are: "A[J]", not
// "a[J]" (raised by GetValue), "A[I][J]" or "A[I]B".
void MarkElements(std::vector<PlanStep>& steps) {
  for (size_t i = 1; i < steps.size(); ++i) {
    if (steps[i].kind != PlanStep::Kind::kWordSubscript) continue;
    const PlanStep& head = steps[i - 1];
    if (head.kind != PlanStep::Kind::kWordText || (i >= 2 && IsWordStep(steps[i - 2].kind))) continue;
    if (!IsTableName(head.text) || head.text.find_first_of("[]") != std::string::npos) continue;
    size_t next = i + 1;
    while (next < steps.size() && steps[next].kind == PlanStep::Kind::kWordRaise) ++next;  // raises no digit
    if (next == steps.size() || IsWordStep(steps[next].kind) || steps[next].operand.kind != OperandSource::Kind::kWord)
      continue;
    steps[i].elementHead = head.text + "[";
  }
}

class PlanBuilder {
 public:
  explicit PlanBuilder(std::string_view input) : text_(Trim(input)), plan_(std::make_unique<ExpressionPlan>()) {}

  std::unique_ptr<ExpressionPlan> Build() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (inQuotes_ && c != '"') {
        literal_ += c;
      } else if (c == '"') {
        inQuotes_ = !inQuotes_;
      } else if (c == ' ' || c == '(') {
        if (dynamic_) {
          FlushWord();
          Emit(PlanStep::Kind::kWordRaise);
        } else {
          scan::RaiseLatin(word_);
          // A name with a subscript never names a function: no function name holds "[".
          if (const BuiltinFunction* function = scan::FunctionNamed(word_)) {
            PlanStep& step = Emit(PlanStep::Kind::kFunction);
            step.function = function;
            step.priority = base_ + function->priority;
            Pushed();
            word_.clear();
          }
        }
        if (c == '(') base_ += 100;
      } else if (c == ')') {
        base_ -= 100;
        if (base_ < 0) Report(msg::kExtraBracket);
      } else if ((c >= '0' && c <= '9') || c == ',' || c == '.') {
        (WordEmpty() ? literal_ : word_) += c;
      } else if (c == '-') {
        OperandSource operand = TakeOperand();
        PlanStep& step = Emit(PlanStep::Kind::kMinus);
        step.operand = std::move(operand);
        step.op = "-";
        step.priority = base_;
        Pushed();
        ClearOperand();
      } else if (c == '[') {
        Subscript(i);
      } else if (scan::IsOperatorChar(c)) {
        OperandSource operand = TakeOperand();
        const std::string_view op = scan::OperatorAt(text_, i);
        if (op.size() == 2) text_[i + 1] = ' ';
        PlanStep& step = Emit(PlanStep::Kind::kOperator);
        step.operand = std::move(operand);
        step.op = op;
        step.priority = base_ + scan::OperatorNumber(c);
        Pushed();
        ClearOperand();
      } else if (!literal_.empty()) {
        Report(msg::kBadFormula);
      } else {
        word_ += c;
      }
    }
    OperandSource operand = TakeOperand();
    Emit(PlanStep::Kind::kEnd).operand = std::move(operand);
    plan_->finalText = text_;
    plan_->operandCount = static_cast<size_t>(mostPending_) + 1;
    plan_->numeric = MakeNumericPlan(plan_->steps);
    MarkElements(plan_->steps);
    return std::move(plan_);
  }

 private:
  PlanStep& Emit(PlanStep::Kind kind) {
    plan_->steps.emplace_back();
    plan_->steps.back().kind = kind;
    return plan_->steps.back();
  }

  void Report(const std::string& message) { Emit(PlanStep::Kind::kReport).text = message + text_; }

  // A push of an operator or function, counted as the scan counts it; past the 40th the
  // last one is replaced and the scan reports.
  void Pushed() {
    if (pending_ == kMaxPending) Report(msg::kTooComplex);
    else ++pending_;
    mostPending_ = std::max(mostPending_, pending_);
  }

  bool WordEmpty() const { return !dynamic_ && word_.empty(); }

  // The static tail of a name being built goes into the plan.
  void FlushWord() {
    if (word_.empty()) return;
    Emit(PlanStep::Kind::kWordText).text = word_;
    word_.clear();
  }

  OperandSource TakeOperand() {
    OperandSource source;
    if (dynamic_) {
      FlushWord();
      source.kind = OperandSource::Kind::kWord;
    } else if (!word_.empty()) {
      source.kind = OperandSource::Kind::kName;
      source.text = word_;
      source.key = IsTableName(word_) ? word_ : UpperCase(Trim(word_));
    } else {
      source.kind = OperandSource::Kind::kLiteral;
      source.text = literal_;
      if (const std::optional<long long> whole = CanonicalWhole(literal_)) {
        source.literalIsWhole = true;
        source.whole = *whole;
      }
    }
    return source;
  }

  void ClearOperand() {
    word_.clear();
    dynamic_ = false;
    literal_.clear();
  }

  // "[" at position i: as the scan, the subscript up to the first "]" within 255 characters
  // goes into the name (evaluated when the plan runs) and is cut out of the text, keeping at
  // most 255 characters after it.
  void Subscript(size_t i) {
    const size_t close = std::string_view(text_).substr(i + 1, 255).find(']');
    if (close == std::string_view::npos) {
      Report(msg::kUnclosedSubscript);
      word_ += "[]";
      return;
    }
    std::unique_ptr<ExpressionPlan> inner = PlanBuilder(std::string_view(text_).substr(i + 1, close)).Build();
    FlushWord();
    Emit(PlanStep::Kind::kWordSubscript).subscript = std::move(inner);
    dynamic_ = true;
    text_.erase(i + 1, close + 1);
    if (text_.size() > i + 1 + 255) text_.resize(i + 1 + 255);
  }

  std::string text_;
  std::unique_ptr<ExpressionPlan> plan_;
  std::string literal_;
  std::string word_;      // the name being built; with dynamic_, only its part not yet in the plan
  bool dynamic_ = false;  // the name holds a subscript's value, so it is built while the plan runs
  bool inQuotes_ = false;
  long long base_ = 0;  // 100 per open bracket
  int pending_ = 0;
  int mostPending_ = 0;
};

// The row of a variable named in the text, remembered while the table is not cut back; -1
// when no variable has the name.
long long RowOf(const VariableTable& vars, const OperandSource& source) {
  if (source.row >= 0 && source.cuts == vars.Cuts()) return source.row;
  // An empty key could find a row left without a name, which a new name may take over.
  if (source.key.empty()) return -1;
  const long long row = vars.Find(source.key);
  if (row >= 0) {
    source.row = row;
    source.cuts = vars.Cuts();
  }
  return row;
}

const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

// A value of the numeric short way. A whole number below 10^15 is carried as one: its
// long double would hold it exactly, so whole steps give what the long double steps give.
// Left uninitialised until an operand is read into it: a pass must not pay for 41 of them.
// `number` is read only when isWhole is false.
struct NumericValue {
  long long whole;
  Number number;
  bool isWhole;

  Number AsNumber() const { return isWhole ? static_cast<Number>(whole) : number; }
  void Set(Number value) {
    isWhole = SmallWhole(value, whole);  // -0 becomes 0, as its text is "0"
    number = value;
  }
};

// The number a result's text reads back as: a whole number below 10^15 is its own text; any
// other goes through its text. False when the text is no number.
bool ReadBack(Session& session, Number value, NumericValue& read) {
  read.isWhole = SmallWhole(value, read.whole);  // -0 reads as 0
  if (read.isWhole) return true;
  long long scaled = 0;
  int decimals = 0;
  if (FewDecimals(value, scaled, decimals)) {
    // A fraction, as a rule; were it whole, the long double steps give the same results.
    read.number = FewDecimalsValue(scaled, decimals);
    return true;
  }
  Number parsed = 0;
  if (!ParseNumber(NumberText(session, value), session.marks.separator, parsed)) return false;
  read.Set(parsed);
  return true;
}

// A step of two whole numbers whose result is a whole number below 10^15, computed without
// floating point; empty when the result is none (a fraction, or too large).
std::optional<long long> WholeStep(NumericPlan::Op op, long long a, long long b) {
  using Op = NumericPlan::Op;
  switch (op) {
    case Op::kAdd: return WholeArithmetic('+', a, b);
    case Op::kSubtract: return WholeArithmetic('-', a, b);
    case Op::kMultiply: return WholeArithmetic('*', a, b);
    case Op::kDivide:  // the quotient of two numbers below 10^15 stays below it
      if (b == 0 || a % b != 0) return std::nullopt;
      return a / b;
    case Op::kInt: return b;
    case Op::kAbs: return b < 0 ? -b : b;
    default: return std::nullopt;
  }
}

std::optional<bool> WholeComparison(NumericPlan::Op op, long long a, long long b) {
  using Op = NumericPlan::Op;
  switch (op) {
    case Op::kEqual: return a == b;
    case Op::kNotEqual: return a != b;
    case Op::kLess: return a < b;
    case Op::kGreater: return a > b;
    case Op::kLessEqual: return a <= b;
    case Op::kGreaterEqual: return a >= b;
    default: return std::nullopt;
  }
}

// The numeric short way; empty when the plan has to run in full.
std::optional<Operand> RunNumeric(Session& session, const NumericPlan& plan) {
  using Op = NumericPlan::Op;
  NumericValue values[kMaxPending + 1];
  size_t count = plan.operands.size();
  for (size_t k = 0; k < count; ++k) {
    const OperandSource* source = plan.operands[k];
    values[k].isWhole = true;
    if (source == nullptr) {
      values[k].whole = 0;
    } else if (source->kind == OperandSource::Kind::kLiteral) {
      values[k].whole = source->whole;
    } else {
      const long long row = RowOf(session.vars, *source);
      if (row < 0 || !session.vars.Whole(static_cast<size_t>(row), values[k].whole)) return std::nullopt;
    }
  }
  for (size_t r = 0; r < plan.reductions.size(); ++r) {
    const NumericPlan::Reduction& step = plan.reductions[r];
    const NumericValue& left = values[step.at - 1];
    const NumericValue& right = values[step.at];
    const bool last = r + 1 == plan.reductions.size();
    if (left.isWhole && right.isWhole) {
      if (const std::optional<bool> truth = WholeComparison(step.op, left.whole, right.whole))
        return Operand(Truth(*truth));
      if (const std::optional<long long> result = WholeStep(step.op, left.whole, right.whole)) {
        if (last) return Operand::Whole(*result);
        values[step.at - 1] = NumericValue{*result, 0, true};
        for (size_t k = step.at; k + 1 < count; ++k) values[k] = values[k + 1];
        --count;
        continue;
      }
    }
    const Number a = left.AsNumber();
    const Number b = right.AsNumber();
    Number result = 0;
    switch (step.op) {
      case Op::kAdd: result = a + b; break;
      case Op::kSubtract: result = a - b; break;
      case Op::kMultiply: result = a * b; break;
      case Op::kDivide:
        if (b == 0) return std::nullopt;  // reported by the full run
        result = a / b;
        break;
      case Op::kInt: result = Truncated(b); break;
      case Op::kAbs: result = std::fabs(b); break;
      case Op::kEqual: return Operand(Truth(a == b));
      case Op::kNotEqual: return Operand(Truth(a != b));
      case Op::kLess: return Operand(Truth(a < b));
      case Op::kGreater: return Operand(Truth(a > b));
      case Op::kLessEqual: return Operand(Truth(a <= b));
      case Op::kGreaterEqual: return Operand(Truth(a >= b));
    }
    if (!std::isfinite(result)) return std::nullopt;  // reported by the full run
    if (last) return NumberOperand(session, result);
    if (!ReadBack(session, result, values[step.at - 1])) return std::nullopt;
    for (size_t k = step.at; k + 1 < count; ++k) values[k] = values[k + 1];
    --count;
  }
  return std::nullopt;  // not reached: the last reduction returns
}

// GetValue of a name written out in the text, its row remembered between passes.
Operand LookUp(Session& session, const OperandSource& source) {
  if (const long long row = RowOf(session.vars, source); row >= 0) return session.vars.ValueOperand(static_cast<size_t>(row));
  return Operand(GetValue(session, source.text));
}

// Room kept behind a long text that a join may build on, so that adding the colon and a
// short right side does not copy the text once more.
constexpr size_t kJoinRoom = 32;

bool IsJoin(std::string_view op) { return op == ":" || op == ";"; }

// LookUp of the left operand of a join: a copy of a long text gets room to grow.
Operand LookUpToJoin(Session& session, const OperandSource& source) {
  if (const long long row = RowOf(session.vars, source); row >= 0) {
    const auto at = static_cast<size_t>(row);
    long long whole = 0;
    if (session.vars.Whole(at, whole)) return Operand::Whole(whole);
    const std::string& value = session.vars.Value(at);
    std::string copy;
    copy.reserve(value.size() + kJoinRoom);
    copy.append(value);
    return Operand(std::move(copy));
  }
  return Operand(GetValue(session, source.text));
}

// One pass of a plan: the operands and pending operators of the scan, then the reduction.
class PlanRun {
 public:
  // Runs `plan` once; a plan of one name or literal goes without a PlanRun.
  static Operand RunPlan(Session& session, const ExpressionPlan& plan);

  PlanRun(Session& session, const ExpressionPlan& plan) : session_(session), plan_(plan) {
    if (plan.operandCount <= kInlineSlots) return;
    if (plan.operandCount > kPooledSlots) {
      heapSlots_ = std::make_unique<Operand[]>(plan.operandCount);
    } else if (SpareSlots().empty()) {
      heapSlots_ = std::make_unique<Operand[]>(kPooledSlots);
    } else {
      heapSlots_ = std::move(SpareSlots().back());
      SpareSlots().pop_back();
      heapSlots_[0] = Operand();  // every other slot is cleared as its operator is pushed
    }
    slots_ = heapSlots_.get();
  }
  ~PlanRun() {
    if (!heapSlots_ || plan_.operandCount > kPooledSlots || SpareSlots().size() >= kMostSpareSlots) return;
    // A long text left behind in a slot is not kept alive with the array.
    for (size_t k = 0; k < plan_.operandCount; ++k)
      if (heapSlots_[k].TextCapacity() > kLongestKeptText) heapSlots_[k] = Operand();
    SpareSlots().push_back(std::move(heapSlots_));
  }
  PlanRun(const PlanRun&) = delete;
  PlanRun& operator=(const PlanRun&) = delete;

  Operand Run() {
    for (const PlanStep& step : plan_.steps) {
      switch (step.kind) {
        case PlanStep::Kind::kReport:
          JoinDeferred();
          Report(step.text);
          break;
        case PlanStep::Kind::kFunction:
          slots_[count_] = Operand();
          Push(Pending{&step, step.priority});
          break;
        case PlanStep::Kind::kOperator:
          BeforeTaking(step.operand);
          if (!IsJoin(step.op) || step.operand.kind != OperandSource::Kind::kName) slots_[count_] = Take(step.operand);
          else if (!DeferJoinHead(step.operand)) slots_[count_] = LookUpToJoin(session_, step.operand);
          Push(Pending{&step, step.priority});
          break;
        case PlanStep::Kind::kMinus: {
          BeforeTaking(step.operand);
          Operand value = Take(step.operand);
          const bool negation = value.Empty();
          slots_[count_] = negation ? Operand::Whole(0) : std::move(value);
          Push(Pending{&step, step.priority + (negation ? 35 : 10)});
          break;
        }
        case PlanStep::Kind::kWordText:
          word_ += step.text;
          break;
        case PlanStep::Kind::kWordSubscript: {
          JoinDeferred();
          const Operand value = RunPlan(session_, *step.subscript);
          if (!step.elementHead.empty() && value.IsWhole()) {
            elementRow_ = session_.vars.FindElement(step.elementHead, value.WholeNumber(), step.elementGuess);
            if (elementRow_ >= 0) break;  // the name is not needed
          }
          word_ += '[';
          AppendText(word_, value);
          word_ += ']';
          break;
        }
        case PlanStep::Kind::kWordRaise:
          scan::RaiseLatin(word_);
          break;
        case PlanStep::Kind::kEnd:
          BeforeTaking(step.operand);
          slots_[count_] = Take(step.operand);
          break;
      }
    }
    Reduce();
    return std::move(slots_[0]);
  }

 private:
  // Left uninitialised until pushed: a pass must not pay for 41 of them.
  struct Pending {
    const PlanStep* step;  // its function, or its operator
    long long priority;
  };
  static constexpr size_t kInlineSlots = 4;
  // Slots of longer expressions come from arrays that finished runs leave behind, so a pass
  // allocates none; nested runs (subscripts, key handlers) take one each.
  static constexpr size_t kPooledSlots = static_cast<size_t>(kMaxPending) + 1;
  static constexpr size_t kMostSpareSlots = 16;
  static constexpr size_t kLongestKeptText = 256;
  static std::vector<std::unique_ptr<Operand[]>>& SpareSlots() {
    thread_local std::vector<std::unique_ptr<Operand[]>> spare;
    return spare;
  }

  void Report(const std::string& text) {
    if (reports_ < kMaxScanReports) ErrorReport(session_, text);
    else session_.host.SetRunDown(false);
    ++reports_;
  }

  void Push(Pending pending) {
    if (count_ < static_cast<size_t>(kMaxPending)) ++count_;
    pending_[count_] = pending;
    slots_[count_] = Operand();
  }

  Operand Take(const OperandSource& source) {
    switch (source.kind) {
      case OperandSource::Kind::kLiteral:
        return source.literalIsWhole ? Operand::Whole(source.whole) : Operand(source.text);
      case OperandSource::Kind::kName:
        return LookUp(session_, source);
      case OperandSource::Kind::kWord: {
        if (elementRow_ >= 0) {
          const auto row = static_cast<size_t>(elementRow_);
          elementRow_ = -1;
          word_.clear();
          return session_.vars.ValueOperand(row);
        }
        Operand value = GetOperand(session_, word_);
        word_.clear();
        return value;
      }
    }
    return Operand();
  }

  void Reduce() {
    while (count_ > 0) {
      size_t at = 1;
      for (size_t j = 2; j <= count_; ++j)
        if (pending_[j].priority > pending_[at].priority) at = j;
      const PlanStep& op = *pending_[at].step;
      if (!ReduceDeferred(at, op)) {
        JoinDeferred();
        if (op.function == nullptr)
          slots_[at - 1] = ApplyOperands(session_, op.op, slots_[at - 1], slots_[at], plan_.finalText);
        else if (op.function->whole != nullptr)
          slots_[at - 1] = Operand::Whole(op.function->whole(session_, slots_[at].Text()));
        else
          slots_[at - 1] = Operand(op.function->apply(session_, slots_[at].Text()));
      }
      for (size_t j = at; j < count_; ++j) {
        slots_[j] = std::move(slots_[j + 1]);
        pending_[j] = pending_[j + 1];
      }
      --count_;
    }
    JoinDeferred();
  }

  // A long text that LEFT, RIGHT or MID takes apart is not copied into the join that makes
  // their argument: while it is deferred, its slot holds only what the joins add behind it,
  // and the text is read in its row when the function runs. Looking a variable up changes
  // nothing, so only steps that could (a report, a named value, a subscript, any other
  // reduction) make the join whole first.
  bool DeferJoinHead(const OperandSource& source) {
    if (deferredSlot_ >= 0 || count_ == 0 || count_ + 1 >= static_cast<size_t>(kMaxPending)) return false;
    const BuiltinFunction* function = pending_[count_].step->function;
    if (function == nullptr || function->parts == nullptr) return false;  // not the argument's first operand
    const long long row = RowOf(session_.vars, source);
    long long whole = 0;
    if (row < 0 || session_.vars.Whole(static_cast<size_t>(row), whole)) return false;
    deferredSlot_ = static_cast<long long>(count_);
    deferredRow_ = static_cast<size_t>(row);
    deferredVersion_ = session_.vars.Version();
    slots_[count_] = Operand();
    return true;
  }

  // Taking a literal, or a variable of the table, leaves every row as it is.
  void BeforeTaking(const OperandSource& source) {
    if (deferredSlot_ < 0) return;
    if (source.kind == OperandSource::Kind::kLiteral) return;
    if (source.kind == OperandSource::Kind::kName && RowOf(session_.vars, source) >= 0) return;
    JoinDeferred();
  }

  void JoinDeferred() {
    if (deferredSlot_ < 0) return;
    assert(session_.vars.Version() == deferredVersion_);
    Operand& slot = slots_[deferredSlot_];
    const std::string& head = session_.vars.Value(deferredRow_);
    const std::string& tail = slot.Text();
    std::string joined;
    joined.reserve(head.size() + tail.size() + kJoinRoom);
    joined.append(head).append(tail);
    slot = Operand(std::move(joined));
    deferredSlot_ = -1;
  }

  // A join onto the deferred text, or the function taking it apart; false for any other.
  bool ReduceDeferred(size_t at, const PlanStep& op) {
    if (deferredSlot_ < 0) return false;
    const auto slot = static_cast<size_t>(deferredSlot_);
    if (op.function == nullptr && IsJoin(op.op) && at - 1 == slot) {
      std::string tail = std::move(slots_[slot]).TakeText();
      if (op.op[0] == ':') tail += ':';
      AppendText(tail, slots_[at]);
      slots_[slot] = Operand(std::move(tail));
      return true;
    }
    if (op.function == nullptr || op.function->parts == nullptr || at != slot) return false;
    // The argument splits at its first colon: the text's own when it has one.
    const std::string& tail = slots_[slot].Text();
    if (tail.empty() || tail[0] != ':' || session_.vars.FirstColon(deferredRow_) != std::string::npos) return false;
    assert(session_.vars.Version() == deferredVersion_);
    const std::string& head = session_.vars.Value(deferredRow_);
    slots_[at - 1] = Operand(op.function->parts(session_, head, std::string_view(tail).substr(1)));
    deferredSlot_ = -1;
    return true;
  }

  Session& session_;
  const ExpressionPlan& plan_;
  std::string word_;
  Operand inlineSlots_[kInlineSlots];
  std::unique_ptr<Operand[]> heapSlots_;
  Operand* slots_ = inlineSlots_;
  Pending pending_[kMaxPending + 1];
  size_t count_ = 0;
  int reports_ = 0;
  long long elementRow_ = -1;    // the row of the element being taken, found by number
  long long deferredSlot_ = -1;  // the slot of a deferred join's text, or -1
  size_t deferredRow_ = 0;       // the row holding that text
  uint64_t deferredVersion_ = 0;  // the table's version when it was deferred (checked in debug builds)
};

Operand PlanRun::RunPlan(Session& session, const ExpressionPlan& plan) {
  // A lone name or literal, the most common plan (a subscript, a value assigned), is taken
  // as it stands; a numeric plan tries its short way first.
  if (plan.steps.size() == 1 && plan.steps[0].operand.kind != OperandSource::Kind::kWord) {
    const OperandSource& source = plan.steps[0].operand;
    if (source.kind == OperandSource::Kind::kName) return LookUp(session, source);
    return source.literalIsWhole ? Operand::Whole(source.whole) : Operand(source.text);
  }
  if (plan.numeric)
    if (std::optional<Operand> result = RunNumeric(session, *plan.numeric)) return std::move(*result);
  return PlanRun(session, plan).Run();
}

// Texts longer than this are scanned afresh each time rather than remembered.
constexpr size_t kLongestPlanned = 4096;
// Past this many plans the session forgets them all and starts again (a program that makes
// new texts without end, through EDIT for instance, must not fill the memory).
constexpr size_t kMostPlans = 20000;

}  // namespace

namespace {

// Generations are counted for the whole process, so no two sets of plans ever share one.
uint64_t NewGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

ExpressionPlans::ExpressionPlans() : generation_(NewGeneration()) {}
ExpressionPlans::~ExpressionPlans() = default;

const ExpressionPlan& ExpressionPlans::For(std::string_view text) {
  if (const auto found = plans_.find(text); found != plans_.end()) return *found->second;
  if (plans_.size() >= kMostPlans && running_ == 0) {
    plans_.clear();
    generation_ = NewGeneration();
  }
  auto plan = PlanBuilder(text).Build();
  const ExpressionPlan& made = *plan;
  plans_.emplace(std::string(text), std::move(plan));
  return made;
}

Operand ExpressionPlans::Run(Session& session, const ExpressionPlan& plan) {
  // While a plan runs (a function or a key press may evaluate again) no plan is forgotten.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(running_);
  return PlanRun::RunPlan(session, plan);
}

Operand ExpressionPlans::Evaluate(Session& session, std::string_view text) { return Run(session, For(text)); }

namespace {

ExpressionPlans& PlansOf(Session& session) {
  if (!session.expressionPlans) session.expressionPlans = std::make_unique<ExpressionPlans>();
  return *session.expressionPlans;
}

}  // namespace

Operand EvaluateByPlan(Session& session, std::string_view text) {
  if (text.size() > kLongestPlanned) return Operand(ScanEvaluate(session, text));
  return PlansOf(session).Evaluate(session, text);
}

Operand PlannedExpression::Evaluate(Session& session, std::string_view text) {
  if (!CachesOn(session) || text.size() > kLongestPlanned) return EvaluateOperand(session, text);
  ExpressionPlans& plans = PlansOf(session);
  if (plan_ == nullptr || generation_ != plans.generation_) {
    plan_ = &plans.For(text);
    generation_ = plans.generation_;  // read after For, which may have forgotten the others
  }
  return plans.Run(session, *plan_);
}

}  // namespace tavi
