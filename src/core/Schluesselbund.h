#pragma once
// The system keychain for the login password. This platform keeps none: nothing is stored, and no
// password is ever found, so the start dialog always asks for it.

#include <string>

namespace Schluesselbund {

inline bool Gelesen = false;
inline bool Vorhanden = false;
inline std::string Passwort;

void Schluesselinit();
void SchluesselHinzufuegen(const std::string& passwort);
bool SchluesselVorhanden();
std::string SchluesselLesen();
void SchluesselLoeschen();

} // namespace Schluesselbund
