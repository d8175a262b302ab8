#include "core/Schluesselbund.h"

namespace Schluesselbund {

void Schluesselinit() {
    Gelesen = false;
    Vorhanden = false;
    Passwort.clear();
}

void SchluesselHinzufuegen(const std::string&) {}

bool SchluesselVorhanden() {
    return false;
}

std::string SchluesselLesen() {
    return {};
}

void SchluesselLoeschen() {}

} // namespace Schluesselbund
