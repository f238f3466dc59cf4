// The expression evaluator: one scan of the text into operands and pending operators with
// priorities, then reduction by priority. Never fails outward: problems are reported.
#pragma once

#include <string>
#include <string_view>

#include "expressions/operand.h"
#include "expressions/session.h"

namespace tavi {

std::string Evaluate(Session& session, std::string_view text);
// Evaluate, with a whole-number result carried as its number.
Operand EvaluateOperand(Session& session, std::string_view text);
// The scan that reads the text as it goes, without remembering anything (Evaluate when the
// caches are off).
std::string ScanEvaluate(Session& session, std::string_view text);

// "^": reports base^exponent when the computation fails (logarithm of 0 or of a negative
// number, overflow) and then yields 0.
Number PowerOf(Session& session, Number base, Number exponent);

// Applies the binary operator `op` ("+", "<>", …) to two operand texts.
std::string ApplyOperator(Session& session, std::string_view op, const std::string& left,
                          const std::string& right, std::string_view expression);
// ApplyOperator on operands: numbers carried where the texts would give the same.
Operand ApplyOperands(Session& session, std::string_view op, Operand& left, Operand& right,
                      std::string_view expression);

}  // namespace tavi
