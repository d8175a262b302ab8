#pragma once
// The rules of the formula-function dialog that need neither a window nor the database: the formula
// rule, the name of a variable chosen from the variable menu, and whether the number stepping of the
// keyboard may touch a formula.

#include <string>
#include <string_view>

#include "core/FormulaFields.h"

namespace FunktionenRegeln {

// The formula rule and the variable of a menu entry, as every formula field has them.
using FormulaFields::FormelOK;
using FormulaFields::VariablenName;

// Whether Ctrl+Up or Ctrl+Down may step the formula by one: only an empty formula or a plain number
// ("12", "-3", "2,5"), never a formula, which the stepping would replace by a number.
bool Schrittfaehig(std::string_view formel);

} // namespace FunktionenRegeln
