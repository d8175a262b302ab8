#include "ui/dialogs/SpaltenAuswahl.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/dialogs/DialogParts.h"

#include <gtest/gtest.h>

#include <map>

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

const char* const kHeader = "1Key;0Tax;2Type;2Account;1Text";

class SpaltenAuswahlTest : public ::testing::Test {
protected:
    std::unique_ptr<TestPreferences> prefs;
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>("Erster", GlobaleDaten::BuchungsJahr);
        GlobaleDaten::SetzeFarben();
        ui::DialogParts::SetRefreshOpenWindows([this] { ++refreshes; });
    }
    void TearDown() override {
        ui::DialogParts::SetRefreshOpenWindows(nullptr);
        prefs.reset();
    }
    int refreshes = 0;
};

TEST_F(SpaltenAuswahlTest, RowsAndTheirLooks) {
    SpaltenAuswahl chooser;
    chooser.Setze(kHeader, "SteuerSchlListe");
    auto& list = chooser.Hauptliste();
    ASSERT_EQ(list.RowCount(), 5);
    EXPECT_EQ(list.Cell(1, 0), "Tax");
    const gui::Color grey{200, 200, 200};
    for (int row : {0, 2, 3, 4}) {
        EXPECT_EQ(list.CellTextColor(row, 0), grey) << row;
        EXPECT_EQ(list.CellBackground(row, 0), std::nullopt) << row;
    }
    EXPECT_EQ(list.CellBackground(1, 0), ui::DialogParts::HighlightColor());
    chooser.Hauptliste_CellClick(1, 0);
    EXPECT_EQ(list.CellBackground(1, 0), std::nullopt) << "a hidden column is drawn plain";
}

TEST_F(SpaltenAuswahlTest, OkStoresTheChoiceAndRefreshes) {
    struct Case {
        std::vector<int> clicks;
        const char* stored;
        const char* expected;
    } cases[] = {
        {{}, "", "11111"},          {{1}, "", "10111"}, {{1, 1}, "", "11111"},
        {{0, 2}, "00000", "10111"}, // fixed rows stay shown, also where the stored text had "0"
        {{}, "10", "10111"},        // a shorter text shows the rest
        {{}, "1011100", "10111"},   // a longer one is cut to the header
    };
    for (const auto& c : cases) {
        GlobaleDaten::VorEin->SetSpaltenAktiv("SteuerSchlListe", c.stored);
        refreshes = 0;
        SpaltenAuswahl chooser;
        chooser.Setze(kHeader, "SteuerSchlListe");
        ASSERT_TRUE(RunModal(chooser, [&] {
            EXPECT_EQ(chooser.OK().Left(), 50) << "OK moved to the left of Cancel";
            for (int row : c.clicks)
                chooser.Hauptliste_CellClick(row, 0);
            gui::Simulate::PressKey(chooser, "Return");
        }));
        EXPECT_EQ(GlobaleDaten::VorEin->GetSpaltenAktiv("SteuerSchlListe"), c.expected) << c.stored;
        EXPECT_EQ(refreshes, 1);
    }
}

TEST_F(SpaltenAuswahlTest, CancelStoresNothing) {
    GlobaleDaten::VorEin->SetSpaltenAktiv("SteuerSchlListe", "11111");
    SpaltenAuswahl chooser;
    chooser.Setze(kHeader, "SteuerSchlListe");
    ASSERT_TRUE(RunModal(chooser, [&] {
        chooser.Hauptliste_CellClick(1, 0);
        gui::Simulate::PressKey(chooser, "Escape");
    }));
    EXPECT_EQ(GlobaleDaten::VorEin->GetSpaltenAktiv("SteuerSchlListe"), "11111");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(SpaltenAuswahlTest, StripesUnderTheHighlight) {
    const gui::Color stripe{10, 20, 30};
    const gui::Color highlight = ui::DialogParts::HighlightColor();
    GlobaleDaten::VorEin->SetListFarbe({stripe.red, stripe.green, stripe.blue});
    GlobaleDaten::VorEin->SetSpaltenAktiv("X", "1110");
    struct Case {
        bool stripes;
        std::vector<std::vector<gui::Color>> rows; // fills per row, in painting order
    } cases[] = {
        // Tax shown on an even row, Key fixed, Type fixed on an even row, Note hidden.
        {true, {{stripe, highlight}, {}, {stripe}, {}}},
        {false, {{highlight}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        GlobaleDaten::VorEin->SetListHintergrund(c.stripes);
        SpaltenAuswahl chooser;
        chooser.Setze("0Tax;1Key;2Type;0Note", "X");
        auto& list = chooser.Hauptliste();
        std::map<int, std::vector<gui::Color>> filled;
        auto own = list.OnCellBackgroundPaint;
        ASSERT_TRUE(own);
        list.OnCellBackgroundPaint = [&](gui::Graphics& g, int row, int column) {
            const bool painted = own(g, row, column);
            std::vector<gui::Color> colours;
            for (const auto& r : g.FilledRects()) {
                colours.push_back(r.colour);
                EXPECT_EQ(r.width, g.Width()) << "the whole cell";
            }
            filled[row] = colours;
            return painted;
        };
        chooser.Show();
        ASSERT_TRUE(
            gui::Application::DoEventsUntil([&] { return filled.count(3) > 0; }, std::chrono::milliseconds(2000)));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(filled[row], c.rows[static_cast<std::size_t>(row)]) << c.stripes << " row " << row;
        filled.clear();
        chooser.Hauptliste_CellClick(0, 0);
        ASSERT_TRUE(
            gui::Application::DoEventsUntil([&] { return filled.count(0) > 0; }, std::chrono::milliseconds(2000)));
        EXPECT_EQ(filled[0], c.stripes ? std::vector<gui::Color>{stripe} : std::vector<gui::Color>{})
            << "a hidden column keeps only its stripe";
        chooser.Close();
    }
}

TEST_F(SpaltenAuswahlTest, KeysJumpButArrowsDoNothing) {
    std::string header = "0Alpha;0beta;0Bravo;0Tango";
    for (int i = 0; i < 30; ++i)
        header += ";0Z" + std::to_string(i);
    SpaltenAuswahl chooser;
    chooser.Setze(header, "X");
    chooser.Show();
    auto& list = chooser.Hauptliste();
    gui::Simulate::Settle();
    const int selectedBefore = list.ListIndex();
    // The list scrolls once the toolkit has laid it out.
    auto scrolledTo = [&list](int row) {
        return gui::Application::DoEventsUntil([&] { return list.ScrollPosition() == row; },
                                               std::chrono::milliseconds(2000));
    };
    EXPECT_TRUE(chooser.Hauptliste_KeyDown(gui::KeyEvent{"t"}));
    EXPECT_TRUE(scrolledTo(3));
    EXPECT_TRUE(chooser.Hauptliste_KeyDown(gui::KeyEvent{"B"}));
    EXPECT_TRUE(scrolledTo(1)) << "beta comes first, whatever the letter case";
    EXPECT_TRUE(chooser.Hauptliste_KeyDown(gui::KeyEvent{std::string(1, gui::Keys::Up)}));
    EXPECT_TRUE(chooser.Hauptliste_KeyDown(gui::KeyEvent{std::string(1, gui::Keys::Down)}));
    gui::Simulate::Settle();
    EXPECT_EQ(list.ScrollPosition(), 1);
    EXPECT_EQ(list.ListIndex(), selectedBefore) << "the jump does not select";
    EXPECT_FALSE(chooser.Hauptliste_KeyDown(gui::KeyEvent{"q"}));
    chooser.Close();
}

} // namespace
