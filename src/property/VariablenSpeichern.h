#pragma once
// The reads and writes behind the two kinds of per-entity variables that share one form: numeric
// constants (definitions in Konstanten, one value per entity in KonstantenWerte) and text fields
// (definitions in Texte, one text per entity in TextInhalte). A definition belongs to one level: the
// properties (1), the units (2) or the personal accounts (3); each entity of its level has one value row.
//
// A save writes the definition and brings the values of its level in line, in one transaction under the
// client's lock: a new definition gives every entity of its level a row holding the default; a changed
// level drops every value and refills the new level; a changed default (when the user agreed) reaches the
// values that still hold the old default and the entities without a row. Where an entity has several
// rows for one definition, only the first by identifier counts. Every write is checked; a failure rolls
// everything back and answers why.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WriteAction.h"

namespace VariablenSpeichern {

enum class Art { Konstanten, Texte };

// The tables and columns of a kind.
struct Tabellen {
    const char* definitionen; // Konstanten, Texte
    const char* werte;        // KonstantenWerte, TextInhalte
    const char* bezug;        // the value rows' column naming the definition: KonstantenID, TextID
};
const Tabellen& TabellenVon(Art art);

// A number typed into a default or value field: digits with at most one decimal mark, an optional
// leading minus, and at least one digit; the whole text must read (no "2-5", "-" or "."). Empty is not a
// number here; the callers decide what empty means.
std::optional<double> LeseZahl(const std::string& text);
// The number as a field shows it, with as many decimals as it needs (none for a whole number).
std::string ZahlText(double wert);

struct Werte {
    std::string id; // of the row being changed; empty for a new definition
    std::string name;
    std::int64_t ebene = 1;
    std::string einheit; // constants only
    std::string text;
    double vorgabeZahl = 0;  // constants
    std::string vorgabeText; // text fields
};

enum class Ergebnis {
    Gespeichert,
    NameUngueltig, // the name breaks the name rule
    Vergeben,      // a variable of the client has the name (another workstation, meanwhile)
    NichtMehrDa,   // the definition to change was deleted meanwhile
    Benutzt,       // a deletion found a definition in use inside its transaction
    Fehler,        // a query or write failed; `meldung` holds the database's message
};

struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::size_t index = 0;
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

struct Geladen {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    Werte werte;
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};
// The client's definition with the name (the first by identifier); NichtMehrDa when there is none.
Geladen Lade(Art art, const std::string& name);

// Whether the default of `neu` differs from that of `alt` (exact comparison).
bool VorgabeGeaendert(Art art, const Werte& alt, const Werte& neu);

// Whether any value of the definition differs from its default `alt` (what a level change would drop);
// nothing when the query failed.
std::optional<bool> AbweichendeWerte(Art art, const Werte& alt);

// Inserts a new definition and fills its level (alt empty), or changes the definition alt.id: a changed
// level drops its values and fills the new level; otherwise, with `vorgabeUebertragen`, the new default
// reaches the values equal to the old one and the entities without a row. Marks statements and plans
// for recalculation. One transaction.
Antwort Speichere(Art art, const Werte& neu, const std::optional<Werte>& alt, bool vorgabeUebertragen);

// The identifiers of the client's entities of a level (1 properties, 2 units, 3 personal accounts);
// nothing when the query failed or the level is unknown.
std::optional<std::vector<std::string>> Entitaeten(std::int64_t ebene);

// A row of a list to delete: its identifier (rows are deleted by it) and its name (its use is checked
// by it).
struct Eintrag {
    std::string id;
    std::string name;
};
using Befund = WriteAction::Befund;
// Whether something of the client names the variable: a booking, recurring booking or debit position as
// its service, an allocation key or a formula function in its formulas. A failed query answers Fehler.
WriteAction::Verwendung Verwendung(const std::string& name);
std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege);
// Deletes the entries' definitions and all their values in one transaction, checking the use again.
Antwort Loesche(Art art, const std::vector<Eintrag>& eintraege);

} // namespace VariablenSpeichern
