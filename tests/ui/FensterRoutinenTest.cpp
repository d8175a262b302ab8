// Window places and open flags through the preferences, the Window menu hooks, the screen test, list
// columns from the stored settings, the export warning and the month-range check.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/DBFixture.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/WarnMeldung.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using namespace platform::gui;
namespace FR = FensterRoutinen;

namespace {

class FensterRoutinenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>();
        savedStatus = GlobaleDaten::FensterStatusSpeichern;
        FR::SetFensterMenue([this](const std::string& t) { menu.push_back("+" + t); },
                            [this](const std::string& t) { menu.push_back("-" + t); });
        const auto screens = Screens();
        ASSERT_FALSE(screens.empty());
        area = screens[0].available;
    }
    void TearDown() override {
        FR::SetFensterMenue(nullptr, nullptr);
        GlobaleDaten::FensterStatusSpeichern = savedStatus;
        prefs.reset();
        Application::DoEvents();
    }

    Voreinstellungen& P() { return **prefs; }
    std::unique_ptr<TestPreferences> prefs;
    std::vector<std::string> menu;
    Rect area;
    bool savedStatus = false;
};

TEST_F(FensterRoutinenTest, AWindowOpenedTheFirstTimeKeepsItsPlaceAndIsFlaggedAndListed) {
    Window w(Window::Kind::Document, 500, 300);
    w.SetTitle("Journal");
    w.Move(area.left + 40, area.top + 30);
    FR::LadeFensterInfo(w, "Journal");
    EXPECT_EQ(w.Left(), area.left + 40);
    EXPECT_EQ(w.Width(), 500);
    EXPECT_TRUE(P().IstOffen("Journal"));
    EXPECT_EQ(menu, (std::vector<std::string>{"+Journal"}));
}

TEST_F(FensterRoutinenTest, StoredPlacesAndSizes) {
    // On screen: place and size; the size never below the minimum.
    P().SetFensterInfo("Konten", area.left + 10, area.top + 20, 100, 700);
    Window w(Window::Kind::Document, 500, 300);
    w.SetMinimumSize(400, 200);
    FR::LadeFensterInfo(w, "Konten");
    EXPECT_EQ(w.Left(), area.left + 10);
    EXPECT_EQ(w.Top(), area.top + 20);
    EXPECT_EQ(w.Width(), 400);
    EXPECT_EQ(w.Height(), 700);

    // Off every screen (the corner exactly at the far edge): the place is not applied, the size is.
    P().SetFensterInfo("Fern", area.left + area.width, area.top + 5, 640, 480);
    Window far(Window::Kind::Document, 500, 300);
    far.Move(area.left + 50, area.top + 60);
    FR::LadeFensterInfo(far, "Fern");
    EXPECT_EQ(far.Left(), area.left + 50);
    EXPECT_EQ(far.Width(), 640);

    // A dialog takes its place but keeps its designed size.
    P().SetFensterInfo("KontoAendern", area.left + 70, area.top + 80, 900, 900);
    Window dialog(Window::Kind::MovableModal, 300, 200);
    FR::LadeDialogInfo(dialog, "KontoAendern");
    EXPECT_EQ(dialog.Left(), area.left + 70);
    EXPECT_EQ(dialog.Width(), 300);
    EXPECT_EQ(dialog.Height(), 200);
}

TEST_F(FensterRoutinenTest, ClosingByHandClearsTheFlagButNotDuringQuit) {
    Window w(Window::Kind::Document, 500, 300);
    w.SetTitle("Saldenliste");
    FR::LadeFensterInfo(w, "Saldenliste");
    w.Show();
    Application::DoEvents();
    w.Move(area.left + 33, area.top + 44);

    GlobaleDaten::FensterStatusSpeichern = false; // the shell closes the windows at quit
    FR::SpeichereFensterInfo(w, "Saldenliste");
    EXPECT_TRUE(P().IstOffen("Saldenliste"));
    EXPECT_TRUE(w.Visible());
    std::int64_t l = 0, t = 0, wd = 0, h = 0;
    ASSERT_TRUE(P().GetFensterInfo("Saldenliste", l, t, wd, h));
    EXPECT_EQ(wd, 500);
    EXPECT_EQ(h, 300);

    GlobaleDaten::FensterStatusSpeichern = true; // the user closes it during work
    FR::SpeichereFensterInfo(w, "Saldenliste");
    EXPECT_FALSE(P().IstOffen("Saldenliste"));
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(menu, (std::vector<std::string>{"+Saldenliste", "-Saldenliste", "-Saldenliste"}));
}

TEST_F(FensterRoutinenTest, OnlyTheTopLeftCornerDecidesWhetherAPlaceIsOnScreen) {
    const std::vector<Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    std::int64_t big = 5000;
    EXPECT_TRUE(FR::IsInScreen(100, 100, two));
    EXPECT_TRUE(FR::IsInScreen(2000, 500, two)) << "on the second screen";
    EXPECT_FALSE(FR::IsInScreen(3200, 10, two));
    EXPECT_FALSE(FR::IsInScreen(10, 1080, two));
    EXPECT_FALSE(FR::IsInScreen(-1, 10, two));
    std::int64_t left = area.left + 1, top = area.top + 1;
    EXPECT_TRUE(FR::IsInScreen(left, top, big, big)) << "width and height are not used";
}

TEST_F(FensterRoutinenTest, MonthRanges) {
    Window w(Window::Kind::Document, 300, 100);
    auto& von = w.Add<TextField>("Von", {0, 0, 30, 22});
    auto& bis = w.Add<TextField>("Bis", {40, 0, 30, 22});
    auto& vonMenue = w.Add<BevelButton>("VonMenue", {80, 0, 20, 20});
    auto& bisMenue = w.Add<BevelButton>("BisMenue", {110, 0, 20, 20});
    for (auto* m : {&vonMenue, &bisMenue})
        for (int i = 1; i <= 12; ++i)
            m->AddRow(std::to_string(i));
    struct Case {
        std::int64_t wechsel;
        std::string from, to;
        bool ok, fromMarked, toMarked;
    };
    const std::vector<Case> cases = {
        {0, "3", "3", true, false, false}, {0, "5", "4", false, false, true}, {0, "13", "4", false, true, false},
        {0, "", "4", false, true, false},  {6, "7", "6", true, false, false}, {6, "6", "7", false, false, true},
    };
    for (const auto& c : cases) {
        P().SetWechselMonat(c.wechsel);
        von.SetText(c.from);
        bis.SetText(c.to);
        DialogHilfsroutinen::SetzeTextFehler(von, true);
        DialogHilfsroutinen::SetzeTextFehler(bis, true);
        bool busy = true;
        EXPECT_EQ(FR::MonateTesten(von, bis, vonMenue, bisMenue, busy), c.ok) << c.from << "-" << c.to;
        EXPECT_FALSE(busy);
        EXPECT_EQ(von.Italic(), c.fromMarked) << c.from << "-" << c.to;
        EXPECT_EQ(bis.Italic(), c.toMarked) << c.from << "-" << c.to;
        if (c.ok) {
            EXPECT_EQ(vonMenue.MenuValue(), std::stoi(c.from) - 1);
            EXPECT_EQ(bisMenue.MenuValue(), std::stoi(c.to) - 1);
        }
    }
}

// ---- Columns with the client's settings, on both backends ----

class SpaltenTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>(testsupport::kClientA);
        window = std::make_unique<Window>(Window::Kind::Document, 520, 300);
        list = &window->Add<ListBox>("Liste", {10, 10, 500, 280});
    }
    void TearDown() override {
        window.reset();
        prefs.reset();
        DBFixture::TearDown();
    }
    std::vector<std::string> Headings() {
        std::vector<std::string> out;
        for (int c = 0; c < list->ColumnCount(); ++c)
            out.push_back(list->Heading(c));
        return out;
    }

    const std::string header = "1Key;0Tax;2Type;2Account;1Text";
    Voreinstellungen& P() { return **prefs; }
    std::unique_ptr<TestPreferences> prefs;
    std::unique_ptr<Window> window;
    ListBox* list = nullptr;
};

TEST_P(SpaltenTest, ColumnsFollowTheStoredFlagsAndBookkeepingMode) {
    FR::SetzeSpaltenTitel(*list, header, "SteuerSchl");
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Key", "Tax", "Text"})) << "no accounts: no bookkeeping";
    EXPECT_EQ(DialogHilfsroutinen::GetSpaltenKontoNutzer("with", "without"), "without");

    Add("Konten", {{"ID", platform::db::Value(std::string("K1"))}, {"Konto", platform::db::Value(1000LL)}});
    FR::SetzeSpaltenTitel(*list, header, "SteuerSchl");
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Key", "Tax", "Type", "Account", "Text"}));
    EXPECT_EQ(DialogHilfsroutinen::GetSpaltenKontoNutzer("with", "without"), "with");

    P().SetSpaltenAktiv("SteuerSchl", "00000");
    FR::SetzeSpaltenTitel(*list, header, "SteuerSchl");
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Key", "Text"}));

    // Stored widths: an entry of exactly 1 gives equal widths.
    P().SetFensterWert("SteuerSchl", 1, std::string("120,1"));
    FR::SetzeSpaltenWerte("SteuerSchl", 1, *list);
    EXPECT_EQ(list->ColumnWidths(), "241,241");
    P().SetFensterWert("SteuerSchl", 1, std::string("120,10"));
    FR::SetzeSpaltenWerte("SteuerSchl", 1, *list);
    EXPECT_EQ(list->ColumnWidths(), "120,10");
}

TEST_P(SpaltenTest, TheExportWarningShowsWhileColumnsAreHiddenAndUntilSwitchedOff) {
    FR::SetzeSpaltenTitel(*list, header, "SteuerSchl");
    {
        testsupport::ModalQueue answers;
        DialogHilfsroutinen::SpaltenExportWarnung(header, *list);
        Application::DoEventsUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(answers.Forced(), 0) << "every offered column shown: no warning";
    }
    P().SetSpaltenAktiv("SteuerSchl", "10001");
    FR::SetzeSpaltenTitel(*list, header, "SteuerSchl");
    ASSERT_EQ(list->ColumnCount(), 2);
    int shown = 0;
    {
        testsupport::ModalQueue answers;
        answers.Then<WarnMeldung>([&](WarnMeldung& w) {
            ++shown;
            EXPECT_EQ(w.TitelText().Text(), "Some columns are suppressed.");
            w.Anzeigen().SetValue(false);
            w.OK().Push();
        });
        DialogHilfsroutinen::SpaltenExportWarnung(header, *list);
        EXPECT_EQ(answers.Pending(), 0u);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(P().GetWarnMeldung(1));
    DialogHilfsroutinen::SpaltenExportWarnung(header, *list); // switched off: returns at once
}

INSTANTIATE_BACKENDS(SpaltenTest);

} // namespace
