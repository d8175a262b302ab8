#include "property/FunktionenRegeln.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace FunktionenRegeln {

namespace Utf8 = platform::Utf8;

bool FormelOK(std::string_view formel) {
    if (formel.empty())
        return true;
    if (std::count(formel.begin(), formel.end(), '@') % 2 != 0)
        return false;
    return std::count(formel.begin(), formel.end(), '(') == std::count(formel.begin(), formel.end(), ')');
}

std::string VariablenName(std::string_view eintrag) {
    return Utf8::Mid(eintrag, 7, 1) == " " ? Utf8::Left(eintrag, 6) : Utf8::Left(eintrag, 7);
}

bool Schrittfaehig(std::string_view formel) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < formel.size() && (formel[i] == ' ' || formel[i] == '\t'))
            ++i;
    };
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < formel.size() && formel[i] >= '0' && formel[i] <= '9')
            ++i;
        return i > start;
    };
    blanks();
    if (i == formel.size())
        return true;
    if (formel[i] == '-' || formel[i] == '+')
        ++i;
    if (!digits())
        return false;
    if (i < formel.size() && (formel[i] == ',' || formel[i] == '.')) {
        ++i;
        if (!digits())
            return false;
    }
    blanks();
    return i == formel.size();
}

} // namespace FunktionenRegeln
