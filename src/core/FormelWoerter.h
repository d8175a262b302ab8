#pragma once
// The words of the built-in functions of allocation formulas ("Summe(@HEIZKO@)", "Gesamt(@WOHNFL@)").
// The statement engine and the plan engine each look theirs up under its own key, so a language may word
// the two apart. The engines find a function by its word anywhere in a formula, letter case ignored, so
// the name rule keeps every one of these words out of the names of formula variables.

#include <string>
#include <vector>

#include "platform/LocalizedText.h"

namespace FormelWoerter {

using Text = platform::LocalizedText::Constant;

inline constexpr Text AbrechnungGesamt{"AbrechnungBerechnen.ResFunktionGesamt", "Gesamt"};
inline constexpr Text AbrechnungSumme{"AbrechnungBerechnen.ResFunktionSumme", "Summe"};
inline constexpr Text WiPlanSumme{"WiPlanBerechnen.ResFunktionSumme", "Summe"};
inline constexpr Text WiPlanGesamt{"WiPlanBerechnen.ResFunktionGesamt", "Gesamt"};

// The words of both engines in the current language; a word given by both appears once, empty ones not.
std::vector<std::string> Alle();

} // namespace FormelWoerter
