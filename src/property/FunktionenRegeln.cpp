#include "property/FunktionenRegeln.h"

namespace FunktionenRegeln {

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
