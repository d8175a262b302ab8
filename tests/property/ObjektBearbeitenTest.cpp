// The property editor under the virtual display on both backends: its form with the six tabs and their
// panels, the number check and the OK rule with the panels' validity, the three entries and what each
// resets, a refresh that keeps what is typed, the saves in both modes with the recalculation marks and
// the panels' writes in one transaction, refused saves that keep the form, and the clean-up on closing.

#include <gtest/gtest.h>

#include "ObjektBasis.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"

namespace {

namespace gui = platform::gui;

class ObjektBearbeitenTest : public testsupport::ObjektBasis {
protected:
    void SetUp() override {
        ObjektBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
        Add("Abrechnungen", {{"ID", "A0"}, {"BisJahr", 2023}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
        ASSERT_TRUE(db().Commit());
    }
    bool Markiert(const char* tabelle, const char* id) { return !Wert(tabelle, id, "BerechnungAktuell").AsBool(); }
    bool WarteAufFokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }
};

TEST_P(ObjektBearbeitenTest, AFreshEditorInInsertMode) {
    ObjektBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert object");
    EXPECT_EQ(d.Width(), 750);
    EXPECT_EQ(d.Height(), 395);
    EXPECT_FALSE(d.Resizable());
    EXPECT_EQ(d.Nummer().Bounds(), (gui::Rect{83, 18, 37, 22}));
    EXPECT_EQ(d.TextFeld().Bounds(), (gui::Rect{176, 18, 554, 22}));
    // OK and Cancel swapped at opening: OK starts at 527, Cancel ends where OK ended.
    EXPECT_EQ(d.OK().Bounds().left, 527);
    EXPECT_EQ(d.Abbrechen().Bounds().left + d.Abbrechen().Bounds().width, 730);
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(d.Nummer().CueText(), "?") << "the empty number is marked";
    EXPECT_TRUE(d.Nummer().Italic());
    auto& tabs = d.HauptPanel();
    ASSERT_EQ(tabs.PageCount(), 6);
    const std::vector<std::string> titel{"Constants", "Texts", "Costs", "Counter", "Prepayment", "Documents"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs.Caption(i), titel[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tabs.Value(), 0);
    EXPECT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektEinfuegen"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektAendern"));
    // The panels were filled for the identifier drawn for the new property, at the property level.
    ASSERT_FALSE(d.ObjektID.empty());
    EXPECT_EQ(konstanten.log, std::vector<std::string>{"KonstWerte " + d.ObjektID + " 1"});
    EXPECT_EQ(texte.log, std::vector<std::string>{"TextInhalt " + d.ObjektID + " 1"});
    EXPECT_EQ(uebrige.log.size(), 3u);
}

TEST_P(ObjektBearbeitenTest, TheNumberMustBeThreeDigitsTheClientDoesNotUse) {
    ObjektBearbeiten& d = Einfuegen();
    const struct {
        const char* text;
        bool ok;
    } faelle[] = {
        {"7", false},   {"07", false},  {"1 2", false}, {"-12", false}, {"012", false}, // 12 is used
        {"007", false}, {"100", false}, {"008", true},  {"999", true},  {"000", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        d.Nummer().SetText(f.text);
        EXPECT_EQ(d.NummerOK, f.ok);
        EXPECT_EQ(d.OK().Enabled(), f.ok);
        EXPECT_EQ(d.Nummer().Italic(), !f.ok);
    }
    // Another client's numbers do not count.
    UseClient(testsupport::kClientEmpty);
    d.Nummer().SetText("012");
    EXPECT_TRUE(d.NummerOK);
    UseClient(testsupport::kClientA);
    // An invalid constant or text value keeps OK disabled; the panel's check ends with DimOK.
    d.Nummer().SetText("008");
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
    // While the program fills the form, typing handlers hold back.
    d.TextAenderung = true;
    d.Nummer().SetText("7");
    EXPECT_TRUE(d.NummerOK);
    d.TextAenderung = false;
}

TEST_P(ObjektBearbeitenTest, InsertTwiceWithoutClosing) {
    ObjektBearbeiten& d = Einfuegen();
    const std::string erste = d.ObjektID;
    d.Nummer().SetText("008");
    d.TextFeld().SetText("Haus Acht");
    konstanten.log.clear();
    d.OK().Push();
    EXPECT_EQ(Wert("Objekte", erste, "Nummer").AsInt64(), 8);
    EXPECT_EQ(Wert("Objekte", erste, "Textfeld").AsText(), "Haus Acht");
    EXPECT_EQ(Wert("Objekte", erste, "Mandant").AsText(), testsupport::kClientA);
    EXPECT_FALSE(db().InTransaction());
    // Constants, texts and documents were written; costs, meters and prepayments write their own.
    EXPECT_EQ(konstanten.log.front(), "KonstWerte write");
    EXPECT_EQ(texte.log.back().rfind("TextInhalt ", 0), 0u);
    EXPECT_TRUE(Markiert("Abrechnungen", "A1"));
    EXPECT_FALSE(Markiert("Abrechnungen", "A0")) << "an earlier statement is left alone";
    EXPECT_TRUE(Markiert("Wirtschaftsplan", "W1"));
    EXPECT_EQ(aktualisierungen, 1);
    // The editor stays open, empty, with OK disabled and a new identifier.
    EXPECT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(d.Nummer().Text(), "");
    EXPECT_EQ(d.TextFeld().Text(), "");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_NE(d.ObjektID, erste);
    EXPECT_EQ(konstanten.log.back(), "KonstWerte " + d.ObjektID + " 1");
    const std::string zweite = d.ObjektID;
    d.Nummer().SetText("009");
    d.OK().Push();
    EXPECT_EQ(Wert("Objekte", zweite, "Nummer").AsInt64(), 9);
    EXPECT_EQ(Wert("Objekte", zweite, "Textfeld").AsText(), "") << "an empty text is saved as such";
    d.Close();
    EXPECT_EQ(Anzahl("Objekte"), 5) << "closing removes nothing of the saved properties";
}

TEST_P(ObjektBearbeitenTest, ChangeModeWritesTheTextOnlyAndCloses) {
    ObjektBearbeiten& d = Aendern(12);
    EXPECT_EQ(d.Title(), "Change object");
    EXPECT_TRUE(d.Aendern);
    EXPECT_EQ(d.ObjektID, "O1");
    EXPECT_EQ(d.Nummer().Text(), "012");
    EXPECT_EQ(d.TextFeld().Text(), "Altbau");
    EXPECT_TRUE(d.Nummer().ReadOnly());
    EXPECT_TRUE(d.NummerOK);
    EXPECT_EQ(d.OK().Caption(), "Change");
    EXPECT_TRUE(d.OK().Enabled());
    const gui::Color rot{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue};
    const gui::Color schwarz{GlobaleDaten::Schwarz.red, GlobaleDaten::Schwarz.green, GlobaleDaten::Schwarz.blue};
    EXPECT_EQ(d.NummerText().TextColor(), rot) << "the label stays red";
    EXPECT_EQ(d.Nummer().TextColor(), schwarz) << "the field shows black again";
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektAendern"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektEinfuegen"));
    // Tabbing or clicking into the number puts the focus into the text.
    d.Activate();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    d.Nummer().SetFocus();
    EXPECT_TRUE(WarteAufFokus(d, d.TextFeld()));

    // OK without an edit still writes and marks.
    d.OK().Push();
    EXPECT_FALSE(ObjektBearbeiten::Offen()) << "a change closes the editor";
    EXPECT_EQ(Wert("Objekte", "O1", "Textfeld").AsText(), "Altbau");
    EXPECT_EQ(Wert("Objekte", "O1", "Nummer").AsInt64(), 12);
    EXPECT_TRUE(Markiert("Abrechnungen", "A1"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektAendern"));
    std::int64_t l = 0, t = 0, w = 0, h = 0;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("ObjektAendern", l, t, w, h));

    ObjektBearbeiten& e = Aendern(100);
    e.TextFeld().SetText("Neubau Ost");
    e.OK().Push();
    EXPECT_EQ(Wert("Objekte", "O5", "Textfeld").AsText(), "Neubau Ost");
    EXPECT_EQ(Anzahl("Objekte"), 3);
}

TEST_P(ObjektBearbeitenTest, KeysMoveOnAndReturnInTheTextPressesOk) {
    ObjektBearbeiten& d = Einfuegen();
    d.Activate();
    d.Nummer().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.Nummer()));
    gui::Simulate::TypeText(d, "0a-9x85");
    EXPECT_EQ(d.Nummer().Text(), "098") << "letters and signs refused, three positions";
    EXPECT_TRUE(d.NummerOK);
    d.Nummer().SetText("01");
    gui::Simulate::PressKey(d, "Return");
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld())) << "Return moves on";
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Objekte"), 3) << "OK disabled: nothing saved";
    gui::Simulate::PressKey(d, "Shift+Return");
    ASSERT_TRUE(WarteAufFokus(d, d.Nummer())) << "Shift+Return moves back";
    d.Nummer().SetText("009");
    d.TextFeld().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Objekte"), 4);
    ASSERT_TRUE(WarteAufFokus(d, d.Nummer())) << "ready for the next property";
    gui::Simulate::PressKey(d, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(ObjektBearbeiten::Offen()) << "Escape cancels";
}

TEST_P(ObjektBearbeitenTest, TheTextsPageWinsOverTheConstantsPage) {
    const struct {
        bool konst, text;
        int seite;
    } faelle[] = {{true, true, 2}, {false, true, 0}, {true, false, 1}, {false, false, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.konst) + std::to_string(f.text));
        konstanten.ok = f.konst;
        texte.ok = f.text;
        ObjektBearbeiten& d = ObjektBearbeiten::Instance();
        d.HauptPanel().SetValue(2);
        d.SetzeAendern(7);
        d.Show();
        EXPECT_EQ(d.HauptPanel().Value(), f.seite);
        EXPECT_EQ(d.OK().Enabled(), f.konst && f.text);
        d.Close();
    }
}

TEST_P(ObjektBearbeitenTest, ARefreshKeepsWhatIsTyped) {
    ObjektBearbeiten& d = Einfuegen();
    d.Nummer().SetText("55");
    d.TextFeld().SetText("halb getippt");
    konstanten.log.clear();
    d.Aktualisiere();
    EXPECT_EQ(d.Nummer().Text(), "55");
    EXPECT_EQ(d.TextFeld().Text(), "halb getippt");
    EXPECT_EQ(konstanten.log, std::vector<std::string>{"KonstWerte " + d.ObjektID + " 1"});
    EXPECT_FALSE(d.NummerOK);
    EXPECT_TRUE(d.Ungespeichert());
}

TEST_P(ObjektBearbeitenTest, RefusedSavesKeepTheForm) {
    ObjektBearbeiten& d = Einfuegen();
    const std::string id = d.ObjektID;
    d.Nummer().SetText("300");
    d.TextFeld().SetText("Haus 300");
    // Another workstation takes the number meanwhile.
    Objekt("ANDERS", 300, "fremd");
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("300"), std::string::npos);
    EXPECT_EQ(d.Nummer().Text(), "300");
    EXPECT_EQ(d.TextFeld().Text(), "Haus 300");
    EXPECT_FALSE(d.OK().Enabled()) << "the number is checked again";
    EXPECT_EQ(d.ObjektID, id);
    EXPECT_FALSE(Markiert("Abrechnungen", "A1"));

    // A panel's write fails: nothing of the property stays.
    d.Nummer().SetText("301");
    texte.schreibtFehler = true;
    meldungen.clear();
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(Anzahl("Objekte", "ID = ?", {id}), 0);
    EXPECT_EQ(d.Nummer().Text(), "301");
    EXPECT_FALSE(Markiert("Abrechnungen", "A1"));
    texte.schreibtFehler = false;
    d.Close();

    // The property to change is deleted meanwhile: a message, the editor stays.
    ObjektBearbeiten& e = Aendern(12);
    ASSERT_TRUE(db().Execute("DELETE FROM Objekte WHERE ID = ?", {"O1"}));
    ASSERT_TRUE(db().Commit());
    e.TextFeld().SetText("weg");
    meldungen.clear();
    e.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("deleted at another workstation"), std::string::npos);
    EXPECT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(e.TextFeld().Text(), "weg");
    EXPECT_EQ(Anzahl("Objekte"), 3);
}

TEST_P(ObjektBearbeitenTest, ClosingAnUnsavedInsertRemovesWhatWasStoredUnderItsIdentifier) {
    ObjektBearbeiten& d = Einfuegen();
    const std::string id = d.ObjektID;
    // What the panels' own dialogs stored at once, and what a copy brought along.
    for (const char* t : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        Add(t, {{"ID", std::string(t) + "N"}, {"ObjektID", id}});
    Dokument("DN", id);
    Add("KostenWerte", {{"ID", "KO"}, {"ObjektID", "O1"}});
    ASSERT_TRUE(db().Commit());
    d.Abbrechen().Push();
    EXPECT_FALSE(ObjektBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektEinfuegen"));
    for (const char* t : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {id}), 0) << t;
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {id}), 0);
    EXPECT_FALSE(db().InTransaction());

    // Closing a change removes nothing.
    ObjektBearbeiten& e = Aendern(12);
    e.Close();
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {"O1"}), 1);

    // A failed question removes nothing either.
    ObjektBearbeiten& f = Einfuegen();
    const std::string dritte = f.ObjektID;
    Add("KostenWerte", {{"ID", "K3"}, {"ObjektID", dritte}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(db().Execute("ALTER TABLE Objekte RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    meldungen.clear();
    f.Close();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {dritte}), 1);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Objekte"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(ObjektBearbeitenTest, EachEntryResetsTheWholeMode) {
    ObjektBearbeiten& d = Aendern(12);
    const std::string alt = d.ObjektID;
    // From change to insert: the insert look comes back, with an empty form.
    d.SetzeEinfuegen();
    EXPECT_FALSE(d.Aendern);
    EXPECT_EQ(d.Title(), "Insert object");
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.Nummer().ReadOnly());
    EXPECT_FALSE(d.NummerText().TextColor().has_value());
    EXPECT_EQ(d.Nummer().Text(), "");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_NE(d.ObjektID, alt);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektEinfuegen"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektAendern"));
    // From insert to copy: what was stored under the insert's identifier goes.
    const std::string einfuegen = d.ObjektID;
    Add("KostenWerte", {{"ID", "KE"}, {"ObjektID", einfuegen}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(d.SetzeKopieren(100, "KOPIE"));
    EXPECT_EQ(d.ObjektID, "KOPIE");
    EXPECT_EQ(d.TextFeld().Text(), "Neubau");
    EXPECT_EQ(d.Nummer().Text(), "");
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {einfuegen}), 0);
    // A number without a row leaves the editor as it was.
    std::string meldung = "x";
    EXPECT_FALSE(d.SetzeAendern(555, &meldung));
    EXPECT_TRUE(meldung.empty());
    EXPECT_EQ(d.ObjektID, "KOPIE");
    EXPECT_FALSE(d.Aendern);
}

TEST_P(ObjektBearbeitenTest, UnsavedInputIsNotReplacedWithoutAsking) {
    EXPECT_TRUE(ObjektBearbeiten::DarfErsetzen()) << "no editor open";
    ObjektBearbeiten& d = Einfuegen();
    EXPECT_TRUE(ObjektBearbeiten::DarfErsetzen()) << "nothing typed";
    d.TextFeld().SetText("angefangen");
    antwort = gui::MessageDialog::Result::Cancel;
    EXPECT_FALSE(ObjektBearbeiten::DarfErsetzen());
    ASSERT_EQ(meldungen.size(), 1u);
    antwort = gui::MessageDialog::Result::Action;
    EXPECT_TRUE(ObjektBearbeiten::DarfErsetzen());
}

INSTANTIATE_BACKENDS(ObjektBearbeitenTest);

} // namespace
