// The state of the user interface in the settings: geometry keys per user and screen size, window
// values with their fallback, their deletion, column flags and their defaults.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/SettingsDatabase.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

namespace {

using testsupport::SettingsDatabaseTest;

class VoreinstellungenFenster : public SettingsDatabaseTest {
protected:
    void SetUp() override {
        SettingsDatabaseTest::SetUp();
        Screen(std::pair{800, 600});
    }
    void TearDown() override {
        Voreinstellungen::SetScreenSizeSource({});
        SettingsDatabaseTest::TearDown();
    }
    void Screen(std::optional<std::pair<int, int>> size) {
        Voreinstellungen::SetScreenSizeSource([size] { return size; });
    }
    std::vector<std::int64_t> Geometry(Voreinstellungen& v, const std::string& fenster, bool* found = nullptr) {
        std::int64_t l = -1, t = -1, w = -1, h = -1;
        const bool ok = v.GetFensterInfo(fenster, l, t, w, h);
        if (found)
            *found = ok;
        return {l, t, w, h};
    }
};

TEST_P(VoreinstellungenFenster, GeometryIsStoredPlainAndPerScreenSize) {
    EXPECT_TRUE(prefs().SetFensterInfo("Journal", 10, -20, 640, 480));
    EXPECT_EQ(Rows("Muster", "Win6Journal-800-600"), std::vector<std::string>{"10,-20,640,480"});
    EXPECT_EQ(Rows("Muster", "Win6Journal"), std::vector<std::string>{"10,-20,640,480"});
    EXPECT_EQ(Geometry(Fresh(), "Journal"), (std::vector<std::int64_t>{10, -20, 640, 480}));
    // Another screen size finds the geometry of the last close anywhere.
    Screen(std::pair{1920, 1080});
    EXPECT_TRUE(prefs().SetFensterInfo("Journal", 1, 2, 3, 4));
    Screen(std::pair{800, 600});
    EXPECT_EQ(Geometry(Fresh(), "Journal"), (std::vector<std::int64_t>{10, -20, 640, 480}));
    Screen(std::pair{1024, 768});
    EXPECT_EQ(Geometry(Fresh(), "Journal"), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_P(VoreinstellungenFenster, WithoutAScreenBothKeysAreTheSame) {
    Screen(std::nullopt);
    EXPECT_TRUE(prefs().SetFensterInfo("Buchen", 5, 6, 7, 8));
    EXPECT_EQ(Rows("Muster", "Win6Buchen"), std::vector<std::string>{"5,6,7,8"});
    EXPECT_EQ(Geometry(Fresh(), "Buchen"), (std::vector<std::int64_t>{5, 6, 7, 8}));
}

TEST_P(VoreinstellungenFenster, TheSuffixIsTheMainScreensUsableSize) {
    RequireDisplay();
    Voreinstellungen::SetScreenSizeSource({});
    ASSERT_GT(platform::gui::Screen::Count(), 0);
    const auto bereich = platform::gui::Screen::AvailableBounds(0);
    EXPECT_TRUE(prefs().SetFensterInfo("Journal", 1, 2, 3, 4));
    EXPECT_EQ(Rows("Muster", "Win6Journal-" + std::to_string(bereich.width) + "-" + std::to_string(bereich.height)),
              std::vector<std::string>{"1,2,3,4"});
}

TEST_P(VoreinstellungenFenster, AUserFindsTheGenericGeometryUntilTheirOwn) {
    EXPECT_TRUE(prefs().SetFensterInfo("Journal", 10, 20, 30, 40));
    prefs().SetBenutzerName("anna");
    EXPECT_EQ(Geometry(prefs(), "Journal"), (std::vector<std::int64_t>{10, 20, 30, 40}));
    EXPECT_TRUE(prefs().SetFensterInfo("Journal", 11, 21, 31, 41));
    EXPECT_EQ(Rows("Muster", "Win6Journal-anna-800-600"), std::vector<std::string>{"11,21,31,41"});
    EXPECT_EQ(Rows("Muster", "Win6Journal-anna"), std::vector<std::string>{"11,21,31,41"});
    EXPECT_EQ(Geometry(prefs(), "Journal"), (std::vector<std::int64_t>{11, 21, 31, 41}));
    prefs().SetBenutzerName("");
    EXPECT_EQ(Geometry(prefs(), "Journal"), (std::vector<std::int64_t>{10, 20, 30, 40}));
}

TEST_P(VoreinstellungenFenster, MalformedOrMissingGeometry) {
    bool found = true;
    EXPECT_EQ(Geometry(prefs(), "Nie", &found), (std::vector<std::int64_t>{-1, -1, -1, -1}));
    EXPECT_FALSE(found);
    Put("Muster", "Win6Kurz", 1, "10,20");
    EXPECT_EQ(Geometry(Fresh(), "Kurz", &found), (std::vector<std::int64_t>{10, 20, 0, 0}));
    EXPECT_TRUE(found);
    Put("Muster", "Win6Krumm", 1, "a,5.7,x9,");
    EXPECT_EQ(Geometry(Fresh(), "Krumm"), (std::vector<std::int64_t>{0, 5, 0, 0}));
}

TEST_P(VoreinstellungenFenster, WindowValuesPerUserWithTheGenericAsFallback) {
    std::string wert = "alt";
    EXPECT_FALSE(prefs().GetFensterWert("Journal", 3, wert));
    EXPECT_EQ(wert, "");
    EXPECT_TRUE(prefs().SetFensterWert("Journal", 3, "allgemein")); // a literal stays text
    EXPECT_EQ(Rows("Muster", "WertJournal", 3), std::vector<std::string>{"allgemein"});
    prefs().SetBenutzerName("anna");
    EXPECT_TRUE(prefs().GetFensterWert("Journal", 3, wert));
    EXPECT_EQ(wert, "allgemein");
    EXPECT_TRUE(prefs().SetFensterWert("Journal", 3, true));
    EXPECT_EQ(Rows("Muster", "WertJournal-anna", 3), std::vector<std::string>{"1"});
    EXPECT_EQ(Rows("Muster", "WertJournal", 3), std::vector<std::string>{"allgemein"});
    EXPECT_TRUE(prefs().GetFensterWert("Journal", 3, wert));
    EXPECT_EQ(wert, "1");
}

TEST_P(VoreinstellungenFenster, DeletedWindowValuesAreGoneForUserAndGeneric) {
    EXPECT_TRUE(prefs().SetFensterWert("KontenUebersicht", 10, std::string("4000")));
    prefs().SetBenutzerName("anna");
    EXPECT_TRUE(prefs().SetFensterWert("KontenUebersicht", 10, std::string("4100")));
    std::string wert;
    ASSERT_TRUE(prefs().GetFensterWert("KontenUebersicht", 10, wert));
    prefs().DeleteFensterWert("KontenUebersicht", 10);
    EXPECT_FALSE(prefs().GetFensterWert("KontenUebersicht", 10, wert));
    // The deletion is not committed by itself.
    EXPECT_TRUE(db().InTransaction());
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(Rows("Muster", "WertKontenUebersicht", 10).empty());
    EXPECT_TRUE(Rows("Muster", "WertKontenUebersicht-anna", 10).empty());
    EXPECT_FALSE(Fresh().GetFensterWert("KontenUebersicht", 10, wert));
}

TEST_P(VoreinstellungenFenster, ColumnFlags) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"101", {true, false, true, true, true}},          {"", {true, true, true, true, true}},
        {"00000000", {false, false, false, false, false}}, {std::nullopt, {true, true, true, true, true}},
        {"1x0", {true, true, false, true, true}},
    };
    for (const auto& c : cases) {
        std::optional<std::string> row = c.stored;
        if (row && row->empty())
            row = "_Leer_";
        Put("Muster", "JournalSpalten", 1, row);
        std::vector<bool> shown(5, false);
        Fresh().GetSpaltenAktiv("Journal", shown);
        EXPECT_EQ(shown, c.shown) << c.stored.value_or("(none)");
    }
}

TEST_P(VoreinstellungenFenster, PersonalAccountListDefault) {
    for (const bool buchhaltung : {true, false}) {
        Fresh().SetBuchhaltung(buchhaltung);
        const std::string flags = prefs().GetSpaltenAktiv("PersKtoListe");
        ASSERT_EQ(flags.size(), 28u);
        EXPECT_EQ(flags.substr(0, 12), "111111111111");
        EXPECT_EQ(flags.substr(12), buchhaltung ? "0000000000000000" : "0000022220222222");
    }
    EXPECT_EQ(prefs().GetSpaltenAktivSonder("Journal"), "");
    EXPECT_TRUE(prefs().SetSpaltenAktiv("PersKtoListe", "10"));
    EXPECT_EQ(Fresh().GetSpaltenAktiv("PersKtoListe"), "10");
}

TEST_P(VoreinstellungenFenster, RadioButtonsTakeTheStoredFlagOrTheirDefault) {
    RequireDisplay();
    platform::gui::Window fenster;
    auto& einzeln = fenster.Add<platform::gui::RadioButton>("Einzeln", {10, 10, 100, 20});
    einzeln.SetGroup("Einzeln");
    auto& erster = fenster.Add<platform::gui::RadioButton>("Erster", {10, 40, 100, 20});
    auto& zweiter = fenster.Add<platform::gui::RadioButton>("Zweiter", {10, 62, 100, 20});

    struct EinzelnCase {
        std::optional<std::string> stored;
        bool vorgabe, selected;
    };
    for (const EinzelnCase& c :
         {EinzelnCase{std::nullopt, true, true}, EinzelnCase{std::nullopt, false, false}, EinzelnCase{"1", false, true},
          EinzelnCase{"0", true, false}, EinzelnCase{"", true, false}, EinzelnCase{"true", true, false}}) {
        std::optional<std::string> row = c.stored;
        if (row && row->empty())
            row = "_Leer_";
        Put("Muster", "WertImport", 4, row);
        einzeln.SetValue(!c.selected);
        Fresh().GetFensterWert("Import", 4, einzeln, c.vorgabe);
        EXPECT_EQ(einzeln.Value(), c.selected) << c.stored.value_or("(none)") << " default " << c.vorgabe;
    }

    struct PaarCase {
        std::optional<std::string> stored;
        bool ersterAn, zweiterAn;
    };
    for (const PaarCase& c : {PaarCase{std::nullopt, true, false}, PaarCase{"1", true, false},
                              PaarCase{"0", false, true}, PaarCase{"", false, false}, PaarCase{"2", false, false}}) {
        std::optional<std::string> row = c.stored;
        if (row && row->empty())
            row = "_Leer_";
        Put("Muster", "WertImport", 5, row);
        // Start from the opposite selection, so every case has to move the buttons.
        (c.ersterAn ? zweiter : erster).SetValue(true);
        Fresh().GetFensterWert("Import", 5, erster, zweiter);
        EXPECT_EQ(erster.Value(), c.ersterAn) << c.stored.value_or("(none)");
        EXPECT_EQ(zweiter.Value(), c.zweiterAn) << c.stored.value_or("(none)");
    }

    // The user's own value comes before the one stored without user; the buttons' state is written back
    // through the flag form.
    Put("Muster", "WertImport", 5, "1");
    Fresh().SetBenutzerName("anna");
    EXPECT_TRUE(prefs().SetFensterWert("Import", 5, false));
    prefs().GetFensterWert("Import", 5, erster, zweiter);
    EXPECT_FALSE(erster.Value());
    EXPECT_TRUE(zweiter.Value());
    EXPECT_EQ(Rows("Muster", "WertImport-anna", 5), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("Muster", "WertImport", 5), std::vector<std::string>{"1"});
}

INSTANTIATE_BACKENDS(VoreinstellungenFenster);

} // namespace

// --- The control forms of the window values, under the virtual display --------------------------------

namespace {

class FensterWertControls : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
};

TEST_F(FensterWertControls, ControlsTakeTheStoredValueOrTheirDefault) {
    TestPreferences prefs;
    platform::gui::Window fenster;
    auto& feld = fenster.Add<platform::gui::TextField>("Feld", {10, 10, 100, 22});
    auto& menue = fenster.Add<platform::gui::PopupMenu>("Menue", {10, 40, 100, 22});
    for (const char* zeile : {"a", "b", "c"})
        menue.AddRow(zeile);
    auto& box = fenster.Add<platform::gui::CheckBox>("Box", {10, 70, 100, 22});

    feld.SetText("bleibt");
    prefs->GetFensterWert("Test", 1, feld);
    EXPECT_EQ(feld.Text(), "bleibt") << "nothing stored: the field keeps its text";
    prefs->SetFensterWert("Test", 1, std::string("gespeichert"));
    prefs->GetFensterWert("Test", 1, feld);
    EXPECT_EQ(feld.Text(), "gespeichert");

    struct MenuCase {
        std::optional<std::string> stored;
        int index;
    };
    std::int64_t n = 10;
    for (const MenuCase& c : {MenuCase{std::nullopt, 1}, MenuCase{"2", 2}, MenuCase{"abc", 0}}) {
        if (c.stored)
            prefs->SetFensterWert("Test", n, *c.stored);
        prefs->GetFensterWert("Test", n++, menue, 1);
        EXPECT_EQ(menue.ListIndex(), c.index) << c.stored.value_or("(none)");
    }

    struct BoxCase {
        std::optional<std::string> stored;
        bool vorgabe, value;
    };
    for (const BoxCase& c : {BoxCase{std::nullopt, true, true}, BoxCase{"1", false, true}, BoxCase{"0", true, false},
                             BoxCase{"", true, false}}) {
        if (c.stored)
            prefs->SetFensterWert("Test", n, *c.stored);
        prefs->GetFensterWert("Test", n++, box, c.vorgabe);
        EXPECT_EQ(box.Value(), c.value) << c.stored.value_or("(none)");
    }
}

TEST_F(FensterWertControls, ColumnWidthsAsLaidOut) {
    TestPreferences prefs;
    platform::gui::Window fenster(platform::gui::Window::Kind::Document, 500, 300);
    auto& liste = fenster.Add<platform::gui::ListBox>("Liste", {10, 10, 420, 200});
    liste.SetColumnCount(3);
    liste.SetColumnWidths("120,80,*");
    fenster.Show();
    platform::gui::Simulate::Settle();
    // The widths as laid out: the last column takes the rest of the list.
    const std::string erwartet = "120,80," + std::to_string(liste.ColumnWidthActual(2));
    ASSERT_GT(liste.ColumnWidthActual(2), 100);
    EXPECT_TRUE(prefs->SetListenSpalten("Journal", 1, liste));
    std::string wert;
    ASSERT_TRUE(prefs->GetFensterWert("Journal", 1, wert));
    EXPECT_EQ(wert, erwartet);
    fenster.Close();
}

} // namespace
