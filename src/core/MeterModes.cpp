#include "core/MeterModes.h"

#include <array>

#include "core/Resourcen.h"
#include "platform/Utf8.h"

namespace MeterModes {

namespace {

constexpr std::array<Mode, 3> kModes = {Mode::Amount, Mode::Reading, Mode::Consumption};

std::string FirstLetter(const std::string& word) {
    return platform::Utf8::Upper(platform::Utf8::Left(word, 1));
}

std::array<std::string, 3> Letters() {
    std::array<std::string, 3> letters;
    for (std::size_t i = 0; i < kModes.size(); ++i)
        letters[i] = FirstLetter(Word(kModes[i]));
    const bool distinct = !letters[0].empty() && !letters[1].empty() && !letters[2].empty() &&
                          letters[0] != letters[1] && letters[0] != letters[2] && letters[1] != letters[2];
    if (distinct)
        return letters;
    return {FirstLetter(Resourcen::ResBetrag.englishDefault), FirstLetter(Resourcen::ResZaehlerStand.englishDefault),
            FirstLetter(Resourcen::ResZaehlerVerbrauch.englishDefault)};
}

std::size_t Index(Mode mode) {
    return mode == Mode::Amount ? 0 : mode == Mode::Reading ? 1 : 2;
}

} // namespace

std::string Word(Mode mode) {
    switch (mode) {
    case Mode::Amount:
        return Resourcen::ResBetrag();
    case Mode::Reading:
        return Resourcen::ResZaehlerStand();
    case Mode::Consumption:
        break;
    }
    return Resourcen::ResZaehlerVerbrauch();
}

std::string Letter(Mode mode) {
    return Letters()[Index(mode)];
}

Mode ModeOf(std::string_view letter) {
    const auto letters = Letters();
    const std::string upper = platform::Utf8::Upper(letter);
    if (upper == letters[0])
        return Mode::Amount;
    if (upper == letters[1])
        return Mode::Reading;
    return Mode::Consumption;
}

std::string Variable(const std::string& name, Mode mode) {
    return name + Letter(mode);
}

std::vector<std::string> Variables(const std::string& name) {
    std::vector<std::string> out;
    for (const Mode mode : kModes)
        out.push_back(Variable(name, mode));
    return out;
}

} // namespace MeterModes
