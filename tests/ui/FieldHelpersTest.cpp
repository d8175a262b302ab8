#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Clock.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/helpers/DialogHilfsroutinen.h"

#include <gtest/gtest.h>

namespace gui = platform::gui;

namespace {

class FieldHelpersTest : public ::testing::Test {
protected:
    std::unique_ptr<TestPreferences> prefs;
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>("Erster", GlobaleDaten::BuchungsJahr);
        GlobaleDaten::VorEin->SetDatumFormat(0);
        GlobaleDaten::SetzeFarben();
    }
    void TearDown() override {
        prefs.reset();
        platform::Clock::SetFixedNow(std::nullopt);
    }
};

gui::KeyEvent Key(char c, bool control = false, bool shift = false) {
    gui::KeyEvent k;
    k.key = std::string(1, c);
    k.control = control;
    k.shift = shift;
    return k;
}

TEST_F(FieldHelpersTest, InvalidAndFormulaMarks) {
    gui::TextField field;
    DialogHilfsroutinen::SetzeTextFehler(field, false);
    EXPECT_EQ(field.CueText(), "?");
    EXPECT_TRUE(field.Italic());
    EXPECT_EQ(field.TextColor(), (gui::Color{200, 0, 0}));
    DialogHilfsroutinen::SetzeTextFehler(field, true);
    EXPECT_EQ(field.CueText(), "");
    EXPECT_FALSE(field.Italic());
    EXPECT_EQ(field.TextColor(), (gui::Color{0, 0, 0}));
    EXPECT_EQ(field.BackgroundColor(), std::nullopt) << "the marks never touch the background";
    DialogHilfsroutinen::SetzeTextFormel(field);
    EXPECT_EQ(field.BackgroundColor(), (gui::Color{255, 246, 162}));
}

TEST_F(FieldHelpersTest, DateKeys) {
    platform::Clock::SetFixedNow(platform::Clock::LocalTime{2025, 3, 14, 10, 0, 0});
    gui::Window window;
    auto& first = window.Add<gui::TextField>("Datum", {10, 10, 100, 20});
    auto& second = window.Add<gui::TextField>("Naechstes", {10, 40, 100, 20});
    window.Show();
    first.SetFocus();
    first.SetText("31.12.2024");
    EXPECT_TRUE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Up, true), first));
    EXPECT_EQ(first.Text(), "01.01.2025");
    EXPECT_TRUE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Down, true), first));
    EXPECT_EQ(first.Text(), "31.12.2024");
    first.SetText("");
    EXPECT_TRUE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Down, true), first));
    EXPECT_EQ(first.Text(), "14.03.2025");
    EXPECT_FALSE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Up), first));
    EXPECT_EQ(first.Text(), "14.03.2025");
    EXPECT_FALSE(DialogHilfsroutinen::AendereDatum(Key(gui::Keys::Return), first)) << "no window, no focus move";
    EXPECT_TRUE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Return), first));
    EXPECT_TRUE(second.HasFocus());
    EXPECT_TRUE(DialogHilfsroutinen::AendereDatum(&window, Key(gui::Keys::Return, false, true), second));
    EXPECT_TRUE(first.HasFocus());
    window.Close();
}

TEST_F(FieldHelpersTest, ListHelpersGuardTheirIndices) {
    gui::Window window;
    auto& list = window.Add<gui::ListBox>("Liste", {10, 10, 200, 100});
    list.SetColumnCount(2);
    std::int64_t row = 0, horizontal = 0;
    DialogHilfsroutinen::ScrollPositionSave(list, row, horizontal);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(horizontal, -1);
    DialogHilfsroutinen::ScrollPositionRestore(list, row, horizontal);
    EXPECT_FALSE(DialogHilfsroutinen::ListSprung("a", list));
    DialogHilfsroutinen::MarkiereListBereich(list, 3, -1, 5); // empty list, no previous click: nothing
    std::int64_t result = 99;
    EXPECT_FALSE(DialogHilfsroutinen::ZeilenVergleich(list, {1, 1}, 0, 0, 1, result));
    EXPECT_EQ(result, 99);

    for (int i = 0; i < 10; ++i)
        list.AddRow({std::to_string(i), i % 2 ? "x" : ""});
    DialogHilfsroutinen::MarkiereListBereich(list, 7, 3, 1);
    for (int i = 3; i <= 7; ++i)
        EXPECT_EQ(list.Cell(i, 1), "x") << i;
    EXPECT_EQ(list.Cell(2, 1), "");
    EXPECT_EQ(list.Cell(8, 1), "");
    DialogHilfsroutinen::MarkiereListBereich(list, 2, 8, 1);
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(list.Cell(i, 1), "") << i;
    // A column past the code array, or a row past the list, is not compared.
    EXPECT_FALSE(DialogHilfsroutinen::ZeilenVergleich(list, {4}, 1, 0, 1, result));
    EXPECT_FALSE(DialogHilfsroutinen::ZeilenVergleich(list, {4}, 0, 0, 10, result));
    EXPECT_TRUE(DialogHilfsroutinen::ZeilenVergleich(list, {4}, 0, 9, 1, result));
    EXPECT_GT(result, 0);
}

TEST_F(FieldHelpersTest, RowComparisonUsesTheProgramsConversions) {
    gui::Window window;
    auto& list = window.Add<gui::ListBox>("Liste", {10, 10, 200, 100});
    list.SetColumnCount(3);
    list.AddRow({"10,00", "01.02.2025", "1.2"});
    list.AddRow({"9,99", "", "1.7"});
    std::int64_t r = 0;
    ASSERT_TRUE(DialogHilfsroutinen::ZeilenVergleich(list, {1, 2, 5}, 0, 0, 1, r));
    EXPECT_GT(r, 0) << "10,00 is more than 9,99 though it sorts first as text";
    ASSERT_TRUE(DialogHilfsroutinen::ZeilenVergleich(list, {1, 2, 5}, 1, 1, 0, r));
    EXPECT_LT(r, 0) << "an empty date sorts before every date";
    ASSERT_TRUE(DialogHilfsroutinen::ZeilenVergleich(list, {1, 2, 5}, 2, 0, 1, r));
    EXPECT_LT(r, 0);
}

TEST_F(FieldHelpersTest, PeriodMonthsFollowTheChangeMonth) {
    GlobaleDaten::VorEin->SetWechselMonat(6);
    std::int64_t von = -1, bis = -1;
    DialogHilfsroutinen::ZeitAuswahl2Text(0, von, bis);
    EXPECT_EQ(von, 6);
    EXPECT_EQ(bis, 5);
    DialogHilfsroutinen::ZeitAuswahl2Text(7, von, bis);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 0);
}

TEST_F(FieldHelpersTest, ColumnCountByMode) {
    GlobaleDaten::VorEin->SetBuchhaltung(true);
    EXPECT_EQ(DialogHilfsroutinen::GetSpaltenAnzahl("1Key;0Tax;2Type;2Account;1Text"), 5);
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    EXPECT_EQ(DialogHilfsroutinen::GetSpaltenAnzahl("1Key;0Tax;2Type;2Account;1Text"), 3);
}

} // namespace
