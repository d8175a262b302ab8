#pragma once
// The handlers behind the booking window's form. The form (Buchen) creates the controls and wires each
// of their events to the method named after control and event here (Monat_TextChange); the entry logic,
// the posting and the templates and bank sources implement them by deriving from this class, without
// touching the form.
//
// How the form calls them:
// - Every method not overridden does nothing but report its own name to Reached (a recording fake in the
//   tests overrides only that), and gives the "not handled" answer: false for key and mouse events, no
//   value for comparisons and drags. The cancel button's handler closes the window as well.
// - The Open methods run once, when the window creates its controls, in the order the controls are
//   created. Before each, the form has done what the form itself owes that control at creation: the
//   cost-centre fields sized to the client's digits and the controls beside them moved, the currency
//   labels filled, the source buttons shown or hidden by the client's banking program, the keep-value
//   boxes nudged for the distribution, the split page's "+" and "-" disabled. The handlers add the data.
// - Event_Open runs at the end of the window's open step, after the form has prepared OK and Cancel,
//   measured and collapsed both optional areas and restored the window's place and the keep-value boxes.
//   Event_Close runs before the form stores them again.
// - OK is the default button exactly while the booking text has the focus, or the split account while the
//   split list has rows and OK is enabled; the form sets that before the fields' focus handlers run.
// - PrepareSidePage runs while the split and multiple-booking area opens, after the page is chosen and
//   before the window grows: page 0 the split page, page 1 the multiple-booking page.
// - Handlers run on the toolkit's thread. A handler that sets a field's text (to a different one) runs
//   that field's change handler at once, before it goes on.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/Types.h"

namespace platform::gui {
class Graphics;
}

class Buchen;

class BookingWindowHandlers {
public:
    using KeyEvent = platform::gui::KeyEvent;
    using Graphics = platform::gui::Graphics;

    virtual ~BookingWindowHandlers();

    // The window whose controls the handlers work on; set by the window before it creates its controls.
    void Attach(Buchen& window) { window_ = &window; }
    Buchen& Window() const { return *window_; }

    // --- The window ------------------------------------------------------------------------------------
    virtual void Event_Open();
    virtual void Event_Close();
    virtual void Event_Activate();
    virtual void Event_Deactivate();
    virtual void Event_EnableMenuItems();
    // The refresh after data changed elsewhere; the form asks only while the window is open.
    virtual void Aktualisiere();
    virtual void PrepareSidePage(int page);

    // --- Header: month, voucher number and date, sources, templates, attachment ------------------------
    virtual void Monat_Open();
    virtual void Monat_TextChange();
    virtual bool Monat_KeyDown(const KeyEvent& key);
    virtual bool Monat_MouseDown(int x, int y, bool contextClick);
    virtual void Punkt_Open();
    virtual void JahrText_Open();
    virtual void BelegNummer_Open();
    virtual bool BelegNummer_KeyDown(const KeyEvent& key);
    virtual bool BelegNummer_MouseDown(int x, int y, bool contextClick);
    virtual void BankXListe_Open();
    virtual void BankXListe_Action();
    virtual void DTAListe_Open();
    virtual void DTAListe_Action();
    virtual void HibiscusListe_Open();
    virtual void HibiscusListe_Action();
    virtual void OutbankListe_Open();
    virtual void OutbankListe_Action();
    virtual void MacGiroListe_Open();
    virtual void MacGiroListe_Action();
    virtual void StarMoneyListe_Open();
    virtual void StarMoneyListe_Action();
    virtual void MT940Liste_Open();
    virtual void MT940Liste_Action();
    virtual void MoneyMoneyListe_Open();
    virtual void MoneyMoneyListe_Action();
    virtual void StandardBevel_Open();
    virtual void StandardBevel_Action();
    virtual void BelegDatum_Open();
    virtual void BelegDatum_GotFocus();
    virtual void BelegDatum_LostFocus();
    virtual void BelegDatum_TextChange();
    virtual bool BelegDatum_KeyDown(const KeyEvent& key);
    virtual bool BelegDatum_MouseDown(int x, int y, bool contextClick);
    virtual void BelegdatumKalender_Open();
    virtual void BelegdatumKalender_Action();
    virtual void Anhang_Open();
    virtual void Anhang_Action();

    // --- Debit and credit rows ---------------------------------------------------------------------------
    virtual bool SollKto_KeyDown(const KeyEvent& key);
    virtual bool SollKto_MouseDown(int x, int y, bool contextClick);
    virtual void SollKto_TextChange();
    virtual void SollKto_LostFocus();
    virtual void SollKtoPop_Open();
    virtual bool SollKtoPop_MouseDown(int x, int y, bool contextClick);
    virtual void SollKtoPop_Action();
    virtual void SollPersPop_Open();
    virtual bool SollPersPop_MouseDown(int x, int y, bool contextClick);
    virtual void SollPersPop_Action();
    virtual void SollSplittBut_Open();
    virtual void SollSplittBut_Action();
    virtual void SollMehrfachBut_Open();
    virtual void SollMehrfachBut_Action();
    virtual void SollKost_Open();
    virtual bool SollKost_MouseDown(int x, int y, bool contextClick);
    virtual void SollKost_TextChange();
    virtual void SollKost_LostFocus();
    virtual bool SollKost_KeyDown(const KeyEvent& key);
    virtual void SollKostAus_Open();
    virtual void SollKostPop_Open();
    virtual bool SollKostPop_MouseDown(int x, int y, bool contextClick);
    virtual void SollKostPop_MouseEnter();
    virtual void SollKostPop_Action();
    virtual bool HabenKto_KeyDown(const KeyEvent& key);
    virtual bool HabenKto_MouseDown(int x, int y, bool contextClick);
    virtual void HabenKto_TextChange();
    virtual void HabenKto_LostFocus();
    virtual void HabenKtoPop_Open();
    virtual bool HabenKtoPop_MouseDown(int x, int y, bool contextClick);
    virtual void HabenKtoPop_Action();
    virtual void HabenPersPop_Open();
    virtual bool HabenPersPop_MouseDown(int x, int y, bool contextClick);
    virtual void HabenPersPop_Action();
    virtual void HabenSplittBut_Open();
    virtual void HabenSplittBut_Action();
    virtual void HabenMehrfachBut_Open();
    virtual void HabenMehrfachBut_Action();
    virtual void HabenKost_Open();
    virtual bool HabenKost_MouseDown(int x, int y, bool contextClick);
    virtual void HabenKost_TextChange();
    virtual void HabenKost_LostFocus();
    virtual bool HabenKost_KeyDown(const KeyEvent& key);
    virtual void HabenKostAus_Open();
    virtual void HabenKostPop_Open();
    virtual bool HabenKostPop_MouseDown(int x, int y, bool contextClick);
    virtual void HabenKostPop_MouseEnter();
    virtual void HabenKostPop_Action();

    // --- Tax key, amount, tax and text -----------------------------------------------------------------
    virtual bool SteuerSchl_MouseDown(int x, int y, bool contextClick);
    virtual void SteuerSchl_TextChange();
    virtual bool SteuerSchl_KeyDown(const KeyEvent& key);
    virtual void SteuerSchl_LostFocus();
    virtual bool SteuerSchlPop_MouseDown(int x, int y, bool contextClick);
    virtual void SteuerSchlPop_Open();
    virtual void SteuerSchlPop_Action();
    virtual void Betrag_GotFocus();
    virtual bool Betrag_KeyDown(const KeyEvent& key);
    virtual void Betrag_LostFocus();
    virtual bool Betrag_MouseDown(int x, int y, bool contextClick);
    virtual void Betrag_TextChange();
    virtual void BetragWaehrung_Open();
    virtual void Steuer_GotFocus();
    virtual bool Steuer_KeyDown(const KeyEvent& key);
    virtual void Steuer_LostFocus();
    virtual bool Steuer_MouseDown(int x, int y, bool contextClick);
    virtual void Steuer_TextChange();
    virtual void SteuerWaehrung_Open();
    virtual void Text_LostFocus();
    virtual void Text_GotFocus();
    virtual bool Text_MouseDown(int x, int y, bool contextClick);
    virtual void Text_TextChange();
    virtual void DynTextPop_Open();
    virtual void DynTextPop_Action();
    virtual void TextPop_Open();
    virtual void TextPop_Action();

    // --- Service assignment ------------------------------------------------------------------------------
    virtual bool Leistung_KeyDown(const KeyEvent& key);
    virtual bool Leistung_MouseDown(int x, int y, bool contextClick);
    virtual void Leistung_TextChange();
    virtual void Leistung_LostFocus();
    virtual void LeistungKostenPop_Open();
    virtual bool LeistungKostenPop_MouseDown(int x, int y, bool contextClick);
    virtual void LeistungKostenPop_Action();
    virtual void LeistungZaehlerPop_Open();
    virtual bool LeistungZaehlerPop_MouseDown(int x, int y, bool contextClick);
    virtual void LeistungZaehlerPop_Action();
    virtual void LeistungZahlungPop_Open();
    virtual bool LeistungZahlungPop_MouseDown(int x, int y, bool contextClick);
    virtual void LeistungZahlungPop_Action();
    virtual bool Objekt_KeyDown(const KeyEvent& key);
    virtual bool Objekt_MouseDown(int x, int y, bool contextClick);
    virtual void Objekt_TextChange();
    virtual void Objekt_LostFocus();
    virtual void ObjektPop_Open();
    virtual bool ObjektPop_MouseDown(int x, int y, bool contextClick);
    virtual void ObjektPop_Action();
    virtual bool Einheit_KeyDown(const KeyEvent& key);
    virtual bool Einheit_MouseDown(int x, int y, bool contextClick);
    virtual void Einheit_TextChange();
    virtual void Einheit_LostFocus();
    virtual void EinheitPop_Open();
    virtual bool EinheitPop_MouseDown(int x, int y, bool contextClick);
    virtual void EinheitPop_Action();
    virtual bool DatumVon_KeyDown(const KeyEvent& key);
    virtual bool DatumVon_MouseDown(int x, int y, bool contextClick);
    virtual void DatumVon_TextChange();
    virtual void DatumVon_LostFocus();
    virtual void DatumVonKalender_Open();
    virtual void DatumVonKalender_Action();
    virtual bool DatumBis_KeyDown(const KeyEvent& key);
    virtual bool DatumBis_MouseDown(int x, int y, bool contextClick);
    virtual void DatumBis_TextChange();
    virtual void DatumBis_LostFocus();
    virtual void DatumBisKalender_Open();
    virtual void DatumBisKalender_Action();
    virtual void Anzahl_GotFocus();
    virtual bool Anzahl_KeyDown(const KeyEvent& key);
    virtual void Anzahl_LostFocus();
    virtual bool Anzahl_MouseDown(int x, int y, bool contextClick);
    virtual void Anzahl_TextChange();
    virtual void InitialWertCheck_Action();

    // --- Keep-value boxes and command buttons ----------------------------------------------------------
    // One handler for the whole array of boxes, with the element's index (0 to 5, 7 to 11).
    virtual void Zeile_Open(int index);
    virtual void Ausgleich_Action();
    // Closes the window without posting.
    virtual void Abbrechen_Action();
    virtual void OK_Action();

    // --- Split page --------------------------------------------------------------------------------------
    virtual void SplittKto_GotFocus();
    virtual bool SplittKto_MouseDown(int x, int y, bool contextClick);
    virtual void SplittKto_TextChange();
    virtual void SplittKto_LostFocus();
    virtual bool SplittKto_KeyDown(const KeyEvent& key);
    virtual void SplittKtoPop_Open();
    virtual bool SplittKtoPop_MouseDown(int x, int y, bool contextClick);
    virtual void SplittKtoPop_Action();
    virtual void SplittPersPop_Open();
    virtual bool SplittPersPop_MouseDown(int x, int y, bool contextClick);
    virtual void SplittPersPop_Action();
    virtual void SplittKost_Open();
    virtual void SplittKost_TextChange();
    virtual bool SplittKost_KeyDown(const KeyEvent& key);
    virtual void SplittKost_LostFocus();
    virtual void SplittKostPop_Open();
    virtual bool SplittKostPop_MouseDown(int x, int y, bool contextClick);
    virtual void SplittKostPop_MouseEnter();
    virtual void SplittKostPop_Action();
    virtual void SplittKostAus_Open();
    virtual bool SplittStSchl_MouseDown(int x, int y, bool contextClick);
    virtual void SplittStSchl_TextChange();
    virtual bool SplittStSchl_KeyDown(const KeyEvent& key);
    virtual void SplittStSchl_LostFocus();
    virtual bool SplittStSchlPop_MouseDown(int x, int y, bool contextClick);
    virtual void SplittStSchlPop_Open();
    virtual void SplittStSchlPop_Action();
    virtual bool SplittBetrag_KeyDown(const KeyEvent& key);
    virtual void SplittBetrag_GotFocus();
    virtual void SplittBetrag_LostFocus();
    virtual bool SplittBetrag_MouseDown(int x, int y, bool contextClick);
    virtual void SplittBetrag_TextChange();
    virtual void SplittBetragWaehrung_Open();
    virtual void SplittSteuer_GotFocus();
    virtual bool SplittSteuer_KeyDown(const KeyEvent& key);
    virtual void SplittSteuer_LostFocus();
    virtual bool SplittSteuer_MouseDown(int x, int y, bool contextClick);
    virtual void SplittSteuer_TextChange();
    virtual void SplittSteuerWaehrung_Open();
    virtual bool SplittText_KeyDown(const KeyEvent& key);
    virtual bool SplittText_MouseDown(int x, int y, bool contextClick);
    virtual void SplittText_TextChange();
    virtual void SplittEntfernen_Open();
    virtual void SplittEntfernen_Action();
    virtual void SplittEinfuegen_Open();
    virtual void SplittEinfuegen_Action();
    virtual void SplittListe_Change();
    virtual bool SplittListe_CellBackgroundPaint(Graphics& g, int row, int column);
    virtual bool SplittListe_KeyDown(const KeyEvent& key);
    virtual std::optional<std::string> SplittListe_DragRow(int row);

    // --- Multiple-booking page ---------------------------------------------------------------------------
    virtual bool MehrfachListe_CellBackgroundPaint(Graphics& g, int row, int column);
    virtual bool MehrfachListe_CellClick(int row, int column);
    virtual void MehrfachListe_Change();
    virtual std::optional<int> MehrfachListe_CompareRows(int row1, int row2, int column);
    virtual bool MehrfachListe_KeyDown(const KeyEvent& key);
    virtual bool MehrfachListe_MouseDown(int x, int y, bool contextClick);
    // The list leaves the keyboard focus.
    virtual void MehrfachListe_CellLostFocus();
    virtual std::optional<std::string> MehrfachListe_DragRow(int row);

protected:
    // Where the handlers that are not overridden report that the form reached them.
    virtual void Reached(std::string_view handler);

private:
    Buchen* window_ = nullptr;
};
