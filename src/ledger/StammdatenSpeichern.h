#pragma once
// The writes of the chart of accounts, the tax keys, the cost centres and the personal accounts: usage
// checks before a deletion, the deletion, the saves of the edit dialogs and of the chart picker, and
// the copy of a personal account's values. Plain code over values; the windows
// ask their questions first and then call one of these, which runs the whole action in one transaction.
//
// Every write is checked. A failed write, a failed lookup or a check that no longer holds inside the
// transaction (another workstation took the number or the key, or deleted the row meanwhile) rolls the
// whole action back and answers why; nothing is reported as saved that was not committed.

#include <cstdint>
#include <functional>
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
    Ungueltig,          // the number is not the digits the field takes (it was changed meanwhile)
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

// --- Cost centres ------------------------------------------------------------------------------------

// The checks of a cost centre before it is deleted, in their order: journal (credit, debit), recurring
// bookings (net and tax, credit and debit), debit positions (net and tax revenue), the accounts'
// proposals and the allocation keys' net cost centres.
const std::vector<DBInterface::KostStellReferenz>& KostStellPruefungen();
Verwendung KostStellVerwendung(std::int64_t kostenstelle);
std::optional<Befund> ErsteBenutzteKostStell(const std::vector<std::int64_t>& kostenstellen);

// The number of a cost centre as typed: exactly `stellen` ASCII digits (the client's digit count);
// nothing for any other text.
std::optional<std::int64_t> KostStellNummer(const std::string& text, std::int64_t stellen);

struct KostStellWerte {
    std::string id;     // of the row being changed; empty for a new cost centre
    std::string nummer; // as typed (insert); a change keeps the row's number
    std::int64_t stellen = 3;
    std::string text;
};
// Inserts a new cost centre (new identifier, the current client) or changes the text of the row of
// `werte.id`, and marks the statements and economic plans for recalculation, in one transaction. A new
// number is checked again inside it: the client's digits, and free under the number lock.
Antwort SpeichereKostStell(const KostStellWerte& werte, bool aendern);

struct KostStellEintrag {
    std::string id;
    std::int64_t kostenstelle = 0;
};
// Deletes the rows by identifier in one transaction, after checking each number's use again inside it.
// `anzahl` names the entry found in use.
Antwort LoescheKostStellen(const std::vector<KostStellEintrag>& eintraege);

// --- Personal accounts -------------------------------------------------------------------------------

// The checks of a personal account before it is deleted, in their order: journal (debit, credit),
// recurring bookings as personal account, debit positions, occupancy periods and statements.
const std::vector<DBInterface::PersKtoReferenz>& PersKtoPruefungen();

struct PersKtoEintrag {
    std::string id;
    std::int64_t konto = 0;
};
Verwendung PersKtoVerwendung(const PersKtoEintrag& eintrag);
std::optional<Befund> ErsteBenutztePersKto(const std::vector<PersKtoEintrag>& eintraege);

// Deletes the accounts of the rows by identifier, each with its constant values, text values, cost
// values, meter readings, prepayment amounts and documents, in one transaction, after checking their
// use again inside it.
Antwort LoeschePersKonten(const std::vector<PersKtoEintrag>& eintraege);

// Copies the documents, constant values and text values of the account `quelle` to the identifier
// `ziel`, which no account carries yet, and commits them: the editor then shows them while the user
// fills in the new account, and removes them again when it is closed without saving.
Antwort KopierePersKtoWerte(const std::string& quelle, const std::string& ziel);

// Removes what is kept under an identifier that no personal account of the client carries (an account
// inserted or copied in the editor and never saved): its documents, constant, text, cost, meter and
// prepayment values and occupancy periods, committed. Nothing is removed while an account has the
// identifier or when that could not be asked.
Antwort RaeumePersKtoAuf(const std::string& id);

// The number of a personal account as typed: exactly five ASCII digits; nothing for any other text.
std::optional<std::int64_t> PersKtoNummer(const std::string& text);

struct PersKtoWerte {
    std::string id;     // the identifier: the row's own (change) or the one reserved for the new account
    std::string nummer; // as typed (insert); a change keeps the row's number
    std::int64_t kundenArt = 0;
    std::int64_t abrechnungArt = 0;
    std::int64_t sachKonto = 10000;
    std::string text;
    std::string anrede, name, zusatz, strasse, plz, ort, land;
    std::string telefon, mobil, fax, mail, web;
    std::int64_t onlineKonto = 1;
    std::string kontoName, kontoInhaber, kontoBLZ, kontoNummer;
    std::string mandatsID;
    std::optional<platform::db::DateTime> mandatsDatum;
    std::int64_t mandatsArt = 1;
    std::int64_t mahnungTage1 = 0, mahnungTage2 = 0, mahnungTage3 = 0;
};
// Inserts the account under `werte.id` (the number checked again under the number lock: five digits,
// free) or changes the row of `werte.id`; then runs `weitere` (the editor's panels writing their
// values), and marks statements and economic plans for recalculation: all in one transaction. When
// `weitere` answers false the whole save is rolled back with the connection's message.
Antwort SpeicherePersKto(const PersKtoWerte& werte, bool aendern, const std::function<bool()>& weitere);

} // namespace StammdatenSpeichern
