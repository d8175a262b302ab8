#include "core/FormelWoerter.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace FormelWoerter {

std::vector<std::string> Alle() {
    std::vector<std::string> woerter;
    for (const Text* t : {&AbrechnungGesamt, &AbrechnungSumme, &WiPlanSumme, &WiPlanGesamt}) {
        const std::string wort = (*t)();
        if (wort.empty())
            continue;
        const bool doppelt = std::any_of(woerter.begin(), woerter.end(), [&](const std::string& w) {
            return platform::Utf8::EqualsIgnoreCase(w, wort);
        });
        if (!doppelt)
            woerter.push_back(wort);
    }
    return woerter;
}

} // namespace FormelWoerter
