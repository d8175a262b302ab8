#pragma once
// The rules of the new-client dialog without its window: which controls are enabled for the chosen
// amount of data and source, when OK may be pressed, and whether the password typed for another
// database admits its chosen user.

#include <string>

namespace MandantEingebenRegeln {

enum class Menge { Leer, Stamm, Beweg };
enum class Quelle { Gleich, Beispiel, Andere };

struct Zustand {
    Menge menge = Menge::Stamm;
    Quelle quelle = Quelle::Gleich;
    bool beispielDB = false;     // the example database could be opened
    bool andereDB = false;       // another database file is open
    bool andereBenutzer = false; // its user list has an entry
    bool passwortPasst = false;  // TestePasswort for the other database
};

struct Freigabe {
    bool quelle = false; // the group and its radio buttons "this database" and "another database"
    bool beispielRadio = false;
    bool gleichPop = false;
    bool beispielPop = false;
    bool andereWahl = false;     // "...", the client label and list of the other database
    bool andereBenutzer = false; // user and password labels and fields of the other database
    bool quelleOK = false;
    bool passwortOK = false;
};

Freigabe DimControls(const Zustand& z);

// OK: a name that is not empty, registered by no client (`registriert`, asked anew on every call) and
// not the all-clients name in any letter case, with a source ready and its password condition held.
bool DimOK(const std::string& name, bool registriert, bool quelleOK, bool passwortOK);

// What the typed password of the other database is compared with: the user's stored value, or no right
// (no rights row, or a right that is not reader or editor), which no typed text passes.
struct Importrecht {
    std::string passwort;
    bool keinRecht = false;
};

// True without another database open (OK is then held back by its source), and for an empty stored
// value whatever is typed; false without a right; else the password check of the login.
bool TestePasswort(bool andereDB, const Importrecht& recht, const std::string& eingabe);

} // namespace MandantEingebenRegeln
