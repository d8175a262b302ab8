#pragma once
// The rules of the formula-function dialog that need neither a window nor the database: the formula
// rule, the name of a variable chosen from the variable menu, and whether the number stepping of the
// keyboard may touch a formula.

#include <string>
#include <string_view>

namespace FunktionenRegeln {

// An empty formula passes; otherwise it needs an even number of "@" (every variable closed) and as many
// "(" as ")". Only the counts are compared, not the nesting; nothing else is tested, so a formula may
// name variables that do not exist yet.
bool FormelOK(std::string_view formel);

// The variable name of an entry of the variable menu: an entry reads the name, a blank and the
// description, with six characters of name, or seven for a meter with its mode letter.
std::string VariablenName(std::string_view eintrag);

// Whether Ctrl+Up or Ctrl+Down may step the formula by one: only an empty formula or a plain number
// ("12", "-3", "2,5"), never a formula, which the stepping would replace by a number.
bool Schrittfaehig(std::string_view formel);

} // namespace FunktionenRegeln
