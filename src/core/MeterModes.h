#pragma once
// The letters that select what a meter contributes to a formula: a meter variable is the meter's
// six-character name followed by one mode letter ("@WASSERC@"). The variable menus insert these letters,
// the allocation engine reads them and the meter usage check looks for them, all through here, so a
// variable taken from a menu is always the one the engine recognises.
//
// Each letter is the capital of the first letter of the mode's localized word. Should two modes of a
// language begin with the same letter, the last of them could never be chosen; the letters of the English
// words stand in for all three then, so every mode stays reachable in every language.

#include <string>
#include <string_view>
#include <vector>

namespace MeterModes {

// In the order in which a letter is tested: amount first, then reading; any other letter is consumption.
enum class Mode { Amount, Reading, Consumption };

// The mode's localized word (Resourcen::ResBetrag, ResZaehlerStand, ResZaehlerVerbrauch).
std::string Word(Mode mode);
// The mode's letter, one upper-case character.
std::string Letter(Mode mode);
// The mode a letter selects, letter case not significant; a letter of no mode (or none) gives consumption.
Mode ModeOf(std::string_view letter);
// The variable's text without its "@" signs: the name followed by the mode's letter.
std::string Variable(const std::string& name, Mode mode);
// The names a meter can be written as in a formula: with each mode's letter.
std::vector<std::string> Variables(const std::string& name);

} // namespace MeterModes
