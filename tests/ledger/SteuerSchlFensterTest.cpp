// The tax-key list and dialog under the virtual display on both backends: columns by header digit and
// bookkeeping mode, rates as percentages and their sorting, the buttons, the deletion with its usage
// check, the dialog's checks, what each mode stores, and the form without bookkeeping mode.

#include <gtest/gtest.h>

#include <algorithm>

#include "FensterBasis.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/LoeschMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class SteuerSchlFenster : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetWaehrungTrenn(",");
        Konto("K1", 3806, 2, 1, "Umsatzsteuer 19");
        Konto("K2", 1576, 1, 1, "Vorsteuer 7");
        Konto("K3", 1571, 1, 1, "Vorsteuer 19");
        Konto("K4", 800, 1, 1, "Anlagen");
        Steuer("S1", "U19", 1900, 2, 3806, "Umsatzsteuer");
        Steuer("S2", "v7", 700, 1, 1576, "Vorsteuer");
        Steuer("S3", "N0", 0, 3, 10000, "ohne");
        Steuer("S4", "X195", 1950, 2, 800, "halb");
        ASSERT_TRUE(db().Commit());
    }
    SteuerSchlAnzeigen& Liste() {
        SteuerSchlAnzeigen& s = SteuerSchlAnzeigen::Instance();
        s.Show();
        s.Aktualisiere();
        return s;
    }
    int ZeileVon(SteuerSchlAnzeigen& s, const std::string& key) {
        for (int r = 0; r < s.HauptListe().RowCount(); ++r)
            if (s.HauptListe().Cell(r, 0) == key)
                return r;
        return -1;
    }
    SteuerSchlBearbeiten& Dialog() {
        SteuerSchlBearbeiten& d = SteuerSchlBearbeiten::Instance();
        d.Hide();
        return d;
    }
};

TEST_P(SteuerSchlFenster, ColumnsCellsAndSorting) {
    SteuerSchlAnzeigen& s = Liste();
    auto& l = s.HauptListe();
    ASSERT_EQ(l.ColumnCount(), 5);
    ASSERT_EQ(l.RowCount(), 4);
    EXPECT_EQ(l.Cell(0, 0), "N0") << "in key order, letter case ignored";
    EXPECT_EQ(l.Cell(2, 0), "v7");
    const int u19 = ZeileVon(s, "U19");
    EXPECT_EQ(l.Cell(u19, 1), "19,00");
    EXPECT_EQ(l.Cell(u19, 2), "S");
    EXPECT_EQ(l.Cell(u19, 3), "3806");
    EXPECT_EQ(l.Cell(ZeileVon(s, "v7"), 2), "P");
    EXPECT_EQ(l.Cell(ZeileVon(s, "N0"), 1), "0,00");
    EXPECT_EQ(l.Cell(ZeileVon(s, "N0"), 2), "") << "an unknown kind shows an empty cell";
    EXPECT_EQ(l.Cell(ZeileVon(s, "N0"), 3), "") << "account 10000";
    EXPECT_EQ(l.Cell(ZeileVon(s, "X195"), 3), "0800");
    EXPECT_EQ(l.CellAlignment(u19, 1), gui::Alignment::Right);
    // The rate column sorts as numbers: 7 before 19 before 19,5.
    l.SetSortedColumn(1);
    l.Sort();
    EXPECT_EQ(l.Cell(1, 0), "v7");
    EXPECT_EQ(l.Cell(2, 0), "U19");
    EXPECT_EQ(l.Cell(3, 0), "X195");

    // Tax hidden: type, account and text move left, nothing sorts as a percentage.
    GlobaleDaten::VorEin->SetSpaltenAktiv("SteuerSchlListe", "10");
    s.Aktualisiere();
    ASSERT_EQ(l.ColumnCount(), 4);
    EXPECT_EQ(l.Heading(1), "Type");
    EXPECT_EQ(s.SortierArt[1], 0);
    // Without bookkeeping mode: key, tax and text.
    GlobaleDaten::VorEin->SetSpaltenAktiv("SteuerSchlListe", "");
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    s.Aktualisiere();
    ASSERT_EQ(l.ColumnCount(), 3);
    EXPECT_EQ(l.Heading(2), "Text");
    EXPECT_EQ(l.Cell(ZeileVon(s, "U19"), 2), "Umsatzsteuer");
}

TEST_P(SteuerSchlFenster, ButtonsAndDeletion) {
    Add("SollStellungen", {{"ID", "P1"}, {"Steuerschluessel", "U19"}});
    ASSERT_TRUE(db().Commit());
    SteuerSchlAnzeigen& s = Liste();
    auto& l = s.HauptListe();
    EXPECT_TRUE(s.Einfuegen().Enabled());
    EXPECT_FALSE(s.Loeschen().Enabled());
    l.SetSelected(ZeileVon(s, "N0"), true);
    l.SetSelected(ZeileVon(s, "U19"), true);
    EXPECT_TRUE(s.Loeschen().Enabled());
    EXPECT_FALSE(s.Aendern().Enabled());
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        s.Loesche();
        EXPECT_EQ(q.Pending(), 1u);
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The tax key U19 is already used."), std::string::npos);
    EXPECT_EQ(Anzahl("SteuerSchluessel"), 4);
    l.SetSelected(ZeileVon(s, "U19"), false);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        s.Loesche();
    }
    EXPECT_EQ(Anzahl("SteuerSchluessel"), 3);
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 3);

    // While the dialog is open: Insert, Change and Copy disabled, clicks ignored, Delete by selection.
    l.SetListIndex(0);
    s.Aendere();
    ASSERT_TRUE(SteuerSchlBearbeiten::Offen());
    l.SetSelected(0, true);
    s.DimButtons();
    EXPECT_FALSE(s.Einfuegen().Enabled());
    EXPECT_FALSE(s.Kopieren().Enabled());
    EXPECT_TRUE(s.Loeschen().Enabled());
    EXPECT_TRUE(s.HauptListe_CellClick(0, 0));
}

TEST_P(SteuerSchlFenster, DialogChecks) {
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeEinfuegen();
    d.Show();
    EXPECT_EQ(d.Title(), "Enter Tax key");
    EXPECT_EQ(d.Art().Text(), "") << "the initial V begins no English kind";
    EXPECT_FALSE(d.ArtOK);
    d.ArtPop().OnMouseDown(0, 0, false);
    EXPECT_EQ(d.Art().Text(), "P");
    EXPECT_TRUE(d.ArtOK);
    d.Art().SetText("s");
    EXPECT_EQ(d.Art().Text(), "S");
    EXPECT_EQ(d.ArtPop().MenuValue(), 1);

    const struct {
        const char* text;
        bool ok;
    } schluessel[] = {{"V19", true}, {"U19", false}, {"V 9", false}, {"V1", false}, {"v19a", true}};
    for (const auto& f : schluessel) {
        d.Schluessel().SetText(f.text);
        EXPECT_EQ(d.SchluesselOk, f.ok) << f.text;
    }
    EXPECT_EQ(d.Schluessel().Text(), "V19A") << "keys are typed in capitals";
    const struct {
        const char* text;
        bool ok;
    } saetze[] = {{"19", true},   {"7,5", true}, {"7.5", true}, {"0", true},     {"99,99", true},
                  {"100", false}, {"", false},   {"-5", false}, {"1,234", false}};
    for (const auto& f : saetze) {
        d.Steuer().SetText(f.text);
        EXPECT_EQ(d.SteuerOK, f.ok) << f.text;
    }
    const struct {
        const char* text;
        bool ok;
        const char* aus;
    } konten[] = {{"1571", true, "Vorsteuer 19"},
                  {"3806", false, "Umsatzsteuer 19"},
                  {"9999", false, " "},
                  {"15-1", false, " "},
                  {"", false, " "}};
    for (const auto& f : konten) {
        d.KtoNr().SetText(f.text);
        EXPECT_EQ(d.KtoNrOk, f.ok) << f.text;
        EXPECT_EQ(d.KtoNrAus().Text(), f.aus) << f.text;
    }
    // Leaving the field completes a short number of an existing account.
    d.KtoNr().SetText("800");
    d.KtoNr_LostFocus();
    EXPECT_EQ(d.KtoNr().Text(), "0800");
    EXPECT_EQ(d.KtoNrAus().Text(), "Anlagen");
    d.KtoNr().SetText("77");
    d.KtoNr_LostFocus();
    EXPECT_EQ(d.KtoNr().Text(), "77");
    // An account the filtered menu leaves out is still judged by the chart.
    d.KtoNr().SetText("1571");
    EXPECT_TRUE(d.KtoNrOk);
}

TEST_P(SteuerSchlFenster, InsertMarksAndStaysOpen) {
    Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2025}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeEinfuegen();
    d.Show();
    d.Schluessel().SetText("V19");
    d.Steuer().SetText("7,5");
    d.Art().SetText("P");
    d.KtoNr().SetText("1571");
    d.TextFeld().SetText("Vorsteuer 19 %");
    ASSERT_TRUE(d.OK().Enabled());
    d.OK().Push();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(
        Anzahl("SteuerSchluessel", "Schluessel = ? AND Steuersatz = 750 AND SteuerArt = 1 AND Konto = 1571", {"V19"}),
        1);
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());
    EXPECT_FALSE(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool());
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Schluessel().Text(), "");
    EXPECT_EQ(d.Steuer().Text(), "");
    EXPECT_EQ(d.KtoNr().Text(), "");
    EXPECT_EQ(d.Art().Text(), "P") << "the kind stays for the next key";
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(aktualisierungen, 1);
}

TEST_P(SteuerSchlFenster, ChangeAndCopy) {
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeAendern("U19");
    d.Show();
    EXPECT_EQ(d.Title(), "Change Tax key");
    EXPECT_EQ(d.OK().Caption(), "Change");
    EXPECT_TRUE(d.Schluessel().ReadOnly());
    EXPECT_EQ(d.Steuer().Text(), "19");
    EXPECT_EQ(d.KtoNr().Text(), "3806");
    EXPECT_TRUE(d.KtoNrOk) << "the key's own account";
    EXPECT_TRUE(d.OK().Enabled());
    d.Steuer().SetText("16");
    d.OK().Push();
    EXPECT_EQ(Wert("SteuerSchluessel", "S1", "Steuersatz").AsInt64(), 1600);
    EXPECT_EQ(Wert("SteuerSchluessel", "S1", "Schluessel").AsText(), "U19");
    EXPECT_FALSE(SteuerSchlBearbeiten::Offen()) << "a change closes the dialog";

    SteuerSchlBearbeiten& c = Dialog();
    c.SetzeKopieren("v7");
    c.Show();
    EXPECT_EQ(c.Schluessel().Text(), "");
    EXPECT_EQ(c.Steuer().Text(), "7");
    EXPECT_EQ(c.Art().Text(), "P");
    EXPECT_FALSE(c.KtoNrOk) << "the source's account serves the source";
    c.Schluessel().SetText("V7B");
    c.KtoNr().SetText("1571");
    ASSERT_TRUE(c.OK().Enabled());
    c.OK().Push();
    EXPECT_EQ(Anzahl("SteuerSchluessel", "Schluessel = ? AND Steuersatz = 700 AND Konto = 1571", {"V7B"}), 1);
}

TEST_P(SteuerSchlFenster, WithoutBookkeepingMode) {
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeEinfuegen();
    d.Show();
    EXPECT_EQ(d.Height(), 130);
    EXPECT_FALSE(d.KtoNr().Visible());
    EXPECT_FALSE(d.Art().Visible());
    EXPECT_EQ(d.TextFeld().Top(), 49) << "the text row takes the account row's place";
    EXPECT_TRUE(d.KtoNrOk);
    d.Schluessel().SetText("MW");
    d.Schluessel().SetText("MWS");
    d.Steuer().SetText("19");
    ASSERT_TRUE(d.OK().Enabled());
    d.OK().Push();
    EXPECT_EQ(Anzahl("SteuerSchluessel", "Schluessel = ? AND SteuerArt = 2 AND Konto = 10000", {"MWS"}), 1);
    // A change stores sales tax without account too.
    SteuerSchlBearbeiten& c = Dialog();
    c.SetzeAendern("v7");
    c.Show();
    c.OK().Push();
    EXPECT_EQ(Wert("SteuerSchluessel", "S2", "SteuerArt").AsInt64(), 2);
    EXPECT_EQ(Wert("SteuerSchluessel", "S2", "Konto").AsInt64(), 10000);
}

INSTANTIATE_BACKENDS(SteuerSchlFenster);

} // namespace

namespace {

class SteuerSchlTastatur : public SteuerSchlFenster {
protected:
    bool Fokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }
    // The text field's focus event, which makes OK the default button, arrives after the focus itself.
    bool StandardOK(SteuerSchlBearbeiten& d) {
        return gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3));
    }
};

TEST_P(SteuerSchlTastatur, ReturnMovesOnAndOkIsTheDefaultOnlyInTheText) {
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeEinfuegen();
    d.Show();
    d.Activate();
    std::vector<int> tabs;
    for (gui::Control* c : std::initializer_list<gui::Control*>{&d.Schluessel(), &d.Steuer(), &d.Art(), &d.KtoNr(),
                                                                &d.TextFeld(), &d.Abbrechen(), &d.OK()})
        tabs.push_back(c->TabIndex());
    EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end()));
    d.Steuer().SetFocus();
    ASSERT_TRUE(Fokus(d, d.Steuer()));
    gui::Simulate::PressKey(d, "Return");
    EXPECT_TRUE(Fokus(d, d.Art()));
    gui::Simulate::PressKey(d, "Shift+Return");
    EXPECT_TRUE(Fokus(d, d.Steuer()));
    d.TextFeld().SetFocus();
    ASSERT_TRUE(Fokus(d, d.TextFeld()));
    EXPECT_TRUE(StandardOK(d));
    gui::Simulate::PressKey(d, "Shift+Return");
    EXPECT_TRUE(Fokus(d, d.KtoNr()));
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() != &d.OK(); }, std::chrono::seconds(3)));
    // A key that passes every check: Return in the text saves it.
    d.Schluessel().SetText("V19");
    d.Steuer().SetText("19");
    d.Art().SetText("P");
    d.KtoNr().SetText("1571");
    d.TextFeld().SetFocus();
    ASSERT_TRUE(Fokus(d, d.TextFeld()));
    ASSERT_TRUE(StandardOK(d));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("SteuerSchluessel", "Schluessel = ?", {"V19"}), 1);
    gui::Simulate::PressKey(d, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(SteuerSchlBearbeiten::Offen());
}

TEST_P(SteuerSchlTastatur, InChangeModeTheKeyFieldPassesTheFocusOn) {
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeAendern("U19");
    d.Show();
    d.Activate();
    d.Schluessel().SetFocus();
    EXPECT_TRUE(Fokus(d, d.Steuer()));
}

TEST_P(SteuerSchlTastatur, MenuFilters) {
    SteuerSchlBearbeiten& d = Dialog();
    d.SetzeEinfuegen();
    d.Show();
    EXPECT_EQ(d.KtoNrPop().RowCount(), 4) << "all accounts at first";
    d.KtoNr().SetText("15");
    d.KtoNr_LostFocus();
    EXPECT_EQ(d.KtoNrPop().RowCount(), 2) << "numbers beginning with 15";
    d.KtoNr().SetText("vorsteuer");
    d.KtoNr_LostFocus();
    EXPECT_EQ(d.KtoNrPop().RowCount(), 2) << "texts containing it, letter case ignored";
    d.KtoNrPop().ChooseRow(0);
    EXPECT_EQ(d.KtoNr().Text(), "1571");
    EXPECT_EQ(d.KtoNrAus().Text(), "Vorsteuer 19");
    d.Aktualisiere();
    EXPECT_EQ(d.KtoNrPop().RowCount(), 4) << "a refresh lists all again";
}

INSTANTIATE_BACKENDS(SteuerSchlTastatur);

} // namespace
