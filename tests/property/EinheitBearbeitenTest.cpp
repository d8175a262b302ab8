// The unit editor under the virtual display on both backends: its form with the seven tabs and their
// panels, the number and property checks and the OK rule with the panels' validity, the three entries,
// keys, a refresh that keeps what is typed, the saves in both modes with the recalculation marks and the
// panels' writes in one transaction, refused saves that keep the form, and the clean-up on closing.

#include <gtest/gtest.h>

#include "EinheitBasis.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"

namespace {

namespace gui = platform::gui;

class EinheitBearbeitenTest : public testsupport::EinheitBasis {
protected:
    void SetUp() override {
        EinheitBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
        ASSERT_TRUE(db().Commit());
    }
    bool Markiert(const char* tabelle, const char* id) { return !Wert(tabelle, id, "BerechnungAktuell").AsBool(); }
};

TEST_P(EinheitBearbeitenTest, AFreshEditorInInsertModeWithSevenTabs) {
    EinheitBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert unit");
    EXPECT_EQ(d.Width(), 750);
    EXPECT_EQ(d.Height(), 425);
    EXPECT_EQ(d.Nummer().Bounds(), (gui::Rect{83, 18, 45, 22}));
    EXPECT_EQ(d.Objekt().Bounds(), (gui::Rect{194, 18, 37, 22}));
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(d.Nummer().CueText(), "?");
    EXPECT_EQ(d.ObjektAus().Text(), " ");
    auto& tabs = d.HauptPanel();
    ASSERT_EQ(tabs.PageCount(), 7);
    const std::vector<std::string> titel{"Accounts / Users", "Constants",  "Texts",    "Costs",
                                         "Counter",          "Prepayment", "Documents"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tabs.Caption(i), titel[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("EinheitEinfuegen"));
    // Every panel was filled for the provisional identifier at the unit level.
    ASSERT_FALSE(d.EinheitID.empty());
    EXPECT_EQ(nutzer.log, std::vector<std::string>{"NutzerWerte " + d.EinheitID + " 2"});
    EXPECT_EQ(konstanten.log, std::vector<std::string>{"KonstWerte " + d.EinheitID + " 2"});
    EXPECT_EQ(uebrige.log.size(), 3u);
}

TEST_P(EinheitBearbeitenTest, NumberAndPropertyChecksAndTheOkRule) {
    EinheitBearbeiten& d = Einfuegen();
    d.Objekt().SetText("001");
    EXPECT_TRUE(d.ObjektOK);
    EXPECT_EQ(d.ObjektAus().Text(), "Haus am See");
    const struct {
        const char* text;
        bool ok;
    } faelle[] = {
        {"12", false},   {"012", false},  {"00012", false}, {"12 3", false}, {"-123", false},
        {"0001", false}, {"0020", false}, {"", false},      {"0012", true},  {"9999", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        d.Nummer().SetText(f.text);
        EXPECT_EQ(d.NummerOK, f.ok);
        EXPECT_EQ(d.OK().Enabled(), f.ok);
        EXPECT_EQ(d.Nummer().Italic(), !f.ok);
    }
    // Only the exact three digits of a property count.
    for (const char* objekt : {"1", "01", "002", ""}) {
        SCOPED_TRACE(objekt);
        d.Objekt().SetText(objekt);
        EXPECT_FALSE(d.ObjektOK);
        EXPECT_FALSE(d.OK().Enabled());
        EXPECT_EQ(d.ObjektAus().Text(), " ");
    }
    d.Objekt().SetText("012");
    EXPECT_TRUE(d.OK().Enabled());
    // Another client's numbers do not count.
    UseClient(testsupport::kClientEmpty);
    d.Nummer().SetText("0001");
    EXPECT_TRUE(d.NummerOK);
    UseClient(testsupport::kClientA);
    d.Nummer().SetText("0012");
    // An invalid constant or text value keeps OK disabled.
    konstanten.ok = false;
    d.DimOK();
    EXPECT_FALSE(d.OK().Enabled());
    konstanten.ok = true;
    texte.ok = false;
    d.DimOK();
    EXPECT_FALSE(d.OK().Enabled());
    texte.ok = true;
    d.DimOK();
    EXPECT_TRUE(d.OK().Enabled());
    // A property chosen from the menu fills the field.
    d.Objekt().SetText("");
    d.ObjektPop().ChooseRow(0);
    EXPECT_EQ(d.Objekt().Text(), "001");
    EXPECT_TRUE(d.OK().Enabled());
}

TEST_P(EinheitBearbeitenTest, InsertTwiceKeepsThePropertyAndMarks) {
    EinheitBearbeiten& d = Einfuegen();
    const std::string erste = d.EinheitID;
    d.Nummer().SetText("0012");
    d.Objekt().SetText("012");
    d.TextFeld().SetText("Laden");
    ASSERT_TRUE(d.OK().Enabled());
    konstanten.log.clear();
    d.OK().Push();
    EXPECT_EQ(Wert("Einheiten", erste, "Nummer").AsInt64(), 12);
    EXPECT_EQ(Wert("Einheiten", erste, "ObjektNummer").AsInt64(), 12);
    EXPECT_EQ(Wert("Einheiten", erste, "Textfeld").AsText(), "Laden");
    EXPECT_FALSE(db().InTransaction());
    EXPECT_TRUE(Markiert("Abrechnungen", "A1"));
    EXPECT_TRUE(Markiert("Wirtschaftsplan", "W1"));
    EXPECT_EQ(konstanten.log.front(), "KonstWerte write") << "the panels write in the save";
    // Open for the next unit of the same property under a new identifier.
    ASSERT_TRUE(EinheitBearbeiten::Offen());
    EXPECT_NE(d.EinheitID, erste);
    EXPECT_EQ(d.Nummer().Text(), "");
    EXPECT_EQ(d.TextFeld().Text(), "");
    EXPECT_EQ(d.Objekt().Text(), "012");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(d.Nummer().CueText(), "?");
    d.Nummer().SetText("0013");
    d.OK().Push();
    EXPECT_EQ(Anzahl("Einheiten", "ObjektNummer = ?", {12}), 3);
}

TEST_P(EinheitBearbeitenTest, ChangeModeWritesPropertyAndTextAndCloses) {
    EinheitBearbeiten& d = Aendern(3);
    EXPECT_EQ(d.Title(), "Change unit");
    EXPECT_EQ(d.OK().Caption(), "Change");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("EinheitAendern"));
    EXPECT_EQ(d.EinheitID, "E1");
    EXPECT_EQ(d.Nummer().Text(), "0003");
    EXPECT_TRUE(d.Nummer().ReadOnly());
    EXPECT_EQ(d.Objekt().Text(), "001");
    EXPECT_EQ(d.ObjektAus().Text(), "Haus am See");
    EXPECT_TRUE(d.OK().Enabled());
    d.Objekt().SetText("012");
    d.TextFeld().SetText("Erdgeschoss links");
    d.OK().Push();
    EXPECT_FALSE(EinheitBearbeiten::Offen());
    EXPECT_EQ(Wert("Einheiten", "E1", "ObjektNummer").AsInt64(), 12);
    EXPECT_EQ(Wert("Einheiten", "E1", "Textfeld").AsText(), "Erdgeschoss links");
    EXPECT_EQ(Wert("Einheiten", "E1", "Nummer").AsInt64(), 3);
    EXPECT_TRUE(Markiert("Abrechnungen", "A1"));
    // The texts page wins over the constants page.
    konstanten.ok = false;
    EinheitBearbeiten& e = Aendern(3);
    EXPECT_EQ(e.HauptPanel().Value(), 1);
    e.Close();
    texte.ok = false;
    EinheitBearbeiten& g = Aendern(3);
    EXPECT_EQ(g.HauptPanel().Value(), 2);
    g.Close();
    // A unit that cannot be read opens no editor.
    EXPECT_FALSE(EinheitBearbeiten::Instance().SetzeAendern(77));
}

TEST_P(EinheitBearbeitenTest, RefusedSavesKeepTheForm) {
    EinheitBearbeiten& d = Einfuegen();
    d.Nummer().SetText("0012");
    d.Objekt().SetText("001");
    d.TextFeld().SetText("x");
    // Another workstation takes the number meanwhile.
    Einheit("EX", 12, 1, "fremd");
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("0012"), std::string::npos);
    EXPECT_EQ(d.Nummer().Text(), "0012");
    EXPECT_EQ(d.TextFeld().Text(), "x");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_FALSE(Markiert("Abrechnungen", "A1"));
    // A panel write failing rolls the unit back, shows the message and keeps the form.
    d.Nummer().SetText("0013");
    konstanten.schreibtFehler = true;
    meldungen.clear();
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(Anzahl("Einheiten", "Nummer = ?", {13}), 0);
    EXPECT_EQ(d.Nummer().Text(), "0013");
    EXPECT_TRUE(EinheitBearbeiten::Offen());
    konstanten.schreibtFehler = false;
    // A unit deleted meanwhile is reported, not saved.
    d.Close();
    EinheitBearbeiten& c = Aendern(3);
    ASSERT_TRUE(db().Execute("DELETE FROM Einheiten WHERE ID = ?", {"E1"}));
    ASSERT_TRUE(db().Commit());
    meldungen.clear();
    c.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("deleted"), std::string::npos);
    EXPECT_TRUE(EinheitBearbeiten::Offen());
}

TEST_P(EinheitBearbeitenTest, ARefreshKeepsWhatIsTypedAndClosingCleansUp) {
    EinheitBearbeiten& d = Einfuegen();
    const std::string id = d.EinheitID;
    d.Nummer().SetText("0044");
    d.TextFeld().SetText("getippt");
    konstanten.log.clear();
    d.Aktualisiere();
    EXPECT_EQ(d.Nummer().Text(), "0044");
    EXPECT_EQ(d.TextFeld().Text(), "getippt");
    EXPECT_TRUE(konstanten.log.empty()) << "values typed in the constants panel stay";
    // Rows stored at once under the provisional identifier go when the editor closes unsaved.
    Add("Nutzer", {{"ID", "NP"}, {"EinheitID", id}, {"KontoID", "K"}});
    Add("KostenWerte", {{"ID", "KP"}, {"ObjektID", id}});
    ASSERT_TRUE(db().Commit());
    d.Abbrechen().Push();
    EXPECT_FALSE(EinheitBearbeiten::Offen());
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {id}), 0);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {id}), 0);
}

TEST_P(EinheitBearbeitenTest, KeysMoveOnAndReturnInTheTextPressesOk) {
    EinheitBearbeiten& d = Einfuegen();
    d.Nummer().SetText("0050");
    d.Objekt().SetText("001");
    d.Nummer().SetFocus();
    ASSERT_TRUE(d.Nummer().OnKeyDown);
    EXPECT_TRUE(d.Nummer().OnKeyDown({"\r"}));
    EXPECT_TRUE(d.Objekt().OnKeyDown({"\r"}));
    ASSERT_TRUE(d.TextFeld().OnKeyDown);
    EXPECT_FALSE(d.TextFeld().OnKeyDown({"\r"})) << "Return in the text goes on to the default button";
}

INSTANTIATE_BACKENDS(EinheitBearbeitenTest);

} // namespace
