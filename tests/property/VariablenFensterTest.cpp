// Window tests of the constants and text fields under the virtual display, on both backends: the
// definition dialogs (name rule, level letter, default check, insert staying open, change closing, the
// default question asked before anything is written), the list windows (columns, hidden ID cell, delete
// by ID) and the two values panels in a test host at levels 1 and 3.

#include <gtest/gtest.h>

#include "core/Environment.h"
#include "ledger/StammdatenBasis.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "property/KonstantenBearbeiten.h"
#include "property/TexteBearbeiten.h"
#include "property/VariablenAnzeigen.h"
#include "property/VariablenWerteListe.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/ListCommands.h"

namespace {

namespace gui = platform::gui;

class VariablenFensterTest : public testsupport::StammdatenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        gui::MessageDialog::SetResponder([this](const gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return antwort;
        });
        Environment::Services s = Environment::Current();
        s.refreshWindows = [](bool mitStamm, bool) {
            if (!mitStamm)
                return;
            if (KonstantenAnzeigen::Exists() && KonstantenAnzeigen::Instance().IsOpen())
                KonstantenAnzeigen::Instance().Aktualisiere();
            if (KonstantenBearbeiten::Offen())
                KonstantenBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
        for (const char* id : {"O1", "O2"})
            Add("Objekte", {{"ID", id}, {"Nummer", 1}});
        PersKonto("P1", 10001, "Meier");
        Add("Texte", {{"ID", "7"}, {"Name", "LAGE01"}, {"Ebene", 1}, {"VorgabeWert", "gut"}, {"Textfeld", "Lage"}});
        Add("Konstanten", {{"ID", "8"}, {"Name", "WOHNFL"}, {"Ebene", 1}, {"Einheit", "m"}, {"VorgabeWert", 2.0},
                           {"Textfeld", "Fläche"}});
        Add("KonstantenWerte", {{"ID", "81"}, {"KonstantenID", "8"}, {"ObjektID", "O1"}, {"Wert", 0.1234567}});
        Add("KonstantenWerte", {{"ID", "82"}, {"KonstantenID", "8"}, {"ObjektID", "O2"}, {"Wert", 2.0}});
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        for (auto* w : gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        KonstantenBearbeiten::Release();
        KonstantenAnzeigen::Release();
        TexteBearbeiten::Release();
        TexteAnzeigen::Release();
        ListCommands::Zuruecksetzen();
        umgebung_.reset();
        gui::MessageDialog::SetResponder({});
        StammdatenBasis::TearDown();
    }
    KonstantenBearbeiten& Einfuegen() {
        KonstantenBearbeiten& d = KonstantenBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    double ZahlVon(const std::string& objekt) {
        auto rs = db().Select("SELECT Wert FROM KonstantenWerte WHERE Mandant = ? AND KonstantenID = '8' AND "
                              "ObjektID = ? ORDER BY LENGTH(ID), ID",
                              {GlobaleDaten::Mandant, objekt});
        return rs && !rs->AtEnd() ? rs->Field(0).AsDouble() : -999;
    }

    std::vector<std::string> meldungen;
    gui::MessageDialog::Result antwort = gui::MessageDialog::Result::Action;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

TEST_P(VariablenFensterTest, InsertChecksEveryFieldAndStaysOpenKeepingLevelAndUnit) {
    KonstantenBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert constant");
    EXPECT_FALSE(d.OK().Enabled());
    d.Name().SetText("lage01");
    EXPECT_EQ(d.Name().Text(), "LAGE01");
    EXPECT_FALSE(d.NameOK) << "a text field has the name";
    d.Name().SetText("HEIZFL");
    EXPECT_TRUE(d.NameOK);
    d.Ebene().SetText("x");
    EXPECT_FALSE(d.EbeneOK);
    EXPECT_EQ(d.Ebene().Text(), "");
    d.Ebene().SetText("e");
    EXPECT_TRUE(d.EbeneOK);
    EXPECT_EQ(d.Ebene().Text(), "E");
    EXPECT_EQ(d.EbenePop().MenuValue(), 1);
    d.Ebene().SetText("O");
    d.EinheitPop()->ChooseRow(1);
    EXPECT_EQ(d.Einheit()->Text(), "m");
    EXPECT_EQ(d.VorgabeEinheit()->Text(), "m");
    for (const char* falsch : {"2-5", "-", ".", "1,5,2", "abc"}) {
        d.Vorgabe().SetText(falsch);
        EXPECT_FALSE(d.OK().Enabled()) << falsch;
    }
    d.Vorgabe().SetText("1,5");
    EXPECT_TRUE(d.OK().Enabled());
    d.OK().Push();
    EXPECT_TRUE(d.IsOpen()) << "insert stays open";
    EXPECT_EQ(d.Name().Text(), "");
    EXPECT_EQ(d.Ebene().Text(), "O");
    EXPECT_EQ(d.Einheit()->Text(), "m");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(Anzahl("Konstanten", "Name = 'HEIZFL' AND Einheit = 'm' AND VorgabeWert = 1.5 AND Ebene = 1"), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "Wert = 1.5"), 2);
}

TEST_P(VariablenFensterTest, AnUntouchedDefaultIsNoChangeAndAChangedOneAsksFirst) {
    KonstantenBearbeiten& d = KonstantenBearbeiten::Instance();
    ASSERT_TRUE(d.SetzeAendern("WOHNFL"));
    d.Show();
    EXPECT_EQ(d.Title(), "Change constant");
    EXPECT_TRUE(d.Name().ReadOnly());
    EXPECT_TRUE(d.OK().Enabled());
    d.TextFeld().SetText("Wohnfläche");
    d.OK().Push();
    EXPECT_TRUE(meldungen.empty()) << "no question for a default left alone";
    EXPECT_FALSE(d.IsOpen()) << "a change closes";

    KonstantenBearbeiten::Release();
    KonstantenBearbeiten& e = KonstantenBearbeiten::Instance();
    ASSERT_TRUE(e.SetzeAendern("WOHNFL"));
    e.Show();
    e.Vorgabe().SetText("3");
    antwort = gui::MessageDialog::Result::Cancel;
    e.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Objekten"), std::string::npos);
    EXPECT_EQ(ZahlVon("O2"), 2) << "declined: the values stay";
    EXPECT_EQ(Wert("Konstanten", "8", "VorgabeWert").AsDouble(), 3);
}

TEST_P(VariablenFensterTest, ALevelChangeAsksBeforeDroppingEnteredValues) {
    KonstantenBearbeiten& d = KonstantenBearbeiten::Instance();
    ASSERT_TRUE(d.SetzeAendern("WOHNFL"));
    d.Show();
    d.Ebene().SetText("P");
    antwort = gui::MessageDialog::Result::Cancel;
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u) << "O1 holds a value of its own";
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(Wert("Konstanten", "8", "Ebene").AsInt64(), 1);
    EXPECT_EQ(ZahlVon("O1"), 0.1234567);
    antwort = gui::MessageDialog::Result::Action;
    d.OK().Push();
    EXPECT_EQ(Wert("Konstanten", "8", "Ebene").AsInt64(), 3);
    EXPECT_EQ(Anzahl("KonstantenWerte", "KonstantenID = '8'"), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "KonstantenID = '8' AND ObjektID = 'P1' AND Wert = 2"), 1);
}

TEST_P(VariablenFensterTest, TheConstantListShowsRowsAndDeletesByID) {
    KonstantenAnzeigen& l = KonstantenAnzeigen::Instance();
    l.Show();
    l.Aktualisiere();
    ASSERT_EQ(l.Hauptliste().RowCount(), 1);
    EXPECT_EQ(l.Hauptliste().Cell(0, 0), "WOHNFL");
    EXPECT_EQ(l.Hauptliste().Cell(0, 1), "O");
    EXPECT_EQ(l.Hauptliste().Cell(0, 2), "m");
    const int spalten = l.Hauptliste().ColumnCount();
    EXPECT_EQ(l.Hauptliste().Cell(0, spalten), "8") << "the ID sits right after the shown columns";
    l.Hauptliste().SetSelected(0, true);
    {
        testsupport::ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        l.Loesche();
    }
    EXPECT_EQ(Anzahl("Konstanten"), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 0);
    EXPECT_EQ(l.Hauptliste().RowCount(), 0);
}

TEST_P(VariablenFensterTest, TheTextListAlwaysShowsFourColumns) {
    TexteAnzeigen& l = TexteAnzeigen::Instance();
    l.Show();
    l.Aktualisiere();
    ASSERT_EQ(l.Hauptliste().RowCount(), 1);
    EXPECT_EQ(l.Hauptliste().ColumnCount(), 4);
    EXPECT_EQ(l.Hauptliste().Cell(0, 2), "gut");
    EXPECT_EQ(l.Hauptliste().Cell(0, 4), "7");
}

// A window with a tab page, holding the two panels as an editor does.
struct TestHost {
    TestHost() {
        tabs = &fenster.Add<gui::TabPanel>("Tabs", {10, 10, 500, 300});
        tabs->AddPage("K");
        tabs->AddPage("T");
        konst = WertePanels::Erstelle(WertePanels::Art::Konstanten, tabs->Page(0), "KonstWerte", {20, 40, 460, 250});
        texte = WertePanels::Erstelle(WertePanels::Art::Texte, tabs->Page(1), "TextInhalt", {20, 40, 460, 250});
        for (WertePanel* p : {konst.get(), texte.get()})
            p->OnGeaendert = [this] { ++geprueft; };
        fenster.Show();
    }
    ~TestHost() { fenster.Close(); }
    gui::ListBox& Liste(WertePanel& p) { return static_cast<VariablenWerteListe&>(p).HauptListe(); }
    gui::Window fenster;
    gui::TabPanel* tabs = nullptr;
    std::unique_ptr<WertePanel> konst;
    std::unique_ptr<WertePanel> texte;
    int geprueft = 0;
};

TEST_P(VariablenFensterTest, PanelsInAHostAtThePropertyLevel) {
    VariablenWerteListe::Installiere();
    TestHost host;
    host.konst->ErstelleListe("O1", 1);
    host.texte->ErstelleListe("O1", 1);
    gui::ListBox& k = host.Liste(*host.konst);
    ASSERT_EQ(k.RowCount(), 1);
    EXPECT_EQ(k.Cell(0, 1), "0,1234567") << "full precision";
    EXPECT_EQ(k.Cell(0, 2), "m");
    gui::ListBox& t = host.Liste(*host.texte);
    ASSERT_EQ(t.RowCount(), 1);
    EXPECT_EQ(t.Cell(0, 1), "gut") << "a missing text row shows the default text";
    EXPECT_TRUE(host.konst->GetOK());
    EXPECT_GT(host.geprueft, 0);

    // Untouched stored values are not rewritten; the shown default text becomes a row.
    ASSERT_TRUE(host.konst->SchreibeListe());
    ASSERT_TRUE(host.texte->SchreibeListe());
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(ZahlVon("O1"), 0.1234567);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = 'O1' AND Wert = 'gut'"), 1);

    // An empty value is refused on this level; a typed value survives a refresh of the same entity.
    k.SetCell(0, 1, "");
    k.OnCellAction(0, 1);
    EXPECT_FALSE(host.konst->GetOK());
    k.SetCell(0, 1, "2-5");
    k.OnCellAction(0, 1);
    EXPECT_FALSE(host.konst->GetOK());
    k.SetCell(0, 1, "12.5");
    k.OnCellAction(0, 1);
    EXPECT_TRUE(host.konst->GetOK());
    host.konst->ErstelleListe("O1", 1);
    EXPECT_EQ(k.Cell(0, 1), "12.5");
    ASSERT_TRUE(host.konst->SchreibeListe());
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(ZahlVon("O1"), 12.5);
    host.konst->Schliesse();
    host.texte->Schliesse();
    WertePanels::Zuruecksetzen();
}

TEST_P(VariablenFensterTest, PanelsInAHostAtThePersonalAccountLevel) {
    Add("Konstanten", {{"ID", "9"}, {"Name", "PERSON"}, {"Ebene", 3}, {"VorgabeWert", 0.0}});
    ASSERT_TRUE(db().Commit());
    VariablenWerteListe::Installiere();
    TestHost host;
    host.konst->ErstelleListe("P1", 3);
    gui::ListBox& k = host.Liste(*host.konst);
    ASSERT_EQ(k.RowCount(), 1);
    EXPECT_EQ(k.Cell(0, 1), "") << "a default of 0 shows empty";
    EXPECT_TRUE(host.konst->GetOK()) << "empty is accepted on the personal-account level";
    ASSERT_TRUE(host.konst->SchreibeListe());
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(Anzahl("KonstantenWerte", "KonstantenID = '9' AND ObjektID = 'P1' AND Wert = 0"), 1);
    WertePanels::Zuruecksetzen();
}

} // namespace

INSTANTIATE_BACKENDS(VariablenFensterTest);
