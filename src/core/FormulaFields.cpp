#include "core/FormulaFields.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace FormulaFields {

namespace Utf8 = platform::Utf8;

bool FormelOK(std::string_view formel) {
    if (formel.empty())
        return true;
    const auto zaehle = [formel](char c) { return std::count(formel.begin(), formel.end(), c); };
    if (zaehle('@') % 2 != 0)
        return false;
    return zaehle('(') == zaehle(')');
}

std::string VariablenName(std::string_view eintrag) {
    return Utf8::Mid(eintrag, 7, 1) == " " ? Utf8::Left(eintrag, 6) : Utf8::Left(eintrag, 7);
}

} // namespace FormulaFields
