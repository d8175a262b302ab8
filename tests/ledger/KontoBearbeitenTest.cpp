// The account dialog under the virtual display on both backends: the fresh form, the checks as the user
// types (kind letters, ASCII-digit numbers, proposals judged by exact lookups), the enabling rules, the
// keyboard, what each mode stores, and a save refused inside its transaction keeping the form.

#include <gtest/gtest.h>

#include <algorithm>

#include "FensterBasis.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"

namespace {

namespace gui = platform::gui;

class KontoBearbeitenTest : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Steuer("S1", "U19", 1900, 2, 3806, "Umsatzsteuer");
        Steuer("S2", "V7", 700, 1, 1576, "Vorsteuer");
        KostStelle("C1", 5, "Garten");
        KostStelle("C2", 17, "Dach");
        Konto("K1", 420, 1, 1, "Kasse", "", 1000000000, 777);
        Konto("K2", 4200, 1, 2, "Reparatur", "V7", 5, 0, true);
        Konto("K3", 3806, 2, 1, "USt");
        ASSERT_TRUE(db().Commit());
    }
    KontoBearbeiten& Einfuegen() {
        KontoBearbeiten& d = KontoBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    static bool Rot(gui::TextField& f) { return f.Italic() && f.TextColor() && f.TextColor()->red == 200; }
    // The text field's focus event, which makes OK the default button, arrives after the focus itself.
    bool StandardOK(KontoBearbeiten& d) {
        return gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3));
    }
    bool WarteAufFokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }
};

TEST_P(KontoBearbeitenTest, AFreshInsertForm) {
    KontoBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert Account");
    EXPECT_EQ(d.KtoArt().Text(), "D");
    EXPECT_EQ(d.AusWertArt().Text(), "A");
    EXPECT_EQ(d.KtoArtPop().MenuValue(), 0);
    EXPECT_EQ(d.AusWertArtPop().MenuValue(), 0);
    EXPECT_FALSE(d.SteuerSchl().Enabled());
    EXPECT_FALSE(d.KostStell().Enabled());
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_TRUE(Rot(d.KtoNr()));
    EXPECT_EQ(d.KtoNr().CueText(), "?");
    EXPECT_FALSE(Rot(d.KtoArt()));
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_LT(d.OK().Left(), d.Abbrechen().Left()) << "OK stands left of Cancel";
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KontoEinfuegen"));
    // With three cost-centre digits the field is 38 pixels wide and its neighbours moved by 5.
    EXPECT_EQ(d.KostStell().Width(), 38);
    EXPECT_EQ(d.KostStellPop().Left(), 159 + 5);
    EXPECT_EQ(d.KostStellAus().Left(), 187 + 5);
    EXPECT_EQ(d.KostStellAus().Width(), 261 - 5);
}

TEST_P(KontoBearbeitenTest, NumberCheckTakesFourAsciiDigitsOfAFreeNumber) {
    KontoBearbeiten& d = Einfuegen();
    const struct {
        const char* text;
        bool ok;
    } faelle[] = {{"4711", true},  {"0420", false}, {"420", false}, {"04200", false}, {"1-23", false},
                  {"12a4", false}, {"-420", false}, {"0001", true}, {"", false}};
    for (const auto& f : faelle) {
        d.KtoNr().SetText(f.text);
        EXPECT_EQ(d.KtoNrOK, f.ok) << f.text;
        EXPECT_EQ(d.OK().Enabled(), f.ok) << f.text;
        EXPECT_EQ(Rot(d.KtoNr()), !f.ok) << f.text;
    }
    UseClient(testsupport::kClientEmpty);
    d.KtoNr().SetText("0001");
    d.KtoNr().SetText("0420");
    EXPECT_TRUE(d.KtoNrOK) << "the same number under another client";
}

TEST_P(KontoBearbeitenTest, KindLettersAndTheEnablingRules) {
    KontoBearbeiten& d = Einfuegen();
    d.KtoArt().SetText("c");
    EXPECT_EQ(d.KtoArt().Text(), "C");
    EXPECT_EQ(d.KtoArtPop().MenuValue(), 1);
    d.KtoArt().SetText("x");
    EXPECT_EQ(d.KtoArt().Text(), "");
    EXPECT_FALSE(d.KtoArtOK);
    EXPECT_FALSE(d.OK().Enabled());
    // A press on the button puts back the letter of the last valid choice.
    d.KtoArtPop().OnMouseDown(0, 0, false);
    EXPECT_EQ(d.KtoArt().Text(), "C");
    EXPECT_TRUE(d.KtoArtOK);

    d.AusWertArt().SetText("e");
    EXPECT_EQ(d.AusWertArt().Text(), "E");
    EXPECT_TRUE(d.SteuerSchl().Enabled());
    EXPECT_TRUE(d.KostStell().Enabled());
    d.SteuerSchl().SetText("U19");
    d.KostStell().SetText("005");
    EXPECT_EQ(d.SteuerSchlAus().Text(), "Umsatzsteuer");
    EXPECT_EQ(d.KostStellAus().Text(), "Garten");
    // Tax-key entry switched off: the row is disabled but keeps its key; the cost-centre row is emptied
    // whenever it is disabled.
    GlobaleDaten::VorEin->SetSteuerEingabe(false);
    GlobaleDaten::VorEin->SetKostStellEingabe(false);
    d.DimEingaben();
    EXPECT_FALSE(d.SteuerSchl().Enabled());
    EXPECT_EQ(d.SteuerSchl().Text(), "U19");
    EXPECT_FALSE(d.KostStell().Enabled());
    EXPECT_EQ(d.KostStell().Text(), "");
    GlobaleDaten::VorEin->SetSteuerEingabe(true);
    GlobaleDaten::VorEin->SetKostStellEingabe(true);
    d.DimEingaben();
    d.AusWertArt().SetText("A");
    EXPECT_EQ(d.SteuerSchl().Text(), "");
    EXPECT_EQ(d.SteuerSchlAus().Text(), "");
    EXPECT_FALSE(d.SteuerSchl().Enabled());
}

TEST_P(KontoBearbeitenTest, ProposalsAreJudgedByExactLookups) {
    KontoBearbeiten& d = Einfuegen();
    d.AusWertArt().SetText("E");
    const struct {
        const char* steuer;
        bool ok;
        const char* aus;
    } steuern[] = {{"U19", true, "Umsatzsteuer"},
                   {"u19", true, "Umsatzsteuer"},
                   {"U1", false, " "},
                   {"X99", false, " "},
                   {"", true, ""}};
    for (const auto& f : steuern) {
        d.SteuerSchl().SetText(f.steuer);
        EXPECT_EQ(d.SteuerSchlOk, f.ok) << f.steuer;
        if (*f.steuer) {
            EXPECT_EQ(d.SteuerSchlAus().Text(), f.aus) << f.steuer;
        }
    }
    // A menu built with another filter does not make an existing key invalid.
    PopMenues::ErstelleBevelSteuerSchluessel(d.SteuerSchlPop(), "Vor");
    d.SteuerSchl().SetText("U19");
    EXPECT_TRUE(d.SteuerSchlOk);
    const struct {
        const char* kst;
        bool ok;
    } kosten[] = {{"005", true}, {"5", false}, {"017", true}, {"006", false}, {"", true}};
    for (const auto& f : kosten) {
        d.KostStell().SetText(f.kst);
        EXPECT_EQ(d.KostStellOK, f.ok) << f.kst;
    }
    d.KostStellPop().ChooseRow(1);
    EXPECT_EQ(d.KostStell().Text(), "017");
    EXPECT_EQ(d.KostStellAus().Text(), "Dach");
}

TEST_P(KontoBearbeitenTest, InsertStoresAndStaysOpenForTheNext) {
    KontoBearbeiten& d = Einfuegen();
    d.KtoNr().SetText("4711");
    d.KtoArt().SetText("C");
    d.AusWertArt().SetText("E");
    d.Automatik().SetValue(true);
    d.SteuerSchl().SetText("V7");
    d.KostStell().SetText("017");
    d.TextFeld().SetText("Heizung");
    ASSERT_TRUE(d.OK().Enabled());
    d.OK().Push();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    auto rs = DBInterface::DBSelKontenKonto(4711);
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("KontenArt"), 2);
    EXPECT_EQ(rs->Int64Value("AuswerteArt"), 2);
    EXPECT_TRUE(rs->BooleanValue("Automatik"));
    EXPECT_EQ(rs->StringValue("Steuervorschlag"), "V7");
    EXPECT_EQ(rs->Int64Value("KstStVorschlag"), 17);
    EXPECT_EQ(rs->StringValue("Textfeld"), "Heizung");
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    EXPECT_EQ(d.KtoNr().Text(), "");
    EXPECT_EQ(d.SteuerSchl().Text(), "");
    EXPECT_EQ(d.KostStell().Text(), "");
    EXPECT_EQ(d.TextFeld().Text(), "");
    EXPECT_EQ(d.KtoArt().Text(), "C") << "the kinds and the automatic flag stay";
    EXPECT_EQ(d.AusWertArt().Text(), "E");
    EXPECT_TRUE(d.Automatik().Value());
    EXPECT_FALSE(d.OK().Enabled());
}

TEST_P(KontoBearbeitenTest, ANumberTakenMeanwhileKeepsTheForm) {
    KontoBearbeiten& d = Einfuegen();
    d.KtoNr().SetText("4711");
    d.TextFeld().SetText("Meins");
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other->Execute("INSERT INTO Konten (ID, Mandant, Konto, Textfeld) VALUES ('X', ?, 4711, 'Fremd')",
                               {testsupport::kClientA}));
    ASSERT_TRUE(other->Commit());
    d.OK_Action();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("4711"), std::string::npos);
    EXPECT_EQ(d.TextFeld().Text(), "Meins");
    EXPECT_EQ(d.KtoNr().Text(), "4711");
    EXPECT_FALSE(d.OK().Enabled()) << "the number is marked taken";
    EXPECT_EQ(Anzahl("Konten", "Konto = ?", {4711}), 1);
    EXPECT_EQ(aktualisierungen, 0);
}

TEST_P(KontoBearbeitenTest, ChangeLocksTheKindOfAnAccountInUse) {
    KontoBearbeiten& d = KontoBearbeiten::Instance();
    d.Hide();
    d.SetzeAendern(3806); // the tax account of U19
    d.Show();
    EXPECT_EQ(d.Title(), "Change Account");
    EXPECT_EQ(d.OK().Caption(), "Change");
    EXPECT_EQ(d.KtoNr().Text(), "3806");
    EXPECT_TRUE(d.KtoNr().ReadOnly());
    EXPECT_FALSE(d.KtoArt().Enabled());
    EXPECT_FALSE(d.KtoArtPop().Enabled());
    EXPECT_TRUE(d.AusWertArt().Enabled());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KontoAendern"));
    d.TextFeld().SetText("Umsatzsteuer 19");
    d.OK().Push();
    EXPECT_EQ(Wert("Konten", "K3", "Textfeld").AsText(), "Umsatzsteuer 19");
    EXPECT_EQ(Wert("Konten", "K3", "KontenArt").AsInt64(), 2);
    EXPECT_FALSE(d.IsOpen() && d.Visible()) << "a change closes the dialog";
    EXPECT_FALSE(KontoBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KontoAendern"));

    // An account used only by an allocation key keeps its kind editable here.
    Add("VerteilSchluessel", {{"ID", "V1"}, {"BruttoKonto", 420}});
    ASSERT_TRUE(db().Commit());
    KontoBearbeiten& e = KontoBearbeiten::Instance();
    e.SetzeAendern(420);
    e.Show();
    EXPECT_TRUE(e.KtoArt().Enabled());
    EXPECT_EQ(e.StartWert, 777);
    e.OK().Push();
    EXPECT_EQ(Wert("Konten", "K1", "StartWert").AsInt64(), 777);
}

TEST_P(KontoBearbeitenTest, ChangeOfAnAccountDeletedMeanwhile) {
    KontoBearbeiten& d = KontoBearbeiten::Instance();
    d.SetzeAendern(420);
    d.Show();
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other->Execute("DELETE FROM Konten WHERE ID = 'K1'"));
    ASSERT_TRUE(other->Commit());
    d.OK_Action();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("deleted"), std::string::npos);
    EXPECT_TRUE(d.Visible()) << "the form stays";
    EXPECT_EQ(Anzahl("Konten"), 2);
}

TEST_P(KontoBearbeitenTest, CopyTakesAllButNumberAndOpeningValue) {
    KontoBearbeiten& d = KontoBearbeiten::Instance();
    d.SetzeKopieren(4200);
    d.Show();
    EXPECT_EQ(d.KtoNr().Text(), "");
    EXPECT_EQ(d.AusWertArt().Text(), "E");
    EXPECT_EQ(d.SteuerSchl().Text(), "V7");
    EXPECT_EQ(d.KostStell().Text(), "005");
    EXPECT_TRUE(d.Automatik().Value());
    EXPECT_TRUE(d.KtoArt().Enabled()) << "a copy has no bookings: its kind stays open";
    EXPECT_FALSE(d.OK().Enabled());
    d.KtoNr().SetText("4201");
    d.OK().Push();
    auto rs = DBInterface::DBSelKontenKonto(4201);
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_NE(rs->StringValue("ID"), "K2");
    EXPECT_EQ(rs->StringValue("Textfeld"), "Reparatur");
    EXPECT_EQ(rs->Int64Value("StartWert"), 0);
    EXPECT_EQ(rs->StringValue("Steuervorschlag"), "V7");
}

TEST_P(KontoBearbeitenTest, RetargetingLetsGoOfTheEarlierMode) {
    KontoBearbeiten& d = Einfuegen();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KontoEinfuegen"));
    d.Hide();
    d.SetzeAendern(420);
    d.Show();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KontoEinfuegen"));
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KontoAendern"));
    d.Abbrechen().Push();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KontoAendern"));
    EXPECT_FALSE(KontoBearbeiten::Offen());
    // The next opening starts from a fresh form.
    KontoBearbeiten& neu = Einfuegen();
    EXPECT_FALSE(neu.Aendern);
    EXPECT_EQ(neu.Title(), "Insert Account");
    EXPECT_FALSE(neu.KtoNr().ReadOnly());
}

TEST_P(KontoBearbeitenTest, Keyboard) {
    KontoBearbeiten& d = Einfuegen();
    d.Activate();
    d.KtoNr().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.KtoNr()));
    gui::Simulate::PressKey(d, "Return");
    EXPECT_TRUE(WarteAufFokus(d, d.Automatik())) << "Return moves on";
    d.KtoArt().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.KtoArt()));
    gui::Simulate::PressKey(d, "Shift+Return");
    EXPECT_TRUE(WarteAufFokus(d, d.Automatik())) << "Shift+Return moves back";
    // Return in the text field presses OK only when it may.
    d.TextFeld().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    ASSERT_TRUE(StandardOK(d));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Konten"), 3) << "OK disabled: nothing saved";
    d.KtoNr().SetText("4711");
    d.TextFeld().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    ASSERT_TRUE(StandardOK(d));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Konten"), 4);
    d.KtoNr().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.KtoNr()));
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() != &d.OK(); }, std::chrono::seconds(3)))
        << "OK is the default only in the text field";
    gui::Simulate::PressKey(d, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(KontoBearbeiten::Offen()) << "Escape cancels";
}

TEST_P(KontoBearbeitenTest, RefreshKeepsTheTypedValues) {
    KontoBearbeiten& d = Einfuegen();
    d.AusWertArt().SetText("E");
    d.KtoNr().SetText("4711");
    d.SteuerSchl().SetText("U19");
    Add("SteuerSchluessel", {{"ID", "S3"}, {"Schluessel", "U7"}});
    ASSERT_TRUE(db().Commit());
    d.Aktualisiere();
    EXPECT_EQ(d.KtoNr().Text(), "4711");
    EXPECT_EQ(d.SteuerSchl().Text(), "U19");
    EXPECT_EQ(d.SteuerSchlPop().RowCount(), 3);
    EXPECT_TRUE(d.OK().Enabled());
}

} // namespace

namespace {

TEST_P(KontoBearbeitenTest, TabOrderChangeModeFocusAndMenuFilters) {
    KontoBearbeiten& d = Einfuegen();
    std::vector<int> tabs;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{&d.KtoNr(), &d.Automatik(), &d.KtoArt(), &d.AusWertArt(), &d.SteuerSchl(),
                                              &d.KostStell(), &d.TextFeld(), &d.Abbrechen(), &d.OK()})
        tabs.push_back(c->TabIndex());
    EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end()));
    EXPECT_LT(d.KtoArtPop().TabIndex(), 0) << "menu buttons are outside the tab order";

    // Tax-key menu: a filter of one letter lists the keys beginning with it or whose text holds it; a
    // filter that is a key lists all. Cost-centre menu: digits filter by the written number.
    d.AusWertArt().SetText("E");
    d.SteuerSchl().SetText("U");
    d.SteuerSchl().OnLostFocus();
    EXPECT_EQ(d.SteuerSchlPop().RowCount(), 2) << "U19, and V7 whose text holds a u";
    d.SteuerSchl().SetText("V7");
    d.SteuerSchl().OnLostFocus();
    EXPECT_EQ(d.SteuerSchlPop().RowCount(), 2);
    d.SteuerSchl().SetText("X");
    d.SteuerSchl().OnLostFocus();
    EXPECT_EQ(d.SteuerSchlPop().RowCount(), 0);
    d.KostStell().SetText("01");
    d.KostStell().OnLostFocus();
    EXPECT_EQ(d.KostStellPop().RowCount(), 1);
    d.KostStell().SetText("gar");
    d.KostStell().OnLostFocus();
    EXPECT_EQ(d.KostStellPop().RowCount(), 1);
    EXPECT_EQ(d.KostStellPop().RowText(0), "005 Garten");
    d.Close();

    KontoBearbeiten& c = KontoBearbeiten::Instance();
    c.SetzeAendern(4200);
    c.Show();
    c.Activate();
    c.KtoNr().SetFocus();
    EXPECT_TRUE(WarteAufFokus(c, c.Automatik())) << "the number of a changed account cannot be edited";
}

} // namespace

INSTANTIATE_BACKENDS(KontoBearbeitenTest);
