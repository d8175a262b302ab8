// The formula-function dialog under the virtual display on both backends: the form after its
// preparation, the name rule and the formula rule as the user types, the variable menu, the keys, what
// each mode stores, and the saves that another workstation's change makes fail, keeping the form.

#include <gtest/gtest.h>

#include "FunktionenBasis.h"
#include "core/Resourcen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"

namespace {

namespace gui = platform::gui;

class FunktionenBearbeitenTest : public testsupport::FunktionenBasis {
protected:
    static bool Rot(gui::TextField& f) { return f.Italic() && f.TextColor() && f.TextColor()->red == 200; }
    FunktionenBearbeiten& Aendern(const std::string& name) {
        FunktionenBearbeiten& d = FunktionenBearbeiten::Instance();
        d.Hide();
        EXPECT_TRUE(d.SetzeAendern(name));
        d.Show();
        return d;
    }
};

// Chooses the menu entry with the text when a pop-up menu is shown, and records the entries shown.
struct MenuWahl {
    explicit MenuWahl(std::string text) {
        gui::MenuItem::SetPopUpResponder([this, text](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            eintraege.clear();
            std::shared_ptr<gui::MenuItem> treffer;
            for (std::size_t i = 0; i < root.Count(); ++i) {
                eintraege.push_back(root.Child(i)->Text());
                if (root.Child(i)->Text() == text)
                    treffer = root.Child(i);
            }
            return treffer;
        });
    }
    ~MenuWahl() { gui::MenuItem::SetPopUpResponder(nullptr); }
    std::vector<std::string> eintraege;
};

TEST_P(FunktionenBearbeitenTest, TheFreshInsertForm) {
    FunktionenBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert function");
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_TRUE(Rot(d.Name()));
    EXPECT_EQ(d.Name().CueText(), "?");
    EXPECT_FALSE(Rot(d.Formel())) << "an empty formula passes";
    EXPECT_EQ(d.OK().Left(), 428) << "OK takes Cancel's place";
    EXPECT_EQ(d.Abbrechen().Left(), 541) << "Cancel's right edge stands where OK's stood";
    EXPECT_EQ(d.Name().MaximumLength(), 6);
    EXPECT_TRUE(d.Name().UpperCase());
    EXPECT_EQ(d.TextFeld().MaximumLength(), 250);
    EXPECT_EQ(d.Formel().MaximumLength(), 0);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));
    EXPECT_TRUE(FunktionenBearbeiten::Offen());
    // Tab goes through the three fields only.
    std::vector<int> tabs;
    for (gui::Control* c : std::initializer_list<gui::Control*>{&d.Name(), &d.Formel(), &d.TextFeld(), &d.OK(),
                                                                &d.Abbrechen(), &d.FormelPop()})
        tabs.push_back(c->TabIndex());
    EXPECT_EQ(tabs, (std::vector<int>{1, 9, 12, -1, -1, -1}));
}

TEST_P(FunktionenBearbeitenTest, TheNameRuleAsTheUserTypes) {
    FunktionenBearbeiten& d = Einfuegen();
    const struct {
        const char* name;
        bool ok;
    } faelle[] = {
        {"NEU001", true},  {"NEU01", false},  {"WOHNFL", false}, {"LAGE01", false}, {"HEIZKO", false},
        {"WASSER", false}, {"VORAUS", false}, {"ANTEIL", false}, {"NE@001", false}, {"NE\t001", false},
        {"SUMME1", false}, {"GESAMT", false}, {"", false},
    };
    for (const auto& f : faelle) {
        d.Name().SetText(f.name);
        EXPECT_EQ(d.NameOK, f.ok) << f.name;
        EXPECT_EQ(d.OK().Enabled(), f.ok) << f.name;
        EXPECT_EQ(Rot(d.Name()), !f.ok) << f.name;
    }
    EXPECT_TRUE(meldungen.empty()) << "the field is marked, no message";
    // Letters become capitals, whether typed or put there otherwise; "wohnfl" is the constant's name.
    d.Name().SetText("");
    d.Name().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.Name()));
    gui::Simulate::TypeText(d, "neu0x1");
    gui::Simulate::Settle();
    EXPECT_EQ(d.Name().Text(), "NEU0X1");
    EXPECT_TRUE(d.NameOK);
    d.Name().SetText("wohnfl");
    EXPECT_EQ(d.Name().Text(), "WOHNFL");
    EXPECT_FALSE(d.NameOK);
    UseClient(testsupport::kClientEmpty);
    d.Name().SetText("ANTEIL");
    EXPECT_TRUE(d.NameOK) << "another client's name";
}

TEST_P(FunktionenBearbeitenTest, TheFormulaRuleAndTheStepping) {
    FunktionenBearbeiten& d = Einfuegen();
    d.Name().SetText("NEU001");
    const struct {
        const char* formel;
        bool ok;
    } faelle[] = {{"@WOHNFL@ * 2", true}, {"@WOHNFL * 2", false}, {"(@WOHNFL@ * 2", false}, {")(", true}, {"", true}};
    for (const auto& f : faelle) {
        d.Formel().SetText(f.formel);
        EXPECT_EQ(d.FormelOK, f.ok) << f.formel;
        EXPECT_EQ(d.OK().Enabled(), f.ok) << f.formel;
        EXPECT_EQ(Rot(d.Formel()), !f.ok) << f.formel;
    }
    gui::KeyEvent hoch;
    hoch.key = std::string(1, gui::Keys::Up);
    hoch.control = true;
    EXPECT_TRUE(d.Formel().OnKeyDown(hoch));
    EXPECT_EQ(d.Formel().Text(), "1") << "an empty field becomes 1";
    EXPECT_TRUE(d.Formel().OnKeyDown(hoch));
    EXPECT_EQ(d.Formel().Text(), "2");
    d.Formel().SetText("@HEIZKO@ * 2");
    EXPECT_FALSE(d.Formel().OnKeyDown(hoch));
    EXPECT_EQ(d.Formel().Text(), "@HEIZKO@ * 2") << "a formula is never replaced by a number";
}

TEST_P(FunktionenBearbeitenTest, TheVariableMenuInsertsAtTheCursor) {
    FunktionenBearbeiten& d = Einfuegen();
    {
        MenuWahl wahl("WASSERC Wasser (Consumption)");
        d.FormelPop().OnMouseDown(0, 0, false);
        EXPECT_EQ(d.Formel().Text(), "@WASSERC@");
        // Texts, both meter entries (consumption and amount), no functions.
        auto hat = [&](const std::string& t) {
            return std::find(wahl.eintraege.begin(), wahl.eintraege.end(), t) != wahl.eintraege.end();
        };
        EXPECT_TRUE(hat("Texts:"));
        EXPECT_TRUE(hat("LAGE01 Lage"));
        EXPECT_TRUE(hat("WASSERA Wasser (Amount)"));
        EXPECT_FALSE(hat("Functions:"));
        EXPECT_FALSE(hat("ANTEIL Anteil der Fläche"));
    }
    d.Formel().SetText("1 + 2 * 3");
    d.Formel().Select(4, 1);
    {
        MenuWahl wahl("WOHNFL Wohnfläche");
        d.FormelPop().OnMouseDown(0, 0, false);
    }
    EXPECT_EQ(d.Formel().Text(), "1 + @WOHNFL@ * 3") << "the selection is replaced";
    EXPECT_TRUE(d.FormelOK);
    {
        MenuWahl nichts("");
        d.FormelPop().OnMouseDown(0, 0, false);
    }
    EXPECT_EQ(d.Formel().Text(), "1 + @WOHNFL@ * 3") << "choosing nothing changes nothing";
}

TEST_P(FunktionenBearbeitenTest, InsertStoresAsTypedAndStaysOpenForTheNext) {
    Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    FunktionenAnzeigen& liste = Liste();
    liste.Einfuege();
    FunktionenBearbeiten& d = FunktionenBearbeiten::Instance();
    d.Name().SetText("NEU001");
    d.Formel().SetText("@WOHNFL@ * 'x'");
    d.TextFeld().SetText("Für \"alle\"");
    ASSERT_TRUE(d.OK().Enabled());
    d.OK().Push();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(
        Anzahl("Funktionen", "Name = ? AND Formel = ? AND TextFeld = ?", {"NEU001", "@WOHNFL@ * 'x'", "Für \"alle\""}),
        1);
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());
    EXPECT_FALSE(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool());
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    EXPECT_EQ(d.Name().Text(), "");
    EXPECT_EQ(d.Formel().Text(), "");
    EXPECT_EQ(d.TextFeld().Text(), "");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_NE(ZeileVon(liste, "NEU001"), -1) << "the list shows the new function";
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));

    // Another workstation gives the next name to a constant before the save: the form stays.
    d.Name().SetText("NEU002");
    d.Formel().SetText("3");
    ASSERT_TRUE(d.OK().Enabled());
    Add("Konstanten", {{"ID", "90"}, {"Name", "neu002"}});
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("NEU002"), std::string::npos);
    EXPECT_EQ(d.Name().Text(), "NEU002");
    EXPECT_EQ(d.Formel().Text(), "3");
    EXPECT_FALSE(d.OK().Enabled()) << "the name is marked taken now";
    EXPECT_EQ(Anzahl("Funktionen", "Name = ?", {"NEU002"}), 0);
    EXPECT_FALSE(db().InTransaction());

    d.Abbrechen().Push();
    EXPECT_FALSE(FunktionenBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));
}

TEST_P(FunktionenBearbeitenTest, ChangeModeKeepsTheNameAndCloses) {
    FunktionenBearbeiten& d = Aendern("ANTEIL");
    EXPECT_EQ(d.Title(), "Change function");
    EXPECT_EQ(d.OK().Caption(), "Change");
    EXPECT_TRUE(d.OK().Enabled());
    EXPECT_TRUE(d.Name().ReadOnly());
    EXPECT_EQ(d.Name().Text(), "ANTEIL");
    EXPECT_FALSE(Rot(d.Name()));
    ASSERT_TRUE(d.NameText().TextColor());
    EXPECT_EQ(d.NameText().TextColor()->red, 200) << "the name's label is red";
    EXPECT_EQ(d.Formel().Text(), "@WOHNFL@ / 100");
    EXPECT_EQ(d.Formel().SelectedText(), "@WOHNFL@ / 100");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));
    d.Formel().SetText("@WOHNFL@ / 50");
    d.TextFeld().SetText("neu");
    d.OK().Push();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Wert("Funktionen", "10", "Formel").AsText(), "@WOHNFL@ / 50");
    EXPECT_EQ(Wert("Funktionen", "10", "TextFeld").AsText(), "neu");
    EXPECT_EQ(Wert("Funktionen", "10", "Name").AsText(), "ANTEIL");
    EXPECT_FALSE(FunktionenBearbeiten::Offen()) << "a change closes the dialog";
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));
}

TEST_P(FunktionenBearbeitenTest, AChangeOfAFunctionDeletedMeanwhileWritesNothingAndStays) {
    FunktionenBearbeiten& d = Aendern("BETRAG");
    d.Formel().SetText("7");
    ASSERT_TRUE(db().Execute("DELETE FROM Funktionen WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, "12"}));
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("deleted"), std::string::npos);
    EXPECT_TRUE(FunktionenBearbeiten::Offen()) << "the dialog stays";
    EXPECT_EQ(d.Formel().Text(), "7");
    EXPECT_EQ(Anzahl("Funktionen", "Name = ?", {"BETRAG"}), 0);
    EXPECT_EQ(aktualisierungen, 0);

    // Change or copy of a name that no longer exists does not open the dialog.
    d.Close();
    FunktionenBearbeiten& neu = FunktionenBearbeiten::Instance();
    std::string meldung = "x";
    EXPECT_FALSE(neu.SetzeAendern("BETRAG", &meldung));
    EXPECT_EQ(meldung, "");
    EXPECT_FALSE(neu.SetzeKopieren("BETRAG"));
    EXPECT_FALSE(FunktionenBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));
    EXPECT_EQ(neu.Title(), "Insert function");
}

TEST_P(FunktionenBearbeitenTest, CopyStartsANewFunctionWithTheFormulaAndText) {
    FunktionenBearbeiten& d = FunktionenBearbeiten::Instance();
    d.Hide();
    ASSERT_TRUE(d.SetzeKopieren("DOPPEL"));
    d.Show();
    EXPECT_EQ(d.Title(), "Insert function");
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.Name().ReadOnly());
    EXPECT_EQ(d.Name().Text(), "");
    EXPECT_EQ(d.Formel().Text(), "@ANTEIL@ * 2");
    EXPECT_EQ(d.TextFeld().Text(), "doppelt");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));
    d.Name().SetText("DREIFA");
    d.OK().Push();
    auto rs = db().Select("SELECT ID, Formel FROM Funktionen WHERE Mandant = ? AND Name = ?",
                          {GlobaleDaten::Mandant, "DREIFA"});
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_NE(rs->StringValue("ID"), "11");
    EXPECT_EQ(rs->StringValue("Formel"), "@ANTEIL@ * 2");
    EXPECT_EQ(Anzahl("Funktionen", "Name = ?", {"DOPPEL"}), 1);
}

TEST_P(FunktionenBearbeitenTest, Keyboard) {
    FunktionenBearbeiten& d = Einfuegen();
    d.Activate();
    d.Name().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.Name()));
    gui::Simulate::PressKey(d, "Return");
    EXPECT_TRUE(WarteAufFokus(d, d.Formel())) << "Return moves on";
    gui::Simulate::PressKey(d, "Return");
    EXPECT_TRUE(WarteAufFokus(d, d.TextFeld()));
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)))
        << "OK is the default in the description";
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Funktionen"), 3) << "OK disabled: nothing saved";
    gui::Simulate::PressKey(d, "Shift+Return");
    EXPECT_TRUE(WarteAufFokus(d, d.Formel())) << "Shift+Return moves back";
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() != &d.OK(); }, std::chrono::seconds(3)));
    d.Name().SetText("NEU001");
    d.TextFeld().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Funktionen"), 4);
    gui::Simulate::PressKey(d, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(FunktionenBearbeiten::Offen()) << "Escape cancels";

    // In change mode the name cannot take the focus.
    FunktionenBearbeiten& a = Aendern("ANTEIL");
    a.Activate();
    a.Name().SetFocus();
    EXPECT_TRUE(WarteAufFokus(a, a.Formel()));
}

TEST_P(FunktionenBearbeitenTest, RefreshRetestsAndKeepsTheTypedValues) {
    FunktionenBearbeiten& d = Einfuegen();
    d.Name().SetText("NEU001");
    d.Formel().SetText("2");
    ASSERT_TRUE(d.OK().Enabled());
    Add("Zahlungen", {{"ID", "91"}, {"Name", "NEU001"}});
    ASSERT_TRUE(db().Commit());
    d.Aktualisiere();
    EXPECT_EQ(d.Name().Text(), "NEU001");
    EXPECT_FALSE(d.NameOK);
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_FALSE(d.TextAenderung);
}

} // namespace

INSTANTIATE_BACKENDS(FunktionenBearbeitenTest);
