#pragma once
// The reads and writes of the properties (table Objekte): loading one property for the editor, its save,
// the usage check before a deletion, the deletion with the property's values and documents, the copy of
// a property's documents, constant values and text contents for the editor's copy mode, and the clean-up
// of an identifier that no property was saved under. Plain code over values; the windows ask their
// questions first and then call one of these, which runs the whole action in one transaction.
//
// Every write is checked. A failed write or lookup, a number that another workstation has taken, or a
// property that another workstation deleted meanwhile rolls the whole action back and answers why;
// nothing is reported as saved that was not committed.
//
// Units, statements and economic plans name a property by its number; its values, its documents and
// the services of bookings, recurring bookings and debit positions by its identifier. Rows are deleted
// and changed by identifier only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DBInterfaceStammdaten.h"
#include "core/WriteAction.h"

namespace ObjektSpeichern {

// The level of a property's definitions in the constant, text, cost, meter and prepayment panels.
inline constexpr std::int64_t kEbene = 1;

// The number of a property as typed: exactly three ASCII digits ("007"); nothing for any other text
// (a sign, a blank, fewer or more digits).
std::optional<std::int64_t> Nummer(const std::string& text);

enum class Ergebnis {
    Gespeichert,
    Vergeben,    // the number belongs to another property of the client (another workstation, meanwhile)
    Ungueltig,   // the number is not three digits
    NichtMehrDa, // the property to change or read was deleted meanwhile
    Benutzt,     // a deletion found a property in use inside its transaction
    Fehler,      // a query or write failed; `meldung` holds the database's message
};

struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::size_t index = 0; // the entry found in use (deletion)
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

// The client's property with the number: the row with the identifier when one is given (a list row of
// a number that an older release stored twice), else the first row in identifier order. NichtMehrDa
// when there is none, Fehler when the query failed.
struct Geladen {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::string id;
    std::int64_t nummer = 0;
    std::string text;
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};
Geladen Lade(std::int64_t nummer, const std::string& id = {});

struct Werte {
    std::string id;     // the row's own (change) or the one reserved for the new property (insert, copy)
    std::string nummer; // as typed (insert); a change keeps the row's number
    std::string text;
};
// Inserts the property under `werte.id` (the number checked again under the client's lock: three
// digits, free) or changes the text of the row `werte.id`, which keeps its identifier, client and number;
// then runs `weitere` (the editor's panels writing their values) and marks the client's open statements
// and economic plans for recalculation: all in one transaction. When `weitere` answers false the whole
// save is rolled back with the connection's message.
Antwort Speichere(const Werte& werte, bool aendern, const std::function<bool()>& weitere);

// A row of the list: its identifier (the row is deleted, and services found, by it) and its number (by
// which units, statements and economic plans name it).
struct Eintrag {
    std::string id;
    std::int64_t nummer = 0;
};

using Verwendung = WriteAction::Verwendung;
using Befund = WriteAction::Befund;

// The checks of a property before it is deleted, in their order: units, statements, bookings, recurring
// bookings, debit positions, economic plans.
const std::vector<DBInterface::ObjektReferenz>& Pruefungen();
// Asks the checks in order and stops at the first that holds or fails; a failed query answers Fehler.
Verwendung ObjektVerwendung(const Eintrag& eintrag);
// The first entry, walked from the last to the first as the list deletes, that is used or whose use
// could not be checked; nothing when all are free.
std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege);

// Deletes the entries' rows, each with its constant, text, cost, meter and prepayment values and its
// documents, in one transaction, checking each entry's use again inside it (another workstation may
// have given it a unit since the question). `index` names the entry found in use.
Antwort Loesche(const std::vector<Eintrag>& eintraege);

// Copies the documents, constant values and text contents of the property `quelle` to the identifier
// `ziel`, which no property carries yet, and commits them: the editor shows them while the user fills
// in the new property and removes them again when it is closed without saving.
Antwort KopiereWerte(const std::string& quelle, const std::string& ziel);

// Removes what is kept under an identifier that no property of the client carries (a property inserted
// or copied in the editor and never saved): its documents, constant, text, cost, meter and prepayment
// values, committed. Nothing is removed while a property has the identifier or when that could not be
// asked.
Antwort RaeumeAuf(const std::string& id);

} // namespace ObjektSpeichern
