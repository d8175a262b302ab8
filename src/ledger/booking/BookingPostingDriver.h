#pragma once
// The posting of one booking from the booking window: the lines of the mode (a plain line, the plain
// line and the split rows, or one line per ticked personal account), each written as its net journal
// row, its tax row and the open items of its personal-account sides, the captured value of the assigned
// service, the bank sources' write-backs, the stale marks of every account touched and the
// recalculation marks of statements and plans, all in one transaction under one booking number.
//
// The order of a posting:
//   1. The gate runs again; which side of each taxed line carries the net amount is asked now, before
//      anything is written (a question never holds a transaction open).
//   2. In the transaction: the client's number lock, the booking number (the year's highest plus one),
//      an automatic voucher number checked free (else the next free one), the lock year read from the
//      table, every account, cost centre, tax key, property and unit read again; then the write-backs,
//      the rows, the service value, the stale marks (each account once) and the recalculation marks. A
//      write or lookup that fails, or a code no longer there, rolls everything back.
//   3. Only once committed: one undo entry for the whole posting, the booking text among the recent
//      texts, the voucher number advanced, the mode switched off, the open windows refreshed. The form
//      then resets itself (BookingEntryForm::OK_Action).
// A posting that fails shows why and leaves the form, its mode, its split rows and its ticks as they were.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ledger/booking/BookingPosting.h"
#include "platform/db/Database.h"

class BookingBankWriteBack;
class BookingEntryForm;
class BookingSideModes;

class BookingPostingDriver : public BookingPosting {
public:
    // What the posting asks of the rest of the program.
    struct Dienste {
        // The question which side takes the net amount, when both or neither side is an income or
        // expense account: called with the two flags, leaves exactly one of them set.
        std::function<void(bool& sollAufwand, bool& habenAufwand)> nettoSeite;
        // Shows why a posting was refused or failed.
        std::function<void(const std::string&)> meldung;
        // Refreshes the other open windows after a posting.
        std::function<void()> aktualisieren;
    };
    // The program's: the account-choice dialog, a message box and the application's refresh.
    static Dienste Standard();

    BookingPostingDriver(BookingSideModes& modi, BookingBankWriteBack& bank, Dienste dienste = Standard());

    // Posts what the form holds; true once it is committed.
    bool Buche(BookingEntryForm& form) override;

    // One posted line: debit account and cost centre, credit account and cost centre (as typed), gross
    // amount, tax key and tax, text, and whether it is a row of the split list.
    struct Zeile {
        std::string soll, sollKost, haben, habenKost;
        std::int64_t brutto = 0;
        std::string schluessel;
        std::int64_t steuer = 0;
        std::string text;
        bool splitt = false;
        // Settled before the transaction for a line with a tax key: the debit side carries the net amount.
        bool nettoSoll = false;
    };
    // The lines of the form's mode, in the order they are posted.
    std::vector<Zeile> Zeilen(const BookingEntryForm& form) const;

    // Why the last posting was refused or failed; empty after a posting that was committed.
    const std::string& Meldung() const { return meldung_; }
    // The booking number and voucher number of the last committed posting.
    std::int64_t LetzteBuchNummer() const { return letzteBuchNummer_; }
    const std::string& LetzteBelegNummer() const { return letzteBelegNummer_; }

    // The recent booking texts (GlobaleDaten::DynBuchText): the text moves to the front, or enters there.
    static void DynBuchTextEinfuegen(const std::string& text);
    // The first place from 1 to 30 that holds exactly the text, else 30.
    static int DynBuchTextPos(const std::string& text);

private:
    struct Kopf;
    struct Seite {
        std::int64_t sach = 0, pers = 0, kost = 0;
    };
    class Lauf;

    Dienste dienste_;
    BookingSideModes& modi_;
    BookingBankWriteBack& bank_;
    std::string meldung_;
    std::int64_t letzteBuchNummer_ = 0;
    std::string letzteBelegNummer_;
};
