#include "clients/MandantEingebenRegeln.h"

#include "core/GlobaleDaten.h"
#include "core/Passwort.h"
#include "platform/Utf8.h"

namespace MandantEingebenRegeln {

Freigabe DimControls(const Zustand& z) {
    Freigabe f;
    if (z.menge == Menge::Leer) {
        // The source choice keeps its value while the group is disabled, so it comes back as it was.
        f.quelleOK = true;
        f.passwortOK = true;
        return f;
    }
    f.quelle = true;
    f.beispielRadio = z.beispielDB;
    switch (z.quelle) {
    case Quelle::Gleich:
        f.gleichPop = true;
        f.quelleOK = f.passwortOK = true;
        break;
    case Quelle::Beispiel:
        f.beispielPop = true;
        f.quelleOK = f.passwortOK = true;
        break;
    case Quelle::Andere:
        f.andereWahl = true;
        f.andereBenutzer = z.andereBenutzer;
        f.quelleOK = z.andereDB;
        f.passwortOK = z.passwortPasst;
        break;
    }
    return f;
}

bool DimOK(const std::string& name, bool registriert, bool quelleOK, bool passwortOK) {
    return !name.empty() && !registriert && quelleOK && passwortOK &&
           !platform::Utf8::EqualsIgnoreCase(name, GlobaleDaten::AllgMandant());
}

bool TestePasswort(bool andereDB, const Importrecht& recht, const std::string& eingabe) {
    if (!andereDB)
        return true;
    if (recht.keinRecht)
        return false;
    if (recht.passwort.empty())
        return true;
    return Passwort::Pruefe(eingabe, recht.passwort);
}

} // namespace MandantEingebenRegeln
