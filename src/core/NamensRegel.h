#pragma once
// The one rule for the names of formula variables: constants, text fields, cost kinds, meters,
// prepayment kinds and formula functions share one namespace within a client, since a formula names any
// of them as "@" + name + "@". The definition dialogs check a new name with it as the user types, their
// saves check it again inside the save's transaction under the client's lock (so two workstations can
// never leave one name on two variables), and the import engine checks every imported name with it.
//
// A name is exactly six characters, holds no "@" (which would end the variable inside a formula) and no
// control character, contains none of the words of the built-in functions (the engines find those
// anywhere in a formula, letter case ignored), and no variable of any of the six kinds of the client has
// it, letter case ignored. Names are stored in capitals: the name fields turn typed and pasted letters
// into capitals, and imports pass their names through Gross.
//
// A lookup that fails counts as taken, never as free.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {
class Connection;
}

namespace NamensRegel {

// The kinds of variables, in the order in which a name is looked up.
enum class Art { Konstanten, Texte, Kosten, Zaehler, Zahlungen, Funktionen };
// The table of each kind.
const char* Tabelle(Art art);
const std::vector<Art>& Arten();

inline constexpr std::int64_t kLaenge = 6;

// The name as it is stored: every letter in its capital form, the number of characters kept.
std::string Gross(std::string_view name);

enum class Befund {
    Frei,       // the name may be given
    Laenge,     // not exactly six characters
    Zeichen,    // holds "@" or a control character
    Reserviert, // contains a word of the built-in functions
    Vergeben,   // a variable of the client has it, letter case ignored
    Fehler,     // the lookup failed; counts as taken
};

struct Ergebnis {
    Befund befund = Befund::Frei;
    std::optional<Art> art; // the kind that has the name (Vergeben)
    std::string meldung;    // the database's message (Fehler)
    bool ok() const { return befund == Befund::Frei; }
};

// The rules that need no database, in this order: length, characters, reserved words.
Befund PruefeForm(std::string_view name);

// The whole rule for the current client on the program's connection: the form, then the six kinds.
Ergebnis Pruefe(const std::string& name);
// The same for a client on a connection.
Ergebnis Pruefe(platform::db::Connection& db, const std::string& mandant, const std::string& name);

// The check a save runs inside its transaction: takes the client's lock (opening the transaction when
// none is open), then the whole rule. A lock that cannot be had is a failure.
Ergebnis PruefeGesperrt(const std::string& name);
Ergebnis PruefeGesperrt(platform::db::Connection& db, const std::string& mandant, const std::string& name);

} // namespace NamensRegel
