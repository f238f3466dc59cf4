// Fast paths of the statements a loop runs most (assignments, IF, GOTO, GOSUB, RETURN, NEXT,
// WHILE, WEND and the lines that do nothing): what a line's statement text says is worked out the
// first time the line runs and kept with the line in the line cache until the program text
// changes. A fast path then does exactly what the statement's handler would do with that
// text, in the same order, without reading the text again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "expressions/expression_plan.h"
#include "interpreter/run.h"

namespace tavi {

// A variable's row, found once and good while the table is not cut back.
class RememberedRow {
 public:
  // The row named `key` (trimmed, upper case), or -1.
  long long Find(const VariableTable& vars, std::string_view key);

 private:
  friend void SetRemembered(Session&, RememberedRow&, const std::string&, Operand&&);
  enum class NameForm : uint8_t { kUnknown, kAsTheTableHoldsIt, kOther };
  long long row_ = -1;
  uint64_t cuts_ = 0;
  NameForm form_ = NameForm::kUnknown;  // of the name SetRemembered is given, always the same
};

// SetVar(session, name, value), the row of a name written as the table holds it remembered.
// `row` must always be given the same name.
void SetRemembered(Session& session, RememberedRow& row, const std::string& name, Operand&& value);

// Whether a condition's value, raised as ConditionValue raises it, is `word` ("TRUE" or
// "FALSE").
bool ConditionIs(const Operand& value, std::string_view word);

struct LineMemo;
// A fast path gets the statement text its handler would get. It answers false, having done
// nothing, when the handler has to run instead.
using FastPath = bool (*)(Run& run, const std::string& text, LineMemo& memo);

struct LineMemo {
  FastPath fast = nullptr;  // none: the line always runs its handler
  bool learnt = false;      // the fields below describe the text
  bool usable = false;      // GOSUB: not GOSUB ON, whose name is computed each time

  // The variable assigned; the label of GOTO, IF … GOTO or GOSUB; NEXT's variable.
  std::string name;
  std::string expression;  // the value assigned; the condition of IF or WHILE; GOSUB's argument
  PlannedExpression value;
  RememberedRow row;       // of `name`, or of ARG for GOSUB
  // An assignment to an array element: the name up to its "[", the subscript and its plan.
  std::string head;
  std::string subscript;
  PlannedExpression subscriptValue;
  ElementGuess elementGuess;
  bool flag = false;       // assignment: the name is reported while tracing; IF: the GOTO form;
                           // GOSUB: an argument follows the name
  bool extraAfterThen = false;
  long long target = -1;   // IF … GOTO, GOTO: FindLabel's answer; GOSUB: CurLine after the call
  bool found = false;      // GOSUB: target holds a line
};

// The fast path of the statements whose handler is `handler`, or nullptr.
FastPath FastPathOf(StatementHandler handler);

// interpreter/assignment.cpp, interpreter/conditionals.cpp, interpreter/subroutines.cpp,
// interpreter/loops.cpp
bool AssignmentFast(Run& run, const std::string& text, LineMemo& memo);
bool IfFast(Run& run, const std::string& text, LineMemo& memo);
bool GotoFast(Run& run, const std::string& text, LineMemo& memo);
bool GosubFast(Run& run, const std::string& text, LineMemo& memo);
bool NextFast(Run& run, const std::string& text, LineMemo& memo);  // NEXT in whole numbers only
bool WhileFast(Run& run, const std::string& text, LineMemo& memo);
bool WendFast(Run& run, const std::string& text, LineMemo& memo);

}  // namespace tavi
