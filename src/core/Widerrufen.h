#pragma once
// Undo of the bookings just entered in the booking window, newest first. For every net journal row it
// posts, the booking window records the identifiers of every row that booking wrote; the undo removes
// the rows of the newest record, marks the balances of the touched accounts stale and refreshes the
// windows. The records live in memory for the running program only.
//
// An entry is a text of fields separated by ";": "J", the net journal row, its tax row ("0" for none),
// the two open items ("0" for none) and, when the booking named a service, the cost value, meter reading
// and prepayment amount (empty where none). "J;1001;0;0;0" is a booking without tax and personal account.
// A posting of several lines is one entry of several such lines separated by line feeds, undone whole.
//
// The buffer must be emptied (WiderrufenReset) after everything after which the recorded bookings are
// no longer to be taken back: printing a list or protocol; exporting a list to a text file, the
// clipboard or XML; creating a new client; choosing another client or period; moving the accounting
// period; restoring a backup; clearing open items; running the due recurring bookings and debit
// positions; removing old bookings; reversing a booking; posting a statement; confirming the
// preferences window; importing bookings and DATEV bookings; exporting bookings to DATEV (the export
// marks them exported, and an undo would delete rows the tax adviser already holds); and handing journal
// entries over to Kelo (the sibling program then holds bookings this program would delete).

#include <functional>
#include <string>
#include <vector>

namespace Widerrufen {

// Oldest entry first.
inline std::vector<std::string> WiderrufenBuffer;

// What an undo or a reset asks of the rest of the program; the application connects them. Empty
// members do nothing.
struct Hooks {
    // App.Aktualisieren with both flags true: refresh every open window.
    std::function<void()> aktualisieren;
    // After an undo: the booking window, when it is open, offers the voucher number that is free again.
    std::function<void()> buchenBelegNummer;
    // After an undo: statements and economic plans are marked for recalculation.
    std::function<void()> abrechnungenDirty;
};
// Returns the hooks connected before.
Hooks Connect(Hooks hooks);

void WiderrufAdd(const std::string& art, const std::string& netto, const std::string& steuer, const std::string& op1,
                 const std::string& op2);
void WiderrufAddJournal(const std::string& netto, const std::string& steuer, const std::string& op1,
                        const std::string& op2);
// One entry for a posting of several lines (a split or multiple booking): the lines' entries, each as
// WiderrufAddJournal forms it (with its service fields appended where it named a service), taken back
// together by one undo. An entry of one line is stored as that line's entry.
void WiderrufAddGruppe(const std::vector<std::string>& zeilen);
// The journal entry of one line, as WiderrufAddJournal would store it.
std::string JournalEintrag(const std::string& netto, const std::string& steuer, const std::string& op1,
                           const std::string& op2);
// Appends the service's value rows to the newest entry (to its last line); nothing with an empty buffer.
void WiderrufErg(const std::string& kostenWert, const std::string& zaehlerStand, const std::string& zahlungBetrag);

bool IsWiderrufen();
// The net journal row of the oldest entry: the first booking that can still be undone; empty when none.
std::string GetWiderrufenStart();
// Empties the buffer; refreshes the open windows when it held entries.
void WiderrufenReset();

// Undoes the newest entry. Commits nothing: the deletions become durable with the next commit.
void Widerrufen();
// Removes one journal row ("0" or unknown: nothing), marking its debit and credit accounts stale in
// the row's own accounting year.
void WiderrufenSach(const std::string& id);
// Removes one open item, marking its ledger account and its personal account stale in its year.
void WiderrufenPers(const std::string& id);
void WiderrufenKosten(const std::string& id);
void WiderrufenZaehler(const std::string& id);
void WiderrufenZahlungen(const std::string& id);

} // namespace Widerrufen
