// Reading values as numbers and names as variables: ToNumber, FindVar, SetVar, GetValue.
#pragma once

#include <string>
#include <string_view>

#include "expressions/operand.h"
#include "expressions/session.h"

namespace tavi {

// Reads a value as a number; reports "Это не число:" and gives 0 on failure.
Number ToNumber(Session& session, std::string_view text);
bool IsNumber(Session& session, std::string_view text);
std::string NumberText(Session& session, Number value);
// ToNumber of the operand's text (a whole number is read as it stands).
Number ToNumber(Session& session, const Operand& operand);
// A number as NumberText writes it, carried as a whole number when its text is one.
Operand NumberOperand(Session& session, Number value);

// Truncation toward zero of a value read by ToNumber (counts, positions, codes).
long long ToWhole(Session& session, std::string_view text);

// Row of a variable (name trimmed and upper-cased here), or -1.
long long FindVar(Session& session, std::string_view name);
// Creates or overwrites a variable; a subscript in the name is evaluated.
void SetVar(Session& session, std::string_view name, std::string value);
void SetVar(Session& session, std::string_view name, Operand value);
// A variable, else a named value, else reports "Нет переменной:" and gives "".
std::string GetValue(Session& session, std::string_view name);
// GetValue as an operand: a variable holding a whole number gives its number.
Operand GetOperand(Session& session, std::string_view name);

// The DIM statement on its operand.
void Dim(Session& session, const std::string& operand);

}  // namespace tavi
