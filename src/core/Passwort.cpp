#include "core/Passwort.h"

#include <stdexcept>

#include "platform/Crypt.h"

namespace Passwort {

std::string Verschluesseln(const std::string& klartext) {
    auto hash = platform::Crypt::Hash(klartext);
    if (!hash)
        throw std::runtime_error("no password hash can be made on this system");
    return *hash;
}

bool Pruefe(const std::string& eingabe, const std::string& gespeichert) {
    if (!gespeichert.empty() && gespeichert[0] == '$')
        return platform::Crypt::Matches(eingabe, gespeichert);
    return eingabe == gespeichert;
}

bool IstKlartext(const std::string& gespeichert) {
    return !gespeichert.empty() && gespeichert[0] != '$';
}

} // namespace Passwort
