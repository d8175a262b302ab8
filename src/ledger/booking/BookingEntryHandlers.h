#pragma once
// The booking window's entry handlers: each handler of the form runs the entry logic of BookingEntryForm
// and mirrors the form's state into the window's controls. Before a handler the texts the user typed and
// the ticks and mode buttons the user clicked are read into the form; after it every text, enabled and
// visible state, mark, label, button and keep-value box the form holds is written to its control (only
// where it differs), and the focus moves, selections and tooltips the form asked for are made. The events
// that writing raises in the controls are the form's own and are not handled again.
//
// The form owns the controls it names: code that changes them (the posting, the split and multiple
// modes, the templates) goes through Form(). Menus are filled into their buttons only when the user
// opens them, from the form's entry lists.

#include <functional>
#include <memory>

#include "ledger/BookingWindowHandlers.h"
#include "ledger/booking/BookingBankWriteBack.h"
#include "ledger/booking/BookingClearing.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "ledger/booking/BookingPosting.h"
#include "ledger/booking/BookingSideModes.h"

namespace platform::gui {
class BevelButton;
class Control;
class Label;
class TextField;
} // namespace platform::gui

class BookingEntryHandlers : public BookingWindowHandlers {
public:
    BookingEntryHandlers(std::unique_ptr<BookingModes> modi, std::unique_ptr<BookingPosting> buchung,
                         std::unique_ptr<BookingClearing> ausgleich);
    // With the split and multiple modes: their pages are handled here and mirrored into the side panel.
    BookingEntryHandlers(
        std::unique_ptr<BookingSideModes> seiten, std::unique_ptr<BookingBankWriteBack> bank,
        std::unique_ptr<BookingClearing> ausgleich,
        std::function<std::unique_ptr<BookingPosting>(BookingSideModes&, BookingBankWriteBack&)> buchung);
    ~BookingEntryHandlers() override;

    // The handlers of the running program: the modes, and the posting in one transaction; the bank
    // sources write nothing back until they are part of the build, and no clearing window is open.
    static std::unique_ptr<BookingWindowHandlers> Create();

    BookingEntryForm& Form() { return form_; }
    BookingModes& Modi() { return *modi_; }
    // The split and multiple modes; null when the handlers were given other modes.
    BookingSideModes* Seiten() const { return seiten_; }
    BookingPosting& Buchung() { return *buchung_; }

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_EnableMenuItems() override;
    void Aktualisiere() override;

    void Monat_Open() override;
    void Monat_TextChange() override;
    bool Monat_KeyDown(const KeyEvent& key) override;
    bool Monat_MouseDown(int x, int y, bool contextClick) override;
    void Punkt_Open() override;
    void JahrText_Open() override;
    void BelegNummer_Open() override;
    bool BelegNummer_KeyDown(const KeyEvent& key) override;
    bool BelegNummer_MouseDown(int x, int y, bool contextClick) override;
    void BelegDatum_Open() override;
    void BelegDatum_GotFocus() override;
    void BelegDatum_LostFocus() override;
    void BelegDatum_TextChange() override;
    bool BelegDatum_KeyDown(const KeyEvent& key) override;
    bool BelegDatum_MouseDown(int x, int y, bool contextClick) override;
    void BelegdatumKalender_Open() override {}
    void BelegdatumKalender_Action() override;
    void Anhang_Open() override {}
    void Anhang_Action() override;

    bool SollKto_KeyDown(const KeyEvent& key) override;
    bool SollKto_MouseDown(int x, int y, bool contextClick) override;
    void SollKto_TextChange() override;
    void SollKto_LostFocus() override;
    void SollKtoPop_Open() override;
    bool SollKtoPop_MouseDown(int x, int y, bool contextClick) override;
    void SollKtoPop_Action() override;
    void SollPersPop_Open() override;
    bool SollPersPop_MouseDown(int x, int y, bool contextClick) override;
    void SollPersPop_Action() override;
    void SollKost_Open() override {}
    bool SollKost_MouseDown(int x, int y, bool contextClick) override;
    void SollKost_TextChange() override;
    void SollKost_LostFocus() override;
    bool SollKost_KeyDown(const KeyEvent& key) override;
    void SollKostAus_Open() override {}
    void SollKostPop_Open() override {}
    bool SollKostPop_MouseDown(int x, int y, bool contextClick) override;
    void SollKostPop_MouseEnter() override;
    void SollKostPop_Action() override;
    bool HabenKto_KeyDown(const KeyEvent& key) override;
    bool HabenKto_MouseDown(int x, int y, bool contextClick) override;
    void HabenKto_TextChange() override;
    void HabenKto_LostFocus() override;
    void HabenKtoPop_Open() override;
    bool HabenKtoPop_MouseDown(int x, int y, bool contextClick) override;
    void HabenKtoPop_Action() override;
    void HabenPersPop_Open() override;
    bool HabenPersPop_MouseDown(int x, int y, bool contextClick) override;
    void HabenPersPop_Action() override;
    void HabenKost_Open() override {}
    bool HabenKost_MouseDown(int x, int y, bool contextClick) override;
    void HabenKost_TextChange() override;
    void HabenKost_LostFocus() override;
    bool HabenKost_KeyDown(const KeyEvent& key) override;
    void HabenKostAus_Open() override {}
    void HabenKostPop_Open() override {}
    bool HabenKostPop_MouseDown(int x, int y, bool contextClick) override;
    void HabenKostPop_MouseEnter() override;
    void HabenKostPop_Action() override;

    bool SteuerSchl_MouseDown(int x, int y, bool contextClick) override;
    void SteuerSchl_TextChange() override;
    bool SteuerSchl_KeyDown(const KeyEvent& key) override;
    void SteuerSchl_LostFocus() override;
    bool SteuerSchlPop_MouseDown(int x, int y, bool contextClick) override;
    void SteuerSchlPop_Open() override;
    void SteuerSchlPop_Action() override;
    void Betrag_GotFocus() override;
    bool Betrag_KeyDown(const KeyEvent& key) override;
    void Betrag_LostFocus() override;
    bool Betrag_MouseDown(int x, int y, bool contextClick) override;
    void Betrag_TextChange() override;
    void BetragWaehrung_Open() override {}
    void Steuer_GotFocus() override;
    bool Steuer_KeyDown(const KeyEvent& key) override;
    void Steuer_LostFocus() override;
    bool Steuer_MouseDown(int x, int y, bool contextClick) override;
    void Steuer_TextChange() override;
    void SteuerWaehrung_Open() override {}
    void Text_LostFocus() override;
    void Text_GotFocus() override;
    bool Text_MouseDown(int x, int y, bool contextClick) override;
    void Text_TextChange() override;
    void DynTextPop_Open() override;
    void DynTextPop_Action() override;
    void TextPop_Open() override;
    void TextPop_Action() override;

    bool Leistung_KeyDown(const KeyEvent& key) override;
    bool Leistung_MouseDown(int x, int y, bool contextClick) override;
    void Leistung_TextChange() override;
    void Leistung_LostFocus() override;
    void LeistungKostenPop_Open() override;
    bool LeistungKostenPop_MouseDown(int x, int y, bool contextClick) override;
    void LeistungKostenPop_Action() override;
    void LeistungZaehlerPop_Open() override;
    bool LeistungZaehlerPop_MouseDown(int x, int y, bool contextClick) override;
    void LeistungZaehlerPop_Action() override;
    void LeistungZahlungPop_Open() override;
    bool LeistungZahlungPop_MouseDown(int x, int y, bool contextClick) override;
    void LeistungZahlungPop_Action() override;
    bool Objekt_KeyDown(const KeyEvent& key) override;
    bool Objekt_MouseDown(int x, int y, bool contextClick) override;
    void Objekt_TextChange() override;
    void Objekt_LostFocus() override;
    void ObjektPop_Open() override {}
    bool ObjektPop_MouseDown(int x, int y, bool contextClick) override;
    void ObjektPop_Action() override;
    bool Einheit_KeyDown(const KeyEvent& key) override;
    bool Einheit_MouseDown(int x, int y, bool contextClick) override;
    void Einheit_TextChange() override;
    void Einheit_LostFocus() override;
    void EinheitPop_Open() override {}
    bool EinheitPop_MouseDown(int x, int y, bool contextClick) override;
    void EinheitPop_Action() override;
    bool DatumVon_KeyDown(const KeyEvent& key) override;
    bool DatumVon_MouseDown(int x, int y, bool contextClick) override;
    void DatumVon_TextChange() override;
    void DatumVon_LostFocus() override;
    void DatumVonKalender_Open() override {}
    void DatumVonKalender_Action() override;
    bool DatumBis_KeyDown(const KeyEvent& key) override;
    bool DatumBis_MouseDown(int x, int y, bool contextClick) override;
    void DatumBis_TextChange() override;
    void DatumBis_LostFocus() override;
    void DatumBisKalender_Open() override {}
    void DatumBisKalender_Action() override;
    void Anzahl_GotFocus() override;
    bool Anzahl_KeyDown(const KeyEvent& key) override;
    void Anzahl_LostFocus() override;
    bool Anzahl_MouseDown(int x, int y, bool contextClick) override;
    void Anzahl_TextChange() override;
    void InitialWertCheck_Action() override {}

    void Zeile_Open(int) override {}
    void Ausgleich_Action() override;
    void OK_Action() override;
    void PrepareSidePage(int) override {}

    // --- Modes, split page and checklist -------------------------------------------------------------------
    void SollSplittBut_Open() override {}
    void SollSplittBut_Action() override;
    void SollMehrfachBut_Open() override {}
    void SollMehrfachBut_Action() override;
    void HabenSplittBut_Open() override {}
    void HabenSplittBut_Action() override;
    void HabenMehrfachBut_Open() override {}
    void HabenMehrfachBut_Action() override;
    void SplittKto_GotFocus() override;
    bool SplittKto_MouseDown(int x, int y, bool contextClick) override;
    void SplittKto_TextChange() override;
    void SplittKto_LostFocus() override;
    bool SplittKto_KeyDown(const KeyEvent& key) override;
    void SplittKtoPop_Open() override;
    bool SplittKtoPop_MouseDown(int x, int y, bool contextClick) override;
    void SplittKtoPop_Action() override;
    void SplittPersPop_Open() override;
    bool SplittPersPop_MouseDown(int x, int y, bool contextClick) override;
    void SplittPersPop_Action() override;
    void SplittKost_Open() override {}
    void SplittKost_TextChange() override;
    bool SplittKost_KeyDown(const KeyEvent& key) override;
    void SplittKost_LostFocus() override;
    void SplittKostPop_Open() override;
    bool SplittKostPop_MouseDown(int x, int y, bool contextClick) override;
    void SplittKostPop_MouseEnter() override;
    void SplittKostPop_Action() override;
    void SplittKostAus_Open() override {}
    bool SplittStSchl_MouseDown(int x, int y, bool contextClick) override;
    void SplittStSchl_TextChange() override;
    bool SplittStSchl_KeyDown(const KeyEvent& key) override;
    void SplittStSchl_LostFocus() override;
    bool SplittStSchlPop_MouseDown(int x, int y, bool contextClick) override;
    void SplittStSchlPop_Open() override;
    void SplittStSchlPop_Action() override;
    bool SplittBetrag_KeyDown(const KeyEvent& key) override;
    void SplittBetrag_GotFocus() override;
    void SplittBetrag_LostFocus() override;
    bool SplittBetrag_MouseDown(int x, int y, bool contextClick) override;
    void SplittBetrag_TextChange() override;
    void SplittBetragWaehrung_Open() override {}
    void SplittSteuer_GotFocus() override;
    bool SplittSteuer_KeyDown(const KeyEvent& key) override;
    void SplittSteuer_LostFocus() override;
    bool SplittSteuer_MouseDown(int x, int y, bool contextClick) override;
    void SplittSteuer_TextChange() override;
    void SplittSteuerWaehrung_Open() override {}
    bool SplittText_KeyDown(const KeyEvent& key) override;
    bool SplittText_MouseDown(int x, int y, bool contextClick) override;
    void SplittText_TextChange() override;
    void SplittEntfernen_Open() override {}
    void SplittEntfernen_Action() override;
    void SplittEinfuegen_Open() override {}
    void SplittEinfuegen_Action() override;
    void SplittListe_Change() override;
    bool SplittListe_CellBackgroundPaint(Graphics& g, int row, int column) override;
    bool SplittListe_KeyDown(const KeyEvent& key) override;
    std::optional<std::string> SplittListe_DragRow(int row) override;
    bool MehrfachListe_CellBackgroundPaint(Graphics& g, int row, int column) override;
    bool MehrfachListe_CellClick(int row, int column) override;
    void MehrfachListe_Change() override;
    std::optional<int> MehrfachListe_CompareRows(int row1, int row2, int column) override;
    bool MehrfachListe_KeyDown(const KeyEvent& key) override;
    bool MehrfachListe_MouseDown(int x, int y, bool contextClick) override;
    void MehrfachListe_CellLostFocus() override;
    std::optional<std::string> MehrfachListe_DragRow(int row) override;

    // The control of a field, label, menu or button of the form.
    platform::gui::TextField& Steuerelement(BookingEntryForm::Feld f) const;
    platform::gui::Label& Steuerelement(BookingEntryForm::Anzeige a) const;
    platform::gui::BevelButton& Steuerelement(BookingEntryForm::Menue m) const;
    platform::gui::Control& Steuerelement(BookingEntryForm::Knopf k) const;

    // Reads the controls into the form, runs the logic, writes the form back into the controls. A run
    // started while another runs (an event the logic's own steps raise) only runs the logic: the outer
    // run writes the controls once it is done.
    template <class Fn> void Lauf(Fn&& fn) {
        if (spiegeln_)
            return;
        if (laeuft_ > 0) {
            fn();
            return;
        }
        {
            struct Tiefe {
                int& n;
                explicit Tiefe(int& z) : n(z) { ++n; }
                ~Tiefe() { --n; }
            } tiefe(laeuft_);
            Einlesen();
            fn();
        }
        Ausgeben();
    }

private:
    void Einlesen();
    void Ausgeben();
    // The side panel, its labels, lists, buttons and difference as the modes hold them.
    void SeitenAusgeben();
    void Modus(BookingEntryForm::Knopf knopf);
    // A handler of the split page or checklist: runs only with the window's own modes.
    template <class Fn> void MitSeiten(Fn&& fn) {
        if (seiten_)
            Lauf([this, &fn] { fn(*seiten_); });
    }
    void Ausfuehren(const std::vector<BookingEntryForm::Auftrag>& auftraege);
    // Fills the menu button from the form's list once the logic's mouse-down handler has run, so the
    // menu that opens shows the list.
    bool MenueOeffnen(BookingEntryForm::Menue m);
    void Kalender(platform::gui::BevelButton& knopf, BookingEntryForm::Feld f);
    bool Weiter(const KeyEvent& key);
    bool Kontext(BookingEntryForm::Feld f, bool contextClick);

    std::unique_ptr<BookingModes> modi_;
    BookingSideModes* seiten_ = nullptr;
    std::unique_ptr<BookingBankWriteBack> bank_;
    std::unique_ptr<BookingPosting> buchung_;
    std::unique_ptr<BookingClearing> ausgleich_;
    BookingEntryForm form_;
    // Gone with the handlers, and with them the window: what was put off until later asks it first.
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
    bool geoeffnet_ = false;
    bool spiegeln_ = false;
    int laeuft_ = 0;
};
