// The scan of an expression, remembered: what the scan learns from the text alone (operands,
// operators with their priorities, names, literals, function calls, subscripts to evaluate,
// the reports it makes and the text they show) is kept per text, so a loop scans each of its
// expressions once. Everything that depends on values (names looked up, subscripts
// evaluated, INKEY pumping, the reports of the reduction) still happens each time, in the
// order the scan would make it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expressions/operand.h"
#include "expressions/session.h"
#include "expressions/variable_table.h"

namespace tavi {

struct ExpressionPlan;

// The plans of one session, by expression text.
class ExpressionPlans {
 public:
  ExpressionPlans();
  ~ExpressionPlans();
  ExpressionPlans(const ExpressionPlans&) = delete;
  ExpressionPlans& operator=(const ExpressionPlans&) = delete;

  // Evaluate `text` by its plan, made on first use.
  Operand Evaluate(Session& session, std::string_view text);

 private:
  friend class PlannedExpression;
  const ExpressionPlan& For(std::string_view text);
  Operand Run(Session& session, const ExpressionPlan& plan);

  std::unordered_map<std::string, std::unique_ptr<ExpressionPlan>, ShortTextHasher, std::equal_to<>> plans_;
  int running_ = 0;  // plans being run: none is forgotten meanwhile
  uint64_t generation_;  // new whenever the plans are forgotten, unique in the process
};

// An expression that one place of the program evaluates again and again (a line's
// statement): its plan is held here, so a pass costs no look-up by text. It must always be
// asked with the same text.
class PlannedExpression {
 public:
  // As EvaluateOperand(session, text).
  Operand Evaluate(Session& session, std::string_view text);

 private:
  const ExpressionPlan* plan_ = nullptr;
  uint64_t generation_ = 0;  // of the plans plan_ belongs to
};

// Evaluate through the session's plans.
Operand EvaluateByPlan(Session& session, std::string_view text);

}  // namespace tavi
