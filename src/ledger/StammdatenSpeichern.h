#pragma once
// The writes of the chart of accounts and of the tax keys: usage checks before a deletion, the deletion,
// and the saves of the two edit dialogs and of the chart picker. Plain code over values; the windows
// ask their questions first and then call one of these, which runs the whole action in one transaction.
//
// Every write is checked. A failed write, a failed lookup or a check that no longer holds inside the
// transaction (another workstation took the number or the key, or deleted the row meanwhile) rolls the
// whole action back and answers why; nothing is reported as saved that was not committed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DBInterfaceStammdaten.h"
#include "core/WriteAction.h"

namespace StammdatenSpeichern {

// --- Usage -------------------------------------------------------------------------------------------

using Verwendung = WriteAction::Verwendung;

// The list's checks of an account, in their order: journal, recurring bookings, debit positions,
// personal accounts, tax keys, allocation keys, statement positions.
const std::vector<DBInterface::KontoReferenz>& KontoListenPruefungen();
// The account dialog's narrower checks, which lock the kind of an account in use: journal, recurring
// bookings, personal accounts and tax keys.
const std::vector<DBInterface::KontoReferenz>& KontoDialogPruefungen();
// The checks of a tax key, in their order.
const std::vector<DBInterface::SteuerReferenz>& SteuerPruefungen();

// Asks the checks in order and stops at the first that holds or fails; a failed query answers Fehler,
// never Frei.
Verwendung KontoVerwendung(std::int64_t konto, const std::vector<DBInterface::KontoReferenz>& pruefungen);
Verwendung SteuerVerwendung(const std::string& schluessel);

// The first of the given entries (walked from the last to the first, as the list deletes) that is used
// or could not be checked; nothing when all are free.
using Befund = WriteAction::Befund;
std::optional<Befund> ErsteBenutzteKonto(const std::vector<std::int64_t>& konten);
std::optional<Befund> ErsteBenutzteSteuer(const std::vector<std::string>& schluessel);

// --- Results of a write ------------------------------------------------------------------------------

enum class Ergebnis {
    Gespeichert,
    Vergeben,           // the account number or key exists already (another workstation)
    NichtMehrDa,        // the row to change was deleted meanwhile
    SteuerFehlt,        // the proposed tax key is no key of the client
    KostStellFehlt,     // the proposed cost centre is no cost centre of the client
    KontoFehlt,         // the tax account is no account of the client
    KontoHatSchluessel, // the tax account already serves exactly one other key
    Benutzt,            // a deletion found an entry in use inside its transaction
    Fehler,             // a query or write failed; `meldung` holds the database's message
};
struct Antwort {
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    std::string meldung;
    std::size_t anzahl = 0; // rows written (the picker)
    bool ok() const { return ergebnis == Ergebnis::Gespeichert; }
};

// --- Accounts ----------------------------------------------------------------------------------------

struct KontoWerte {
    std::string id; // of the row being changed; empty for a new account
    std::int64_t konto = 0;
    bool automatik = false;
    std::int64_t kontenArt = 1;
    std::int64_t auswerteArt = 1;
    std::int64_t startWert = 0;
    std::string text;
    std::string steuervorschlag;
    std::int64_t kstStVorschlag = 1000000000;
};

// Inserts a new account (new identifier, the current client) or changes the row of `werte.id`, which
// keeps its identifier, client, number and opening value. The number (insert) and both proposals are
// checked again inside the transaction; the balances are marked out of date.
Antwort SpeichereKonto(const KontoWerte& werte, bool aendern);

// A row of a list to delete: its identifier (rows are deleted by it) and its number or key (by which its
// use is checked).
struct KontoEintrag {
    std::string id;
    std::int64_t konto = 0;
};
struct SteuerEintrag {
    std::string id;
    std::string schluessel;
};

// Deletes the client's accounts of these rows in one transaction, after checking their use again inside
// it (another workstation may have booked on one since the question).
Antwort LoescheKonten(const std::vector<KontoEintrag>& konten);

// Accounts of a predefined chart: inserted in one transaction, in order; a number the client has (also
// one another workstation added meanwhile) or one listed twice is inserted once at most. `anzahl` tells
// how many rows were written.
Antwort FuegeKontenEin(const std::vector<KontoWerte>& konten);

// --- Tax keys ----------------------------------------------------------------------------------------

struct SteuerWerte {
    std::string id; // of the row being changed; empty for a new key
    std::string schluessel;
    std::int64_t steuersatz = 0;
    std::int64_t steuerArt = 2;
    std::int64_t konto = 10000;
    std::string text;
};

// Inserts or changes a tax key and marks the client's open statements and economic plans from the
// accounting year on for recalculation, all in one transaction. The key (insert) and the tax account
// (an account of the client that serves no other single key) are checked again inside it; without
// bookkeeping mode the account 10000 (none) is taken as it stands.
Antwort SpeichereSteuer(const SteuerWerte& werte, bool aendern);

Antwort LoescheSteuern(const std::vector<SteuerEintrag>& schluessel);

// Whether the tax account may serve the key: true when no key, or two or more keys, post to it, or
// exactly one that is the key itself. Nothing when the query failed.
std::optional<bool> SteuerKontoFrei(std::int64_t konto, const std::string& schluessel);

} // namespace StammdatenSpeichern
