// The statement editor window under the virtual display on both backends: its 77 controls at their
// places and how they follow the window's size, the keyboard order, masks, limits and texts, the hint
// over the list, OK and Cancel, typing that marks fields and opens OK, the menus, the Cancel lock of
// Book, and new, copied and changed statements saved through OK.

#include <filesystem>

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Snapshot.h"
#include "platform/gui/TextField.h"
#include "statements/AbrechnungBearbeitenFenster.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "ui/KalenderPopUp.h"

namespace storagetest {
namespace {

namespace gui = platform::gui;
using W = AbrechnungBearbeitenFenster;

struct Plan : AbrechnungBuchungsPlan {
    bool Schreiben(const AbrechnungKopf&, std::string&) override { return true; }
};
struct Aktionen : AbrechnungAktionen {
    std::unique_ptr<AbrechnungBuchungsPlan> Buchen(const AbrechnungFormular&, std::string&) override {
        return std::make_unique<Plan>();
    }
};

struct DruckAktionen : AbrechnungAktionen {
    std::vector<std::pair<int, bool>> drucke; // reminder level, PDF
    bool Drucken(const AbrechnungFormular&, int stufe, bool pdf) override {
        drucke.emplace_back(stufe, pdf);
        return true;
    }
};

class StatementWindow : public StorageTest {
protected:
    void SetUp() override {
        RequireDisplay();
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        gui::MessageDialog::SetResponder([this](const gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return gui::MessageDialog::Result::Action;
        });
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        if (W::Exists()) {
            W& w = W::Instance();
            w.Form().AbbrechenAktiv = true;
            if (w.IsOpen())
                w.Close();
        }
        W::Release();
        gui::MessageDialog::SetResponder(nullptr);
        StorageTest::TearDown();
    }
    W& Neu() {
        W& w = W::Instance();
        w.SetzeEinfuegen();
        w.Show();
        return w;
    }
    // Types as the user does: the field's change event runs the window's handler.
    static void Tippe(W& w, const char* feld, const std::string& text) { w.Feld(feld).SetText(text); }
    static bool Markiert(gui::TextField& f) { return f.Italic() && f.TextColor() && f.TextColor()->red == 200; }
    // Property 1, unit 1001 and occupant 10001 over 2024, the list built.
    void Fuelle(W& w) {
        Tippe(w, "VonMonat", "01");
        Tippe(w, "VonJahr", "2024");
        Tippe(w, "BisMonat", "12");
        Tippe(w, "BisJahr", "2024");
        Tippe(w, "Objekt", "001");
        Tippe(w, "Einheit", "1001");
        Tippe(w, "PersKto", "10001");
        w.Knopf("Aktualisieren").Push();
    }

    std::vector<std::string> meldungen;
};

TEST_P(StatementWindow, FormAtItsPlacesAndSizes) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    EXPECT_EQ(w.ControlCount(), 77u);
    EXPECT_EQ(w.Title(), "Insert Invoice");
    EXPECT_EQ(w.Width(), 740);
    EXPECT_EQ(w.Height(), 613);
    EXPECT_EQ(w.MinWidth(), 740);
    EXPECT_EQ(w.MinHeight(), 540);
    EXPECT_TRUE(w.Resizable());
    const struct {
        const char* name;
        gui::Rect r;
    } plaetze[] = {
        {"Nummer", {82, 18, 67, 22}},          {"Erstellt", {227, 18, 90, 22}},     {"AbrechStatus", {663, 18, 30, 22}},
        {"PersKtoAus", {157, 140, 566, 16}},   {"Hauptliste", {20, 358, 700, 102}}, {"Hinweis", {19, 379, 702, 76}},
        {"AdressBox", {20, 170, 700, 173}},    {"OK", {530, 573, 80, 20}},          {"Abbrechen", {630, 573, 90, 20}},
        {"NutzungBisJahr", {575, 50, 36, 18}}, {"InArbeit", {270, 479, 16, 16}},
    };
    for (const auto& p : plaetze)
        EXPECT_EQ(w.ControlByName(p.name)->Bounds(), p.r) << p.name;
    // Masks and limits.
    const struct {
        const char* name;
        int laenge;
        bool ziffern;
    } felder[] = {{"Nummer", 7, true},      {"Erstellt", 10, false},   {"AbrechStatus", 1, false},
                  {"PersKto", 5, false},    {"VerbuchMonat", 2, true}, {"VerbuchJahr", 4, true},
                  {"VonMonat", 2, true},    {"VonJahr", 4, true},      {"BisMonat", 2, true},
                  {"BisJahr", 4, true},     {"Objekt", 3, false},      {"Einheit", 4, false},
                  {"Bemerkung", 250, false}};
    for (const auto& f : felder) {
        EXPECT_EQ(w.Feld(f.name).MaximumLength(), f.laenge) << f.name;
        EXPECT_EQ(w.Feld(f.name).Filter() == gui::TextField::InputFilter::Digits, f.ziffern) << f.name;
    }
    // Texts.
    EXPECT_EQ(w.Knopf("OK").Caption(), "Insert");
    EXPECT_EQ(w.Beschriftung("PersKtoText").Text(), "Acc.:");
    EXPECT_EQ(w.ControlAs<gui::GroupBox>("AdressBox")->Caption(), "Address:");
    EXPECT_EQ(w.Hauptliste().ColumnCount(), 7);
    EXPECT_EQ(w.Hauptliste().Heading(6), "Amount (Percent)");
    EXPECT_EQ(w.Feld("VonMonat").HelpTag(), "Hier geben Sie den Abrechungszeitraum ein.");
    // The hint lies over the list: made after it, transparent, large and dark red.
    std::size_t liste = 0, hinweis = 0;
    for (std::size_t i = 0; i < w.ControlCount(); ++i) {
        if (&w.ControlAt(i) == &w.Hauptliste())
            liste = i;
        if (&w.ControlAt(i) == &w.Hinweis())
            hinweis = i;
    }
    EXPECT_GT(hinweis, liste);
    EXPECT_FALSE(w.Hinweis().BackgroundColor());
    EXPECT_EQ(w.Hinweis().TextSize(), 30);
    EXPECT_EQ(w.Hinweis().TextColor(), (gui::Color{175, 0, 49}));
    // Escape presses Cancel; Return presses OK only from the remark.
    EXPECT_EQ(w.CancelButton(), &w.Knopf("Abbrechen"));
    EXPECT_EQ(w.DefaultButton(), nullptr);
    gui::Simulate::Focus(w.Feld("Bemerkung"));
    EXPECT_EQ(w.DefaultButton(), &w.Knopf("OK"));
    gui::Simulate::Focus(w.Feld("Nummer"));
    EXPECT_EQ(w.DefaultButton(), nullptr);

    // Anchors: the minimum size moves the bottom band up by 73; widening moves the right band.
    ASSERT_TRUE(gui::Simulate::ResizeByUser(w, 740, 540));
    EXPECT_EQ(w.Hauptliste().Height(), 29);
    EXPECT_EQ(w.Knopf("OK").Top(), 500);
    EXPECT_EQ(w.Menue("BemerkungPop").Top(), 458);
    EXPECT_EQ(w.Knopf("Aktualisieren").Top(), 404);
    EXPECT_EQ(w.Hinweis().Top(), 379);
    EXPECT_EQ(w.Hinweis().Height(), 3);
    ASSERT_TRUE(gui::Simulate::ResizeByUser(w, 840, 613));
    EXPECT_EQ(w.Feld("AbrechStatus").Left(), 763);
    EXPECT_EQ(w.Feld("VerbuchMonat").Left(), 553);
    EXPECT_EQ(w.Beschriftung("PersKtoAus").Width(), 666);
    EXPECT_EQ(w.Hauptliste().Width(), 800);
    EXPECT_EQ(w.Feld("Bemerkung").Width(), 690);
    EXPECT_EQ(w.Feld("Nummer").Left(), 82);
    EXPECT_EQ(w.Knopf("DruckButton").Left(), 20);
    EXPECT_EQ(w.ControlByName("AdressBox")->Width(), 800);
    EXPECT_EQ(w.Feld("VonMonat").Left(), 54);
}

TEST_P(StatementWindow, KeyboardOrder) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    std::vector<std::pair<int, std::string>> folge;
    for (std::size_t i = 0; i < w.ControlCount(); ++i) {
        gui::Control& c = w.ControlAt(i);
        if (c.TabStop() && c.AcceptsFocus() &&
            (dynamic_cast<gui::TextField*>(&c) || dynamic_cast<gui::PushButton*>(&c)))
            folge.emplace_back(c.TabIndex(), c.Name());
    }
    std::sort(folge.begin(), folge.end());
    std::vector<std::string> namen;
    for (const auto& [i, n] : folge)
        namen.push_back(n);
    EXPECT_EQ(namen, (std::vector<std::string>{"Nummer", "Erstellt", "VerbuchMonat", "VerbuchJahr", "AbrechStatus",
                                               "VonMonat", "VonJahr", "BisMonat", "BisJahr", "Objekt", "Einheit",
                                               "PersKto", "Aktualisieren", "Bemerkung", "DruckButton", "BuchButton",
                                               "StornoButton", "Abbrechen", "OK"}));
    for (const char* name : {"ErstelltKalender", "PersKtoPop", "Hauptliste", "ZeitAuswahlPop"})
        EXPECT_FALSE(w.ControlByName(name)->TabStop()) << name;
}

TEST_P(StatementWindow, WithoutBookkeeping) {
    W& w = Neu();
    for (const char* name : {"VerbuchMonat", "VerbuchJahr", "VerbuchMonatPop", "BuchButton", "StornoButton"})
        EXPECT_FALSE(w.ControlByName(name)->Visible()) << name;
    EXPECT_EQ(w.Beschriftung("PersKtoText").Text(), "User:");
    w.Feld("VerbuchMonat").SetText("");
    EXPECT_FALSE(Markiert(w.Feld("VerbuchMonat")));
    // Escape presses Cancel: the window closes without a question.
    gui::Simulate::Focus(w.Feld("Nummer"));
    gui::Simulate::PressKey(w, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(W::Offen());
}

TEST_P(StatementWindow, TypingMarksFieldsAndOpensOK) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    // A new statement without unit and account: both marked, OK closed.
    EXPECT_TRUE(Markiert(w.Feld("Einheit")));
    EXPECT_TRUE(Markiert(w.Feld("PersKto")));
    EXPECT_FALSE(w.Knopf("OK").Enabled());
    EXPECT_FALSE(w.InArbeit().Visible());
    Fuelle(w);
    EXPECT_FALSE(Markiert(w.Feld("PersKto")));
    EXPECT_EQ(w.Beschriftung("PersKtoAus").Text(), "Occupant k1");
    EXPECT_EQ(w.Beschriftung("NameAus").Text(), "Occupant k1");
    EXPECT_EQ(w.Hauptliste().RowCount(), 5);
    EXPECT_TRUE(w.Knopf("OK").Enabled()) << ::testing::PrintToString(meldungen);
    EXPECT_FALSE(w.Hinweis().Visible());
    EXPECT_TRUE(w.Beschriftung("BruttoSumme").Visible());
    // With VAT the sums show as net, VAT and gross rows.
    EXPECT_TRUE(w.Beschriftung("NettoSumme").Visible());
    EXPECT_EQ(w.Beschriftung("BruttoSummeText").Text(), "Gross:");
    EXPECT_EQ(w.Beschriftung("BruttoSumme").Top(), 501);
    // Without, one amount row takes the net row's place.
    w.Form().NettoSumme.clear();
    w.Form().MwstSumme.clear();
    w.Ausgeben();
    EXPECT_FALSE(w.Beschriftung("NettoSumme").Visible());
    EXPECT_EQ(w.Beschriftung("BruttoSummeText").Text(), "Amnt.:");
    EXPECT_EQ(w.Beschriftung("BruttoSumme").Top(), 467);
    // A period change shows the hint over the list and closes OK until the list is built again.
    Tippe(w, "BisMonat", "06");
    EXPECT_TRUE(w.Hinweis().Visible());
    EXPECT_TRUE(w.Knopf("Aktualisieren").Enabled());
    EXPECT_FALSE(w.Knopf("OK").Enabled());
    EXPECT_FALSE(w.Beschriftung("BruttoSumme").Visible());
    Tippe(w, "BisMonat", "12");
    EXPECT_TRUE(w.Knopf("OK").Enabled());
    // A bad posting month is marked in bookkeeping mode.
    Tippe(w, "VerbuchMonat", "13");
    EXPECT_TRUE(Markiert(w.Feld("VerbuchMonat")));
    EXPECT_FALSE(w.Knopf("OK").Enabled());
    Tippe(w, "VerbuchMonat", "3");
    w.Menue("VerbuchMonatPop").OnMouseDown(0, 0, false);
    EXPECT_EQ(w.Feld("VerbuchMonat").Text(), "03");
    EXPECT_TRUE(w.Knopf("OK").Enabled());
    // Status typed and chosen from the menu.
    Tippe(w, "AbrechStatus", "p");
    EXPECT_EQ(w.Feld("AbrechStatus").Text(), "P");
    EXPECT_EQ(w.Menue("AbrechStatusPop").MenuValue(), 1);
    EXPECT_TRUE(w.Knopf("BuchButton").Enabled());
    Tippe(w, "AbrechStatus", "E");
    EXPECT_EQ(w.Feld("AbrechStatus").Text(), "");
    EXPECT_TRUE(Markiert(w.Feld("AbrechStatus")));
    w.Menue("AbrechStatusPop").ChooseRow(1);
    EXPECT_EQ(w.Feld("AbrechStatus").Text(), "P");
}

TEST_P(StatementWindow, AReaderSelectsNoRow) {
    W& w = Neu();
    Fuelle(w);
    EXPECT_FALSE(w.Hauptliste().OnCellClick(0, 1));
    (*prefs)->SetBerechtigung(2);
    EXPECT_TRUE(w.Hauptliste().OnCellClick(0, 1));
    gui::KeyEvent runter;
    runter.key = std::string(1, gui::Keys::Down);
    EXPECT_TRUE(w.Hauptliste().OnKeyDown(runter));
    (*prefs)->SetBerechtigung(3);
}

TEST_P(StatementWindow, TheCalendarWritesTheDateAndFillsAnEmptyPostingMonth) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    Tippe(w, "Erstellt", Datum(2024, 3, 15));
    Tippe(w, "VerbuchMonat", "");
    Tippe(w, "VerbuchJahr", "");
    {
        testsupport::ModalQueue dialoge;
        dialoge.Then<KalenderPopUp>([](KalenderPopUp& k) { k.Cancel_Action(); });
        w.Menue("ErstelltKalender").Push();
        gui::Simulate::Settle();
    }
    EXPECT_EQ(w.Feld("Erstellt").Text(), Datum(2024, 3, 15)) << "Cancel leaves the field";
    EXPECT_EQ(w.Feld("VerbuchMonat").Text(), "03") << "an empty posting month comes from the date";
    EXPECT_EQ(w.Feld("VerbuchJahr").Text(), "2024");
    {
        testsupport::ModalQueue dialoge;
        dialoge.Then<KalenderPopUp>([](KalenderPopUp& k) {
            for (auto* tag : k.Tag)
                if (tag && tag->Visible() && tag->Caption() == "20")
                    tag->Push();
            k.OK_Action();
        });
        w.Menue("ErstelltKalender").Push();
        gui::Simulate::Settle();
    }
    EXPECT_EQ(w.Feld("Erstellt").Text(), Datum(2024, 3, 20));
    EXPECT_EQ(w.Form().AllgemeinDatum, Datum(2024, 3, 20));
    EXPECT_FALSE(Markiert(w.Feld("Erstellt")));
}

TEST_P(StatementWindow, RemarkShortcutsAndFixedTexts) {
    Add("FestTexte", {{"ID", "T1"},
                      {"TextName", "BemerkAbrech"},
                      {"Nummer", 1LL},
                      {"Kuerzel", "rb"},
                      {"Inhalt", "Reminder sent by mail"}});
    ASSERT_TRUE(db().Commit());
    W& w = Neu();
    gui::Simulate::Focus(w.Feld("Bemerkung"));
    Tippe(w, "Bemerkung", "rb");
    EXPECT_EQ(w.Feld("Bemerkung").Text(), "Reminder sent by mail");
    EXPECT_EQ(w.Menue("BemerkungPop").RowCount(), 2) << "the text and \"Change menu\"";
    Tippe(w, "Bemerkung", "");
    w.Menue("BemerkungPop").ChooseRow(0);
    EXPECT_EQ(w.Feld("Bemerkung").Text(), "Reminder sent by mail");
    EXPECT_EQ(w.Menue("BemerkungPop").MenuValue(), -1);
}

TEST_P(StatementWindow, PrintAndExportPDF) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    auto aktionen = std::make_shared<DruckAktionen>();
    w.Logik().SetzeAktionen(aktionen);
    Fuelle(w);
    Tippe(w, "Nummer", "0004712");
    Tippe(w, "AbrechStatus", "1");
    ASSERT_TRUE(w.Knopf("DruckButton").Enabled()) << ::testing::PrintToString(meldungen);
    // A reminder status prints its reminder letter; Export PDF the statement letter whatever the status.
    w.Knopf("DruckButton").Push();
    EXPECT_FALSE(w._ExportierenPDF_Action());
    EXPECT_EQ(aktionen->drucke, (std::vector<std::pair<int, bool>>{{1, false}, {0, true}}));
    EXPECT_FALSE(w.Knopf("Abbrechen").Enabled()) << "once printed, only OK leaves";
    w.Knopf("OK").Push();
    EXPECT_TRUE(w.Knopf("Abbrechen").Enabled());
}

TEST_P(StatementWindow, MenusFillTheFields) {
    W& w = Neu();
    w.Menue("ObjektPop").OnMouseDown(0, 0, false);
    ASSERT_EQ(w.Menue("ObjektPop").RowCount(), 1);
    w.Menue("ObjektPop").ChooseRow(0);
    EXPECT_EQ(w.Feld("Objekt").Text(), "001");
    EXPECT_EQ(w.Beschriftung("ObjektAus").Text(), "Property o1");
    w.Menue("EinheitPop").OnMouseDown(0, 0, false);
    ASSERT_EQ(w.Menue("EinheitPop").RowCount(), 2);
    w.Menue("EinheitPop").ChooseRow(0);
    EXPECT_EQ(w.Feld("Einheit").Text(), "1001");
    w.Menue("PersKtoPop").OnMouseDown(0, 0, false);
    ASSERT_GE(w.Menue("PersKtoPop").RowCount(), 2);
    w.Menue("PersKtoPop").ChooseRow(1);
    EXPECT_EQ(w.Feld("PersKto").Text(), "10002");
    EXPECT_FALSE(Markiert(w.Feld("PersKto")));
    // The period choice writes all four fields.
    w.Menue("ZeitAuswahlPop").ChooseRow(3);
    EXPECT_EQ(w.Feld("VonMonat").Text(), "01");
    EXPECT_EQ(w.Feld("BisMonat").Text(), "03");
    EXPECT_EQ(w.Feld("BisJahr").Text(), "2024");
    w.Menue("VonMonatPop").ChooseRow(1);
    EXPECT_EQ(w.Feld("VonMonat").Text(), "02");
}

TEST_P(StatementWindow, BookLocksCancelUntilOKSaves) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    w.Logik().SetzeAktionen(std::make_shared<Aktionen>());
    Fuelle(w);
    Tippe(w, "Nummer", "0004711");
    Tippe(w, "AbrechStatus", "P");
    ASSERT_TRUE(w.Knopf("BuchButton").Enabled());
    const std::string id = w.Form().AbrechnungsID;
    w.Knopf("BuchButton").Push();
    EXPECT_EQ(w.Feld("AbrechStatus").Text(), "E");
    EXPECT_FALSE(w.Knopf("Abbrechen").Enabled());
    EXPECT_TRUE(w.Feld("PersKto").ReadOnly()) << "the booked header is frozen";
    gui::Simulate::Focus(w.Feld("VonMonat"));
    EXPECT_EQ(w.FocusedControl(), &w.Feld("Bemerkung")) << "a frozen field passes the focus on";
    EXPECT_FALSE(w.Close());
    EXPECT_TRUE(w.IsOpen());
    // The locked list takes no moves but the left arrow and type-ahead.
    gui::KeyEvent runter;
    runter.key = std::string(1, gui::Keys::Down);
    EXPECT_TRUE(w.Hauptliste().OnKeyDown(runter));
    gui::KeyEvent links;
    links.key = std::string(1, gui::Keys::Left);
    EXPECT_FALSE(w.Hauptliste().OnKeyDown(links));
    EXPECT_TRUE(w.Event_CancelClose(true));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), StringUtils::ErsetzeText(AbrechnungBearbeiten::ResBeendenGesperrt()));
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
    w.Knopf("OK").Push();
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 1);
    EXPECT_TRUE(w.Knopf("Abbrechen").Enabled());
    EXPECT_EQ(w.Feld("AbrechStatus").Text(), "C") << "ready for the next statement";
    EXPECT_TRUE(w.Close());
}

TEST_P(StatementWindow, NewCopyAndChangeSavedThroughOK) {
    W& w = Neu();
    Fuelle(w);
    Tippe(w, "Nummer", "0002001");
    Tippe(w, "Bemerkung", "New one");
    const std::string neu = w.Form().AbrechnungsID;
    ASSERT_TRUE(w.Knopf("OK").Enabled()) << ::testing::PrintToString(meldungen);
    // Return in another field moves on; in the remark it saves.
    gui::Simulate::Focus(w.Feld("Nummer"));
    gui::Simulate::PressKey(w, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", neu), 0);
    EXPECT_EQ(w.FocusedControl(), &w.Feld("Erstellt"));
    gui::Simulate::Focus(w.Feld("Bemerkung"));
    gui::Simulate::PressKey(w, "Return");
    gui::Simulate::Settle();
    {
        auto k = Zeilen("Abrechnungen", "AbrechnungsID", neu);
        ASSERT_TRUE(k && !k->AtEnd());
        EXPECT_EQ(k->Int64Value("Nummer"), 2001);
        EXPECT_EQ(k->StringValue("Bemerkung"), "New one");
        EXPECT_EQ(k->StringValue("KdName"), "Occupant k1");
        EXPECT_GT(Anzahl("AbrechPositionen", "AbrechnungsID", neu), 0);
    }
    EXPECT_TRUE(w.IsOpen());
    EXPECT_EQ(w.Feld("Nummer").Text(), "0002002") << "the next number of the year";
    EXPECT_EQ(w.Feld("PersKto").Text(), "");
    EXPECT_EQ(w.Feld("Einheit").Text(), "1001");
    ASSERT_TRUE(w.Close());
    W::Release();

    // A copy: the source's values under a new identifier and the next number.
    W& kopie = W::Instance();
    ASSERT_TRUE(kopie.SetzeKopieren(neu, "COPY1"));
    kopie.Show();
    EXPECT_EQ(kopie.Feld("Bemerkung").Text(), "New one");
    EXPECT_EQ(kopie.Feld("PersKto").Text(), "10001");
    Tippe(kopie, "Nummer", "0002005");
    ASSERT_TRUE(kopie.Knopf("OK").Enabled()) << ::testing::PrintToString(meldungen);
    kopie.Knopf("OK").Push();
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", "COPY1"), 1);
    ASSERT_TRUE(kopie.Close());
    W::Release();

    // A change: the stored statement, its number read-only, saved and closed.
    W& aendern = W::Instance();
    ASSERT_TRUE(aendern.SetzeAendern(neu));
    aendern.Show();
    EXPECT_EQ(aendern.Title(), "Change Invoice");
    EXPECT_EQ(aendern.Knopf("OK").Caption(), "Change");
    EXPECT_TRUE(aendern.Feld("Nummer").ReadOnly());
    Tippe(aendern, "Bemerkung", "Changed");
    ASSERT_TRUE(aendern.Knopf("OK").Enabled()) << ::testing::PrintToString(meldungen);
    aendern.Knopf("OK").Push();
    EXPECT_FALSE(aendern.IsOpen());
    EXPECT_FALSE(W::Offen());
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", neu);
    ASSERT_TRUE(k && !k->AtEnd());
    EXPECT_EQ(k->StringValue("Bemerkung"), "Changed");
}

TEST_P(StatementWindow, Screenshot) {
    (*prefs)->SetBuchhaltung(true);
    W& w = Neu();
    Fuelle(w);
    Tippe(w, "BisMonat", "06");
    int breite = 0;
    const auto gezeichnet = [&] {
        const auto bild = gui::Snapshot(w);
        if (!bild)
            return false;
        breite = bild->width;
        for (int x = 0; x < bild->width; x += 3)
            for (int y = 0; y < bild->height; y += 3)
                if (bild->Pixel(x, y)[0] != bild->Pixel(0, 0)[0])
                    return true;
        return false;
    };
    EXPECT_TRUE(gui::Application::DoEventsUntil(gezeichnet, std::chrono::seconds(5)));
    EXPECT_EQ(breite, 740);
    if (const char* aus = std::getenv("LINVEXA_SCREENSHOTS"))
        gui::SaveSnapshotPNG(w, std::filesystem::path(aus) / "abrechnung.png");
}

STORAGE_TEST(StatementWindow);

} // namespace
} // namespace storagetest
