#pragma once
// The common steps of the writes behind the master-data windows (accounts, tax keys, allocation keys,
// formula functions and the lists still to come): one transaction per user action, optionally under the
// client's lock, the answers of a failed or refused write, the recalculation marks, the usage check of
// a selection and the deletion that checks each entry's use again inside its transaction.
//
// Each module keeps its own answer type, so that its callers see only the outcomes it can have. The
// helpers ask of that type (called `Antwort` here):
//   - a member `ergebnis` of an enum with the members `Fehler` (a query or write failed) and, for
//     LoescheUnbenutzte, `Benutzt` (an entry turned out to be in use);
//   - a member `meldung` (std::string) for the database's message;
//   - `ok()`, true for an answer that lets the action go on and commit.
//
// Nothing here commits but InTransaktion, which commits what its action wrote when the action answers
// ok() and rolls everything back otherwise (also on an exception). The helpers work on the program's
// connection (GlobaleDaten::Datenbank) and the current client.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TransactionScope.h"

namespace platform::db {
class Connection;
}

namespace WriteAction {

platform::db::Connection& Db();

// --- Usage ---------------------------------------------------------------------------------------------

// Whether something of the client refers to an entry. A failed query answers Fehler, never Frei.
enum class Verwendung { Frei, Benutzt, Fehler };

// The entry of a selection that stops its deletion: used, or its use could not be checked.
struct Befund {
    Verwendung verwendung = Verwendung::Frei;
    std::size_t index = 0; // of the entry in the list that was checked
    std::string fehler;    // the database's message when the check failed
};

// The database's message of the last statement.
std::string Meldung();

// The first of the entries, walked from the last to the first as the lists delete, that is used or whose
// use could not be checked; nothing when all are free. `check(entry)` answers a Verwendung.
template <class T, class Check> std::optional<Befund> ErsteBenutzte(const std::vector<T>& eintraege, Check check) {
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        const Verwendung v = check(eintraege[i]);
        if (v == Verwendung::Frei)
            continue;
        Befund b;
        b.verwendung = v;
        b.index = i;
        if (v == Verwendung::Fehler)
            b.fehler = Meldung();
        return b;
    }
    return std::nullopt;
}

// --- Answers -------------------------------------------------------------------------------------------

// Logs the last statement's failure by the program's error check (which also ends the program when
// another instance holds the database locked).
void ProtokolliereFehler();

template <class Antwort> Antwort Abbruch(decltype(Antwort{}.ergebnis) ergebnis) {
    Antwort a;
    a.ergebnis = ergebnis;
    return a;
}

// A failed query or write with the message given, logged as any failed statement is.
template <class Antwort> Antwort Fehlschlag(std::string meldung) {
    Antwort a = Abbruch<Antwort>(decltype(Antwort{}.ergebnis)::Fehler);
    a.meldung = std::move(meldung);
    ProtokolliereFehler();
    return a;
}

// A failed query or write with the database's message, logged.
template <class Antwort> Antwort Fehlschlag() {
    return Fehlschlag<Antwort>(Meldung());
}

// A failure whose message the routine that failed has logged already.
template <class Antwort> Antwort Fehler(std::string meldung) {
    Antwort a = Abbruch<Antwort>(decltype(Antwort{}.ergebnis)::Fehler);
    a.meldung = std::move(meldung);
    return a;
}

// A lookup made inside the action: Fehlschlag when its query failed, `sonst` when it did not answer
// `erwartet`, nothing when it did.
template <class Antwort>
std::optional<Antwort> Erwarte(const std::optional<bool>& antwort, bool erwartet, decltype(Antwort{}.ergebnis) sonst) {
    if (!antwort)
        return Fehlschlag<Antwort>();
    if (*antwort != erwartet)
        return Abbruch<Antwort>(sonst);
    return std::nullopt;
}

// --- The transaction -----------------------------------------------------------------------------------

// The client's lock (MandantSperre), taken inside the transaction: two workstations checking the same
// number, key or name one after the other never both find it free.
enum class Sperre { Keine, Mandant };

// Takes the client's lock; false when it could not be had.
bool SperreMandant();

// Runs the action in one transaction: its answer when it is not ok() (everything rolled back), else its
// answer once committed, or Fehler with the database's message when the commit failed.
template <class Antwort, class Action> Antwort InTransaktion(Sperre sperre, Action action) {
    TransactionScope scope;
    if (sperre == Sperre::Mandant && !SperreMandant())
        return Fehlschlag<Antwort>();
    Antwort antwort = action();
    if (!antwort.ok())
        return antwort; // the scope rolls back
    if (!scope.Commit())
        return Fehler<Antwort>(Meldung());
    return antwort;
}

// --- Steps inside the transaction ----------------------------------------------------------------------

// Whether the current client has a row of the table with the identifier; nothing when the query failed.
std::optional<bool> ZeileDa(const char* tabelle, const std::string& id);

// Deletes the current client's row of the table with the identifier; false when the statement failed.
bool LoescheZeile(const char* tabelle, const std::string& id);

// Deletes what hangs on a record's identifier: its constant, text, cost, meter and prepayment values of
// the current client and its documents (which hang on the identifier alone, which no other client's
// record carries). False when a statement failed.
bool LoescheEigeneWerte(const std::string& id);

// The current client's open statements and economic plans from the accounting year on are computed anew
// when next opened: the marks belong to the action that changed what they are computed from. The
// database's message when a mark could not be set (the mark routines log it themselves).
std::optional<std::string> MarkiereNeuberechnung();

// The same as an answer: nothing when both marks are set, else Fehler with the message.
template <class Antwort> std::optional<Antwort> Neuberechnung() {
    if (auto fehler = MarkiereNeuberechnung())
        return Fehler<Antwort>(std::move(*fehler));
    return std::nullopt;
}

// Deletes the entries from the last to the first, each after checking its use again (another
// workstation may have used one since the question): a failed check ends the action with Fehler, an
// entry in use with Benutzt and its index in `index`. `check(entry)` answers a Verwendung; `loesche`
// deletes an entry and answers false when a statement failed. To be run inside InTransaktion.
template <class Antwort, class T, class Check, class Loesche>
Antwort LoescheUnbenutzte(const std::vector<T>& eintraege, Check check, Loesche loesche, std::size_t Antwort::*index) {
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        const Verwendung v = check(eintraege[i]);
        if (v == Verwendung::Fehler)
            return Fehlschlag<Antwort>();
        if (v == Verwendung::Benutzt) {
            Antwort a = Abbruch<Antwort>(decltype(Antwort{}.ergebnis)::Benutzt);
            a.*index = i;
            return a;
        }
        if (!loesche(eintraege[i]))
            return Fehlschlag<Antwort>();
    }
    return Antwort{};
}

} // namespace WriteAction
