#pragma once
// What the entry checks ask of the split and multiple-booking modes: the split list and the checklist of
// personal accounts belong to the posting's side of the booking window, which implements this interface.
// The class itself answers as the window does while no mode has rows or ticks: an empty split list adds
// up and conflicts with no account, and no personal account is ticked.

#include <string>

#include "ledger/booking/BookingEntryForm.h"

class BookingModes {
public:
    virtual ~BookingModes() = default;

    // The split rows add up to the amount (less the main form's tax); shows the difference display.
    virtual bool SplittTesteSumme(BookingEntryForm&) { return true; }
    // No split row's account is the debit or the credit account; marks the rows that are.
    virtual bool SplittListKontenTesten(BookingEntryForm&) { return true; }
    virtual void SplittHideDifferrenz() {}
    // Some split row carries a tax key (only while a split button is pressed).
    virtual bool GetSplittSteuer(const BookingEntryForm&) const { return false; }
    // The split row's insert button by the row's flags.
    virtual void SplittDimEinfuegen(BookingEntryForm&) {}
    // A personal account is ticked, and none of the ticked ones is `konto`.
    virtual bool MehrfachGetSelektiert(const std::string& konto) const {
        (void)konto;
        return false;
    }
    virtual bool MehrfachGetSelektiert() const { return false; }
    virtual void MehrfachErstelleListe() {}
    // The mode controls for a new entry, after the form's reset.
    virtual void DimErweitert(BookingEntryForm&) {}
    // An account field was left: when it holds the intermediate account, that side goes into split mode.
    virtual void SplittUmschalten(BookingEntryForm&, BookingEntryForm::Seite) {}
    // A field of the split entry row changed.
    virtual void SplittFeldGeaendert(BookingEntryForm&, BookingEntryForm::Feld) {}
};
