#pragma once
// The reads and writes of the formula functions (table Funktionen): loading one function for the
// dialog, its save, the usage check before a deletion and the deletion. Plain code over values; the
// windows ask their questions first and then call one of these, which runs the whole action in one
// transaction under the client's lock.
//
// Every write is checked. A failed write or lookup, a name that another workstation has given to a
// variable meanwhile, or a function that another workstation deleted meanwhile rolls the whole action
// back and answers why; nothing is reported as saved that was not committed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/NamensRegel.h"
#include "core/WriteAction.h"

namespace FunktionenSpeichern {

struct Werte {
    std::string id; // of the row being changed; empty for a new function
    std::string name;
    std::string formel;
    std::string text;
};

enum class Ergebnis {
    Gespeichert,
    NameUngueltig, // the name breaks the name rule (form or reserved word)
    Vergeben,      // a variable of the client has the name (another workstation, meanwhile)
    NichtMehrDa,   // the function to change was deleted meanwhile
    Benutzt,       // a deletion found a function in use inside its transaction
    Fehler,        // a query or write failed; `meldung` holds the database's message
};

struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::size_t index = 0; // the entry found in use (deletion)
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

// The client's function with the name: the first row in identifier order, as a change or a copy shows
// it. Ergebnis::NichtMehrDa when there is none, Fehler when the query failed.
struct Geladen {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    Werte werte;
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};
Geladen Lade(const std::string& name);

// Inserts a new function (a new identifier, the current client; the name checked once more by the name
// rule) or changes formula and text of the row `werte.id`, which keeps its identifier and name; then
// marks the client's open statements and economic plans for recalculation. All in one transaction.
Antwort Speichere(const Werte& werte, bool aendern);

// A row of the list to delete: its identifier (rows are deleted by it) and its name (by which its use is
// checked).
struct Eintrag {
    std::string id;
    std::string name;
};

using Verwendung = WriteAction::Verwendung;
using Befund = WriteAction::Befund;
// The first entry, walked from the last to the first, whose name an allocation key or the formula of a
// function not among the entries uses, or whose use could not be checked; nothing when all are free.
std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege);

// Deletes the entries' rows in one transaction, checking their use again inside it (another workstation
// may have used one since the question). Deleting sets no recalculation mark.
Antwort Loesche(const std::vector<Eintrag>& eintraege);

} // namespace FunktionenSpeichern
