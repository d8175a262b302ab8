#pragma once
// The rules of a formula typed into a field and of a variable taken from a variable menu, the same in
// every editor that takes formulas (allocation keys, formula functions, and the editors to come). The
// menus are built by PopMenues; the statement and plan engines evaluate the formulas.

#include <string>
#include <string_view>

namespace FormulaFields {

// An empty formula passes; otherwise it needs an even number of "@" (every variable closed) and as many
// "(" as ")". Only the counts are compared, not the nesting; nothing else is judged, so a formula may
// name variables that do not exist yet: the engines evaluate it.
bool FormelOK(std::string_view formel);

// The variable an entry of a variable menu stands for. An entry reads the name, a blank and the
// description, with six characters of name, or seven for a meter with the letter of its quantity: the
// first six characters when the seventh is a blank, otherwise the first seven. Counted in characters.
std::string VariablenName(std::string_view eintrag);

} // namespace FormulaFields
