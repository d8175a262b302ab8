#pragma once
// The checks of a login, without a window: the user of a name, the typed password against the stored
// value, and the user's right for a client, on any connection (the program's database at start-up, a
// database file from elsewhere in the new-client dialog). Names and passwords reach the database as
// bound values only.
//
// Rights (column Berechtigung of table Rechte): 3 editor, 2 reader; any other stored value, and a lookup
// that fails, is no right (1). What a missing rights row means is the caller's: an editor at start-up and
// in the client choice, no right when data are taken from another database.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Rechte.h"

namespace platform::db {
class Connection;
}

namespace Anmeldung {

using platform::db::Connection;

inline constexpr std::int64_t kKeinRecht = Rechte::kKeinRecht;
inline constexpr std::int64_t kLeser = Rechte::kLeser;
inline constexpr std::int64_t kBearbeiter = Rechte::kBearbeiter;

struct Benutzer {
    std::string id;         // the row's identifier
    std::string benutzerID; // the key of the user's rights
    std::string passwort;   // the stored value
    bool verwalter = false;
};

// The first user of that name in order of identifier (by number); none when there is none or the
// lookup failed (the login then fails whatever was typed).
std::optional<Benutzer> SucheBenutzer(Connection& db, const std::string& name);

// The user's right for the client; `ohneZeile` when the user has no rights row for it; no right when
// the lookup fails.
std::int64_t Recht(Connection& db, const std::string& benutzerID, const std::string& mandant, std::int64_t ohneZeile);

enum class Ergebnis { Zugelassen, FalschesPasswort, KeinRecht };

struct Antwort {
    Ergebnis ergebnis = Ergebnis::FalschesPasswort;
    // Of the user's row, when one was found.
    bool verwalter = false;
    // The role for the client when admitted.
    std::int64_t rolle = kKeinRecht;
};

// The login of the start dialog on the program's database: the user of the name, the password, then the
// right for the client (no rights row: editor). A successful login replaces a plain legacy password by
// its hash, committed at once; when that write fails the login still stands and the debug log says why.
Antwort Anmelden(Connection& db, const std::string& benutzer, const std::string& passwort, const std::string& mandant);

// Replaces the user's plain legacy password by its hash, in a transaction of its own, unless the row
// changed meanwhile. False when the write failed.
bool ErsetzeKlartext(Connection& db, const Benutzer& benutzer, const std::string& passwort);

} // namespace Anmeldung
