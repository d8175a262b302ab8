#pragma once
// Reads and writes of the allocation-key lines and of the two template stores (template allocation keys
// and booking templates). Plain code over values: the windows ask their questions first and then call
// one of these, which runs the whole action in one transaction.
//
// Every write is checked. A failed write, a failed lookup, or a check that no longer holds inside the
// transaction (the line was deleted at another workstation, a booking target no longer exists) rolls the
// whole action back and answers why; nothing is reported as saved that was not committed.

#include <optional>
#include <string>
#include <vector>

#include "property/VerteilSchlRegeln.h"

namespace platform::db {
class RecordSet;
}

namespace VerteilSchlSpeichern {

enum class Ergebnis {
    Gespeichert,
    NichtMehrDa,    // the line to change was deleted meanwhile
    KontoFehlt,     // a booking account is no account of the client
    KostStellFehlt, // a cost centre is no cost centre of the client
    SteuerFehlt,    // the net tax key is no tax key of the client
    Fehler,         // a query or write failed; `meldung` holds the database's message
};
struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::string wert; // the code that was not found
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

// --- Lines -------------------------------------------------------------------------------------------

// The current row of a select of VerteilSchluessel. A booking target without a value reads as none.
VerteilSchlRegeln::Zeile LeseZeile(const platform::db::RecordSet& rs);

// The line with the identifier: `zeile` empty when the client has none; `fehler` when the query failed.
struct Gelesen {
    bool fehler = false;
    std::string meldung;
    std::optional<VerteilSchlRegeln::Zeile> zeile;
};
Gelesen LeseZeile(const std::string& id);

// Which codes the save judges: accounts and cost centres only in bookkeeping mode, cost centres only
// while they are entered, the tax key only while tax keys are entered; a code that is empty or the none
// value is never looked up.
struct Pruefung {
    bool buchhaltung = true;
    bool kostStellen = true;
    bool steuer = true;
};

// Inserts the line under `zeile.id` for the current client, or changes the client's row of that
// identifier (its client and planned amount stay), and marks the client's open statements and economic
// plans from the accounting year on for recalculation, all in one transaction. The booking targets are
// looked up inside it.
Antwort Speichere(const VerteilSchlRegeln::Zeile& zeile, bool aendern, const Pruefung& pruefung);

// Deletes the client's lines of these identifiers and sets the recalculation marks of a save, in one
// transaction.
Antwort LoescheZeilen(const std::vector<std::string>& ids);

// --- Template allocation keys ------------------------------------------------------------------------

// The template of the identifier, its fields as stored; `vorlage` stays empty when the client has none.
struct VorlageGelesen {
    bool fehler = false;
    std::string meldung;
    std::optional<VerteilSchlRegeln::Vorlage> vorlage;
};
VorlageGelesen LeseVorlage(const std::string& id);

// The template a store of this text and remark would replace (a text match first, then a remark match,
// the lowest identifier of each); empty when none. `fehler` when a lookup failed.
struct Ersetzung {
    bool fehler = false;
    std::string meldung;
    std::optional<std::string> id;
};
Ersetzung ZuErsetzen(const std::string& text, const std::string& bemerkung);

// Stores the fields as a new template under a new identifier, deleting the template `ersetzeId` (when
// not empty) in the same transaction.
Antwort SpeichereVorlage(const VerteilSchlRegeln::Formular& felder, const std::string& ersetzeId);
Antwort LoescheVorlage(const std::string& id);

// --- Booking templates -------------------------------------------------------------------------------

// Deletes a booking template with its split rows and multiple-account rows, in one transaction.
Antwort LoescheBuchVorlage(const std::string& id);

} // namespace VerteilSchlSpeichern
