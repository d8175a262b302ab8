#pragma once
// The split and multiple-booking modes of the booking window, without display: the four mode buttons'
// switching routines and enabling rule, the side panel and its two pages, the split entry row with its
// checks, the split list, the difference display, and the checklist of personal accounts with its ticks.
// The window mirrors this state into its side panel after each handler, as it mirrors the entry form;
// the posting reads the split rows and the ticked accounts from here.
//
// A mode is held only by the pressed state of its button in the form. Nothing here yields to the event
// loop: the rows are checked and ticked in one go.

#include <array>
#include <string>
#include <vector>

#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"

class BookingSideModes : public BookingModes {
public:
    using Form = BookingEntryForm;
    using Feld = BookingEntryForm::Feld;
    using Knopf = BookingEntryForm::Knopf;
    using Menue = BookingEntryForm::Menue;
    using Seite = BookingEntryForm::Seite;

    // A row of the split list: account, account name, cost centre, tax key, amount, tax, text.
    struct SplittZeile {
        std::array<std::string, 7> zellen{};
        bool fett = false; // the account cell, when the account repeats a main account
    };
    // A row of the checklist: the personal account as five-digit text, its display name, its tick.
    struct MehrfachZeile {
        std::string konto;
        std::string name;
        bool angehakt = false;
    };
    // The difference between the booking and the split rows, shown under the list.
    struct Differenz {
        bool sichtbar = false;
        bool null = false; // green when zero, red otherwise
        std::string text;
    };

    // --- State the window shows -------------------------------------------------------------------------
    bool ErweitertSichtbar = false;
    int ErweitertSeite = 0; // 0 split, 1 multiple
    std::string SplittKtoText, SplittKostText;
    std::vector<SplittZeile> SplittListe;
    int SplittAuswahl = -1; // the selected split row, -1 for none
    bool SplittEinfuegenAktiv = false;
    bool SplittEntfernenAktiv = false;
    Differenz SplittDifferenz;
    std::vector<MehrfachZeile> MehrfachListe;
    int LetztPosition = -1;
    // OK is the window's default button while the split account field has the focus.
    bool OkVorgabe = false;

    // --- What the entry form asks ------------------------------------------------------------------------
    bool SplittTesteSumme(Form& f) override;
    bool SplittListKontenTesten(Form& f) override;
    void SplittHideDifferrenz() override;
    bool GetSplittSteuer(const Form& f) const override;
    void SplittDimEinfuegen(Form& f) override;
    bool MehrfachGetSelektiert(const std::string& konto) const override;
    bool MehrfachGetSelektiert() const override;
    void MehrfachErstelleListe() override;
    void DimErweitert(Form& f) override;
    void SplittUmschalten(Form& f, Seite s) override;
    void SplittFeldGeaendert(Form& f, Feld feld) override;

    // --- Modes -------------------------------------------------------------------------------------------
    // The switching routine of a mode button: its pressed state switches the mode on, released off.
    void SetzeModus(Form& f, Knopf knopf);
    // A mode button clicked: its pressed state toggles, then its switching routine runs.
    void Modus_Action(Form& f, Knopf knopf);
    void ErweitertAnzeigen(Form& f, int seite);
    void ErweitertSchliessen();
    // After a posting in a mode: its button released (a split posting enables the other split button),
    // the side panel hidden. The form's reset then applies the enabling rule.
    void NachBuchung(Form& f);
    // The accounts the posting books for the multiple side: the ticked rows, first to last.
    std::vector<std::string> MehrfachAngehakt() const;

    // --- Split entry row ---------------------------------------------------------------------------------
    void SplittKontenTesten(Form& f);
    void SplittDimKostStell(Form& f);
    void SplittFuegeEin(Form& f);
    void SplittDialogLoeschen(Form& f);
    void SplittDimEntfernen();
    void SplittKto_LostFocus(Form& f);
    void SplittKost_LostFocus(Form& f);
    void SplittStSchl_LostFocus(Form& f);
    void SplittBetrag_GotFocus(Form& f);
    void SplittBetrag_LostFocus(Form& f);
    void SplittSteuer_GotFocus(Form& f);
    void SplittSteuer_LostFocus(Form& f);
    // A choice of one of the four split menus.
    void SplittPop_Action(Form& f, Menue m, int index);
    void SplittEinfuegen_Action(Form& f);
    // Return or Enter in the split text: inserts the row while "+" is enabled; false when the key is not
    // consumed.
    bool SplittText_Return(Form& f);
    void SplittEntfernen_Action(Form& f);
    void SplittListe_Change(int zeile);
    void SplittKto_GotFocus(const Form& f);
    // Return or Enter in the split account field: true when it is to post the booking (rows there, OK
    // enabled and the default button); otherwise the focus is to move on.
    bool SplittKto_Return(const Form& f) const;

    // --- Checklist ---------------------------------------------------------------------------------------
    // A click on a row: toggles it, or with Shift copies the anchor row's tick over the range. A user with
    // read rights only ticks nothing.
    void MehrfachListe_CellClick(Form& f, int zeile, bool shift, bool leser);
    void MehrfachListe_CellLostFocus() { LetztPosition = -1; }
    void MehrfachSetzeKonto(const std::string& konto);
};
