#pragma once
// The reads and writes of the units (table Einheiten): loading one unit for the editor, its save, the
// usage check before a deletion, the deletion with the unit's values and documents, the copy of a unit's
// documents, constant values and text contents for the editor's copy mode, and the clean-up of an
// identifier that no unit was saved under. Plain code over values; the windows ask their questions first
// and then call one of these, which runs the whole action in one transaction.
//
// Every write is checked. A failed write or lookup, a number that another workstation has taken, or a
// unit that another workstation deleted meanwhile rolls the whole action back and answers why; nothing is
// reported as saved that was not committed.
//
// Statements name a unit by its number; its occupancy periods, its values, its documents and the services
// of bookings, recurring bookings and debit positions by its identifier. Rows are deleted and changed by
// identifier only, so two units that an older release stored under one number stay apart.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DBInterfaceStammdaten.h"
#include "core/WriteAction.h"

namespace EinheitSpeichern {

// The level of a unit's definitions in the constant, text, cost, meter and prepayment panels.
inline constexpr std::int64_t kEbene = 2;

// The number of a unit as typed: exactly four ASCII digits ("0012"); nothing for any other text (a sign,
// a blank, fewer or more digits).
std::optional<std::int64_t> Nummer(const std::string& text);
// The number of a property as typed: exactly three ASCII digits.
std::optional<std::int64_t> ObjektNummer(const std::string& text);

enum class Ergebnis {
    Gespeichert,
    Vergeben,    // the number belongs to another unit of the client (another workstation, meanwhile)
    Ungueltig,   // the number is not four digits, or the property not three
    ObjektFehlt, // the property was deleted meanwhile
    NichtMehrDa, // the unit to change or read was deleted meanwhile
    Benutzt,     // a deletion found a unit in use inside its transaction
    Fehler,      // a query or write failed; `meldung` holds the database's message
};

struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::size_t index = 0; // the entry found in use (deletion)
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

// The client's unit with the number: the row with the identifier when one is given (a list row of a
// number stored twice), else the first row in identifier order. NichtMehrDa when there is none, Fehler
// when the query failed.
struct Geladen {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::string id;
    std::int64_t nummer = 0;
    std::int64_t objekt = 0;
    std::string text;
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};
Geladen Lade(std::int64_t nummer, const std::string& id = {});

struct Werte {
    std::string id;     // the row's own (change) or the one reserved for the new unit (insert, copy)
    std::string nummer; // as typed (insert); a change keeps the row's number
    std::string objekt; // the property's number as typed
    std::string text;
};
// Inserts the unit under `werte.id` (its number checked again under the client's lock: four digits,
// free) or changes the property and text of the row `werte.id`, which keeps its identifier, client and
// number; the property must exist. Then runs `weitere` (the editor's panels writing their values) and
// marks the client's open statements and economic plans for recalculation: all in one transaction.
Antwort Speichere(const Werte& werte, bool aendern, const std::function<bool()>& weitere);

// A row of the list: its identifier (the row is deleted, and its uses found, by it) and its number (by
// which statements name it).
struct Eintrag {
    std::string id;
    std::int64_t nummer = 0;
};

using Verwendung = WriteAction::Verwendung;
using Befund = WriteAction::Befund;

// The checks of a unit before it is deleted, in their order: occupancy periods, statements, bookings,
// recurring bookings, debit positions.
const std::vector<DBInterface::EinheitReferenz>& Pruefungen();
// Asks the checks in order and stops at the first that holds or fails; a failed query answers Fehler.
Verwendung EinheitVerwendung(const Eintrag& eintrag);
// The first entry, walked from the last to the first as the list deletes, that is used or whose use could
// not be checked; nothing when all are free.
std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege);

// Deletes the entries' rows, each with its constant, text, cost, meter and prepayment values and its
// documents, checking each entry's use again inside the transaction, and marks the client's statements
// and economic plans for recalculation, as a save does. `index` names the entry found in use.
Antwort Loesche(const std::vector<Eintrag>& eintraege);

// Copies the documents, constant values and text contents of the unit `quelle` to the identifier `ziel`,
// which no unit carries yet, and commits them.
Antwort KopiereWerte(const std::string& quelle, const std::string& ziel);

// Removes what is kept under an identifier that no unit of the client carries (a unit inserted or copied
// in the editor and never saved): its occupancy periods, its documents, constant, text, cost, meter and
// prepayment values, committed; left behind they would keep the accounts of those periods from being
// deleted. Nothing is removed while a unit has the identifier or when that could not be asked.
Antwort RaeumeAuf(const std::string& id);

} // namespace EinheitSpeichern
