#include "ledger/BookingWindowHandlers.h"

#include "ledger/Buchen.h"

BookingWindowHandlers::~BookingWindowHandlers() = default;

void BookingWindowHandlers::Reached(std::string_view) {}

void BookingWindowHandlers::Event_Open() {
    Reached("Event_Open");
}

void BookingWindowHandlers::Event_Close() {
    Reached("Event_Close");
}

void BookingWindowHandlers::Event_Activate() {
    Reached("Event_Activate");
}

void BookingWindowHandlers::Event_Deactivate() {
    Reached("Event_Deactivate");
}

void BookingWindowHandlers::Event_EnableMenuItems() {
    Reached("Event_EnableMenuItems");
}

void BookingWindowHandlers::Aktualisiere() {
    Reached("Aktualisiere");
}

void BookingWindowHandlers::PrepareSidePage(int) {
    Reached("PrepareSidePage");
}

void BookingWindowHandlers::Monat_Open() {
    Reached("Monat_Open");
}

void BookingWindowHandlers::Monat_TextChange() {
    Reached("Monat_TextChange");
}

bool BookingWindowHandlers::Monat_KeyDown(const KeyEvent&) {
    Reached("Monat_KeyDown");
    return false;
}

bool BookingWindowHandlers::Monat_MouseDown(int, int, bool) {
    Reached("Monat_MouseDown");
    return false;
}

void BookingWindowHandlers::Punkt_Open() {
    Reached("Punkt_Open");
}

void BookingWindowHandlers::JahrText_Open() {
    Reached("JahrText_Open");
}

void BookingWindowHandlers::BelegNummer_Open() {
    Reached("BelegNummer_Open");
}

bool BookingWindowHandlers::BelegNummer_KeyDown(const KeyEvent&) {
    Reached("BelegNummer_KeyDown");
    return false;
}

bool BookingWindowHandlers::BelegNummer_MouseDown(int, int, bool) {
    Reached("BelegNummer_MouseDown");
    return false;
}

void BookingWindowHandlers::BankXListe_Open() {
    Reached("BankXListe_Open");
}

void BookingWindowHandlers::BankXListe_Action() {
    Reached("BankXListe_Action");
}

void BookingWindowHandlers::DTAListe_Open() {
    Reached("DTAListe_Open");
}

void BookingWindowHandlers::DTAListe_Action() {
    Reached("DTAListe_Action");
}

void BookingWindowHandlers::HibiscusListe_Open() {
    Reached("HibiscusListe_Open");
}

void BookingWindowHandlers::HibiscusListe_Action() {
    Reached("HibiscusListe_Action");
}

void BookingWindowHandlers::OutbankListe_Open() {
    Reached("OutbankListe_Open");
}

void BookingWindowHandlers::OutbankListe_Action() {
    Reached("OutbankListe_Action");
}

void BookingWindowHandlers::MacGiroListe_Open() {
    Reached("MacGiroListe_Open");
}

void BookingWindowHandlers::MacGiroListe_Action() {
    Reached("MacGiroListe_Action");
}

void BookingWindowHandlers::StarMoneyListe_Open() {
    Reached("StarMoneyListe_Open");
}

void BookingWindowHandlers::StarMoneyListe_Action() {
    Reached("StarMoneyListe_Action");
}

void BookingWindowHandlers::MT940Liste_Open() {
    Reached("MT940Liste_Open");
}

void BookingWindowHandlers::MT940Liste_Action() {
    Reached("MT940Liste_Action");
}

void BookingWindowHandlers::MoneyMoneyListe_Open() {
    Reached("MoneyMoneyListe_Open");
}

void BookingWindowHandlers::MoneyMoneyListe_Action() {
    Reached("MoneyMoneyListe_Action");
}

void BookingWindowHandlers::StandardBevel_Open() {
    Reached("StandardBevel_Open");
}

void BookingWindowHandlers::StandardBevel_Action() {
    Reached("StandardBevel_Action");
}

void BookingWindowHandlers::BelegDatum_Open() {
    Reached("BelegDatum_Open");
}

void BookingWindowHandlers::BelegDatum_GotFocus() {
    Reached("BelegDatum_GotFocus");
}

void BookingWindowHandlers::BelegDatum_LostFocus() {
    Reached("BelegDatum_LostFocus");
}

void BookingWindowHandlers::BelegDatum_TextChange() {
    Reached("BelegDatum_TextChange");
}

bool BookingWindowHandlers::BelegDatum_KeyDown(const KeyEvent&) {
    Reached("BelegDatum_KeyDown");
    return false;
}

bool BookingWindowHandlers::BelegDatum_MouseDown(int, int, bool) {
    Reached("BelegDatum_MouseDown");
    return false;
}

void BookingWindowHandlers::BelegdatumKalender_Open() {
    Reached("BelegdatumKalender_Open");
}

void BookingWindowHandlers::BelegdatumKalender_Action() {
    Reached("BelegdatumKalender_Action");
}

void BookingWindowHandlers::Anhang_Open() {
    Reached("Anhang_Open");
}

void BookingWindowHandlers::Anhang_Action() {
    Reached("Anhang_Action");
}

bool BookingWindowHandlers::SollKto_KeyDown(const KeyEvent&) {
    Reached("SollKto_KeyDown");
    return false;
}

bool BookingWindowHandlers::SollKto_MouseDown(int, int, bool) {
    Reached("SollKto_MouseDown");
    return false;
}

void BookingWindowHandlers::SollKto_TextChange() {
    Reached("SollKto_TextChange");
}

void BookingWindowHandlers::SollKto_LostFocus() {
    Reached("SollKto_LostFocus");
}

void BookingWindowHandlers::SollKtoPop_Open() {
    Reached("SollKtoPop_Open");
}

bool BookingWindowHandlers::SollKtoPop_MouseDown(int, int, bool) {
    Reached("SollKtoPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SollKtoPop_Action() {
    Reached("SollKtoPop_Action");
}

void BookingWindowHandlers::SollPersPop_Open() {
    Reached("SollPersPop_Open");
}

bool BookingWindowHandlers::SollPersPop_MouseDown(int, int, bool) {
    Reached("SollPersPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SollPersPop_Action() {
    Reached("SollPersPop_Action");
}

void BookingWindowHandlers::SollSplittBut_Open() {
    Reached("SollSplittBut_Open");
}

void BookingWindowHandlers::SollSplittBut_Action() {
    Reached("SollSplittBut_Action");
}

void BookingWindowHandlers::SollMehrfachBut_Open() {
    Reached("SollMehrfachBut_Open");
}

void BookingWindowHandlers::SollMehrfachBut_Action() {
    Reached("SollMehrfachBut_Action");
}

void BookingWindowHandlers::SollKost_Open() {
    Reached("SollKost_Open");
}

bool BookingWindowHandlers::SollKost_MouseDown(int, int, bool) {
    Reached("SollKost_MouseDown");
    return false;
}

void BookingWindowHandlers::SollKost_TextChange() {
    Reached("SollKost_TextChange");
}

void BookingWindowHandlers::SollKost_LostFocus() {
    Reached("SollKost_LostFocus");
}

bool BookingWindowHandlers::SollKost_KeyDown(const KeyEvent&) {
    Reached("SollKost_KeyDown");
    return false;
}

void BookingWindowHandlers::SollKostAus_Open() {
    Reached("SollKostAus_Open");
}

void BookingWindowHandlers::SollKostPop_Open() {
    Reached("SollKostPop_Open");
}

bool BookingWindowHandlers::SollKostPop_MouseDown(int, int, bool) {
    Reached("SollKostPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SollKostPop_MouseEnter() {
    Reached("SollKostPop_MouseEnter");
}

void BookingWindowHandlers::SollKostPop_Action() {
    Reached("SollKostPop_Action");
}

bool BookingWindowHandlers::HabenKto_KeyDown(const KeyEvent&) {
    Reached("HabenKto_KeyDown");
    return false;
}

bool BookingWindowHandlers::HabenKto_MouseDown(int, int, bool) {
    Reached("HabenKto_MouseDown");
    return false;
}

void BookingWindowHandlers::HabenKto_TextChange() {
    Reached("HabenKto_TextChange");
}

void BookingWindowHandlers::HabenKto_LostFocus() {
    Reached("HabenKto_LostFocus");
}

void BookingWindowHandlers::HabenKtoPop_Open() {
    Reached("HabenKtoPop_Open");
}

bool BookingWindowHandlers::HabenKtoPop_MouseDown(int, int, bool) {
    Reached("HabenKtoPop_MouseDown");
    return false;
}

void BookingWindowHandlers::HabenKtoPop_Action() {
    Reached("HabenKtoPop_Action");
}

void BookingWindowHandlers::HabenPersPop_Open() {
    Reached("HabenPersPop_Open");
}

bool BookingWindowHandlers::HabenPersPop_MouseDown(int, int, bool) {
    Reached("HabenPersPop_MouseDown");
    return false;
}

void BookingWindowHandlers::HabenPersPop_Action() {
    Reached("HabenPersPop_Action");
}

void BookingWindowHandlers::HabenSplittBut_Open() {
    Reached("HabenSplittBut_Open");
}

void BookingWindowHandlers::HabenSplittBut_Action() {
    Reached("HabenSplittBut_Action");
}

void BookingWindowHandlers::HabenMehrfachBut_Open() {
    Reached("HabenMehrfachBut_Open");
}

void BookingWindowHandlers::HabenMehrfachBut_Action() {
    Reached("HabenMehrfachBut_Action");
}

void BookingWindowHandlers::HabenKost_Open() {
    Reached("HabenKost_Open");
}

bool BookingWindowHandlers::HabenKost_MouseDown(int, int, bool) {
    Reached("HabenKost_MouseDown");
    return false;
}

void BookingWindowHandlers::HabenKost_TextChange() {
    Reached("HabenKost_TextChange");
}

void BookingWindowHandlers::HabenKost_LostFocus() {
    Reached("HabenKost_LostFocus");
}

bool BookingWindowHandlers::HabenKost_KeyDown(const KeyEvent&) {
    Reached("HabenKost_KeyDown");
    return false;
}

void BookingWindowHandlers::HabenKostAus_Open() {
    Reached("HabenKostAus_Open");
}

void BookingWindowHandlers::HabenKostPop_Open() {
    Reached("HabenKostPop_Open");
}

bool BookingWindowHandlers::HabenKostPop_MouseDown(int, int, bool) {
    Reached("HabenKostPop_MouseDown");
    return false;
}

void BookingWindowHandlers::HabenKostPop_MouseEnter() {
    Reached("HabenKostPop_MouseEnter");
}

void BookingWindowHandlers::HabenKostPop_Action() {
    Reached("HabenKostPop_Action");
}

bool BookingWindowHandlers::SteuerSchl_MouseDown(int, int, bool) {
    Reached("SteuerSchl_MouseDown");
    return false;
}

void BookingWindowHandlers::SteuerSchl_TextChange() {
    Reached("SteuerSchl_TextChange");
}

bool BookingWindowHandlers::SteuerSchl_KeyDown(const KeyEvent&) {
    Reached("SteuerSchl_KeyDown");
    return false;
}

void BookingWindowHandlers::SteuerSchl_LostFocus() {
    Reached("SteuerSchl_LostFocus");
}

bool BookingWindowHandlers::SteuerSchlPop_MouseDown(int, int, bool) {
    Reached("SteuerSchlPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SteuerSchlPop_Open() {
    Reached("SteuerSchlPop_Open");
}

void BookingWindowHandlers::SteuerSchlPop_Action() {
    Reached("SteuerSchlPop_Action");
}

void BookingWindowHandlers::Betrag_GotFocus() {
    Reached("Betrag_GotFocus");
}

bool BookingWindowHandlers::Betrag_KeyDown(const KeyEvent&) {
    Reached("Betrag_KeyDown");
    return false;
}

void BookingWindowHandlers::Betrag_LostFocus() {
    Reached("Betrag_LostFocus");
}

bool BookingWindowHandlers::Betrag_MouseDown(int, int, bool) {
    Reached("Betrag_MouseDown");
    return false;
}

void BookingWindowHandlers::Betrag_TextChange() {
    Reached("Betrag_TextChange");
}

void BookingWindowHandlers::BetragWaehrung_Open() {
    Reached("BetragWaehrung_Open");
}

void BookingWindowHandlers::Steuer_GotFocus() {
    Reached("Steuer_GotFocus");
}

bool BookingWindowHandlers::Steuer_KeyDown(const KeyEvent&) {
    Reached("Steuer_KeyDown");
    return false;
}

void BookingWindowHandlers::Steuer_LostFocus() {
    Reached("Steuer_LostFocus");
}

bool BookingWindowHandlers::Steuer_MouseDown(int, int, bool) {
    Reached("Steuer_MouseDown");
    return false;
}

void BookingWindowHandlers::Steuer_TextChange() {
    Reached("Steuer_TextChange");
}

void BookingWindowHandlers::SteuerWaehrung_Open() {
    Reached("SteuerWaehrung_Open");
}

void BookingWindowHandlers::Text_LostFocus() {
    Reached("Text_LostFocus");
}

void BookingWindowHandlers::Text_GotFocus() {
    Reached("Text_GotFocus");
}

bool BookingWindowHandlers::Text_MouseDown(int, int, bool) {
    Reached("Text_MouseDown");
    return false;
}

void BookingWindowHandlers::Text_TextChange() {
    Reached("Text_TextChange");
}

void BookingWindowHandlers::DynTextPop_Open() {
    Reached("DynTextPop_Open");
}

void BookingWindowHandlers::DynTextPop_Action() {
    Reached("DynTextPop_Action");
}

void BookingWindowHandlers::TextPop_Open() {
    Reached("TextPop_Open");
}

void BookingWindowHandlers::TextPop_Action() {
    Reached("TextPop_Action");
}

bool BookingWindowHandlers::Leistung_KeyDown(const KeyEvent&) {
    Reached("Leistung_KeyDown");
    return false;
}

bool BookingWindowHandlers::Leistung_MouseDown(int, int, bool) {
    Reached("Leistung_MouseDown");
    return false;
}

void BookingWindowHandlers::Leistung_TextChange() {
    Reached("Leistung_TextChange");
}

void BookingWindowHandlers::Leistung_LostFocus() {
    Reached("Leistung_LostFocus");
}

void BookingWindowHandlers::LeistungKostenPop_Open() {
    Reached("LeistungKostenPop_Open");
}

bool BookingWindowHandlers::LeistungKostenPop_MouseDown(int, int, bool) {
    Reached("LeistungKostenPop_MouseDown");
    return false;
}

void BookingWindowHandlers::LeistungKostenPop_Action() {
    Reached("LeistungKostenPop_Action");
}

void BookingWindowHandlers::LeistungZaehlerPop_Open() {
    Reached("LeistungZaehlerPop_Open");
}

bool BookingWindowHandlers::LeistungZaehlerPop_MouseDown(int, int, bool) {
    Reached("LeistungZaehlerPop_MouseDown");
    return false;
}

void BookingWindowHandlers::LeistungZaehlerPop_Action() {
    Reached("LeistungZaehlerPop_Action");
}

void BookingWindowHandlers::LeistungZahlungPop_Open() {
    Reached("LeistungZahlungPop_Open");
}

bool BookingWindowHandlers::LeistungZahlungPop_MouseDown(int, int, bool) {
    Reached("LeistungZahlungPop_MouseDown");
    return false;
}

void BookingWindowHandlers::LeistungZahlungPop_Action() {
    Reached("LeistungZahlungPop_Action");
}

bool BookingWindowHandlers::Objekt_KeyDown(const KeyEvent&) {
    Reached("Objekt_KeyDown");
    return false;
}

bool BookingWindowHandlers::Objekt_MouseDown(int, int, bool) {
    Reached("Objekt_MouseDown");
    return false;
}

void BookingWindowHandlers::Objekt_TextChange() {
    Reached("Objekt_TextChange");
}

void BookingWindowHandlers::Objekt_LostFocus() {
    Reached("Objekt_LostFocus");
}

void BookingWindowHandlers::ObjektPop_Open() {
    Reached("ObjektPop_Open");
}

bool BookingWindowHandlers::ObjektPop_MouseDown(int, int, bool) {
    Reached("ObjektPop_MouseDown");
    return false;
}

void BookingWindowHandlers::ObjektPop_Action() {
    Reached("ObjektPop_Action");
}

bool BookingWindowHandlers::Einheit_KeyDown(const KeyEvent&) {
    Reached("Einheit_KeyDown");
    return false;
}

bool BookingWindowHandlers::Einheit_MouseDown(int, int, bool) {
    Reached("Einheit_MouseDown");
    return false;
}

void BookingWindowHandlers::Einheit_TextChange() {
    Reached("Einheit_TextChange");
}

void BookingWindowHandlers::Einheit_LostFocus() {
    Reached("Einheit_LostFocus");
}

void BookingWindowHandlers::EinheitPop_Open() {
    Reached("EinheitPop_Open");
}

bool BookingWindowHandlers::EinheitPop_MouseDown(int, int, bool) {
    Reached("EinheitPop_MouseDown");
    return false;
}

void BookingWindowHandlers::EinheitPop_Action() {
    Reached("EinheitPop_Action");
}

bool BookingWindowHandlers::DatumVon_KeyDown(const KeyEvent&) {
    Reached("DatumVon_KeyDown");
    return false;
}

bool BookingWindowHandlers::DatumVon_MouseDown(int, int, bool) {
    Reached("DatumVon_MouseDown");
    return false;
}

void BookingWindowHandlers::DatumVon_TextChange() {
    Reached("DatumVon_TextChange");
}

void BookingWindowHandlers::DatumVon_LostFocus() {
    Reached("DatumVon_LostFocus");
}

void BookingWindowHandlers::DatumVonKalender_Open() {
    Reached("DatumVonKalender_Open");
}

void BookingWindowHandlers::DatumVonKalender_Action() {
    Reached("DatumVonKalender_Action");
}

bool BookingWindowHandlers::DatumBis_KeyDown(const KeyEvent&) {
    Reached("DatumBis_KeyDown");
    return false;
}

bool BookingWindowHandlers::DatumBis_MouseDown(int, int, bool) {
    Reached("DatumBis_MouseDown");
    return false;
}

void BookingWindowHandlers::DatumBis_TextChange() {
    Reached("DatumBis_TextChange");
}

void BookingWindowHandlers::DatumBis_LostFocus() {
    Reached("DatumBis_LostFocus");
}

void BookingWindowHandlers::DatumBisKalender_Open() {
    Reached("DatumBisKalender_Open");
}

void BookingWindowHandlers::DatumBisKalender_Action() {
    Reached("DatumBisKalender_Action");
}

void BookingWindowHandlers::Anzahl_GotFocus() {
    Reached("Anzahl_GotFocus");
}

bool BookingWindowHandlers::Anzahl_KeyDown(const KeyEvent&) {
    Reached("Anzahl_KeyDown");
    return false;
}

void BookingWindowHandlers::Anzahl_LostFocus() {
    Reached("Anzahl_LostFocus");
}

bool BookingWindowHandlers::Anzahl_MouseDown(int, int, bool) {
    Reached("Anzahl_MouseDown");
    return false;
}

void BookingWindowHandlers::Anzahl_TextChange() {
    Reached("Anzahl_TextChange");
}

void BookingWindowHandlers::InitialWertCheck_Action() {
    Reached("InitialWertCheck_Action");
}

void BookingWindowHandlers::Zeile_Open(int) {
    Reached("Zeile_Open");
}

void BookingWindowHandlers::Ausgleich_Action() {
    Reached("Ausgleich_Action");
}

void BookingWindowHandlers::Abbrechen_Action() {
    Reached("Abbrechen_Action");
    if (window_)
        window_->Close();
}

void BookingWindowHandlers::OK_Action() {
    Reached("OK_Action");
}

void BookingWindowHandlers::SplittKto_GotFocus() {
    Reached("SplittKto_GotFocus");
}

bool BookingWindowHandlers::SplittKto_MouseDown(int, int, bool) {
    Reached("SplittKto_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittKto_TextChange() {
    Reached("SplittKto_TextChange");
}

void BookingWindowHandlers::SplittKto_LostFocus() {
    Reached("SplittKto_LostFocus");
}

bool BookingWindowHandlers::SplittKto_KeyDown(const KeyEvent&) {
    Reached("SplittKto_KeyDown");
    return false;
}

void BookingWindowHandlers::SplittKtoPop_Open() {
    Reached("SplittKtoPop_Open");
}

bool BookingWindowHandlers::SplittKtoPop_MouseDown(int, int, bool) {
    Reached("SplittKtoPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittKtoPop_Action() {
    Reached("SplittKtoPop_Action");
}

void BookingWindowHandlers::SplittPersPop_Open() {
    Reached("SplittPersPop_Open");
}

bool BookingWindowHandlers::SplittPersPop_MouseDown(int, int, bool) {
    Reached("SplittPersPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittPersPop_Action() {
    Reached("SplittPersPop_Action");
}

void BookingWindowHandlers::SplittKost_Open() {
    Reached("SplittKost_Open");
}

void BookingWindowHandlers::SplittKost_TextChange() {
    Reached("SplittKost_TextChange");
}

bool BookingWindowHandlers::SplittKost_KeyDown(const KeyEvent&) {
    Reached("SplittKost_KeyDown");
    return false;
}

void BookingWindowHandlers::SplittKost_LostFocus() {
    Reached("SplittKost_LostFocus");
}

void BookingWindowHandlers::SplittKostPop_Open() {
    Reached("SplittKostPop_Open");
}

bool BookingWindowHandlers::SplittKostPop_MouseDown(int, int, bool) {
    Reached("SplittKostPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittKostPop_MouseEnter() {
    Reached("SplittKostPop_MouseEnter");
}

void BookingWindowHandlers::SplittKostPop_Action() {
    Reached("SplittKostPop_Action");
}

void BookingWindowHandlers::SplittKostAus_Open() {
    Reached("SplittKostAus_Open");
}

bool BookingWindowHandlers::SplittStSchl_MouseDown(int, int, bool) {
    Reached("SplittStSchl_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittStSchl_TextChange() {
    Reached("SplittStSchl_TextChange");
}

bool BookingWindowHandlers::SplittStSchl_KeyDown(const KeyEvent&) {
    Reached("SplittStSchl_KeyDown");
    return false;
}

void BookingWindowHandlers::SplittStSchl_LostFocus() {
    Reached("SplittStSchl_LostFocus");
}

bool BookingWindowHandlers::SplittStSchlPop_MouseDown(int, int, bool) {
    Reached("SplittStSchlPop_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittStSchlPop_Open() {
    Reached("SplittStSchlPop_Open");
}

void BookingWindowHandlers::SplittStSchlPop_Action() {
    Reached("SplittStSchlPop_Action");
}

bool BookingWindowHandlers::SplittBetrag_KeyDown(const KeyEvent&) {
    Reached("SplittBetrag_KeyDown");
    return false;
}

void BookingWindowHandlers::SplittBetrag_GotFocus() {
    Reached("SplittBetrag_GotFocus");
}

void BookingWindowHandlers::SplittBetrag_LostFocus() {
    Reached("SplittBetrag_LostFocus");
}

bool BookingWindowHandlers::SplittBetrag_MouseDown(int, int, bool) {
    Reached("SplittBetrag_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittBetrag_TextChange() {
    Reached("SplittBetrag_TextChange");
}

void BookingWindowHandlers::SplittBetragWaehrung_Open() {
    Reached("SplittBetragWaehrung_Open");
}

void BookingWindowHandlers::SplittSteuer_GotFocus() {
    Reached("SplittSteuer_GotFocus");
}

bool BookingWindowHandlers::SplittSteuer_KeyDown(const KeyEvent&) {
    Reached("SplittSteuer_KeyDown");
    return false;
}

void BookingWindowHandlers::SplittSteuer_LostFocus() {
    Reached("SplittSteuer_LostFocus");
}

bool BookingWindowHandlers::SplittSteuer_MouseDown(int, int, bool) {
    Reached("SplittSteuer_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittSteuer_TextChange() {
    Reached("SplittSteuer_TextChange");
}

void BookingWindowHandlers::SplittSteuerWaehrung_Open() {
    Reached("SplittSteuerWaehrung_Open");
}

bool BookingWindowHandlers::SplittText_KeyDown(const KeyEvent&) {
    Reached("SplittText_KeyDown");
    return false;
}

bool BookingWindowHandlers::SplittText_MouseDown(int, int, bool) {
    Reached("SplittText_MouseDown");
    return false;
}

void BookingWindowHandlers::SplittText_TextChange() {
    Reached("SplittText_TextChange");
}

void BookingWindowHandlers::SplittEntfernen_Open() {
    Reached("SplittEntfernen_Open");
}

void BookingWindowHandlers::SplittEntfernen_Action() {
    Reached("SplittEntfernen_Action");
}

void BookingWindowHandlers::SplittEinfuegen_Open() {
    Reached("SplittEinfuegen_Open");
}

void BookingWindowHandlers::SplittEinfuegen_Action() {
    Reached("SplittEinfuegen_Action");
}

void BookingWindowHandlers::SplittListe_Change() {
    Reached("SplittListe_Change");
}

bool BookingWindowHandlers::SplittListe_CellBackgroundPaint(Graphics&, int, int) {
    Reached("SplittListe_CellBackgroundPaint");
    return false;
}

bool BookingWindowHandlers::SplittListe_KeyDown(const KeyEvent&) {
    Reached("SplittListe_KeyDown");
    return false;
}

std::optional<std::string> BookingWindowHandlers::SplittListe_DragRow(int) {
    Reached("SplittListe_DragRow");
    return std::nullopt;
}

bool BookingWindowHandlers::MehrfachListe_CellBackgroundPaint(Graphics&, int, int) {
    Reached("MehrfachListe_CellBackgroundPaint");
    return false;
}

bool BookingWindowHandlers::MehrfachListe_CellClick(int, int) {
    Reached("MehrfachListe_CellClick");
    return false;
}

void BookingWindowHandlers::MehrfachListe_Change() {
    Reached("MehrfachListe_Change");
}

std::optional<int> BookingWindowHandlers::MehrfachListe_CompareRows(int, int, int) {
    Reached("MehrfachListe_CompareRows");
    return std::nullopt;
}

bool BookingWindowHandlers::MehrfachListe_KeyDown(const KeyEvent&) {
    Reached("MehrfachListe_KeyDown");
    return false;
}

bool BookingWindowHandlers::MehrfachListe_MouseDown(int, int, bool) {
    Reached("MehrfachListe_MouseDown");
    return false;
}

void BookingWindowHandlers::MehrfachListe_CellLostFocus() {
    Reached("MehrfachListe_CellLostFocus");
}

std::optional<std::string> BookingWindowHandlers::MehrfachListe_DragRow(int) {
    Reached("MehrfachListe_DragRow");
    return std::nullopt;
}
