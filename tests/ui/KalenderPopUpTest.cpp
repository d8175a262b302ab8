// The calendar pop-up under the virtual display: grid, placement, keys, the no-date year and the edge
// years.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "platform/Clock.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/TestEnv.h"
#include "ui/KalenderPopUp.h"

using namespace platform::gui;

namespace {

class KalenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        GlobaleDaten::BuchungsJahr = 2024;
        platform::Clock::SetFixedNow(platform::Clock::LocalTime{2024, 3, 14, 10, 0, 0});
        host = std::make_unique<Window>(Window::Kind::Document, 300, 100);
        field = &host->Add<TextField>("Datum", {10, 10, 100, 22});
    }
    void TearDown() override { platform::Clock::SetFixedNow(std::nullopt); }

    std::vector<int> Shown(const KalenderPopUp& k) {
        std::vector<int> out;
        for (int n = 1; n <= 42; ++n)
            if (k.Tag[static_cast<std::size_t>(n)]->Visible())
                out.push_back(n);
        return out;
    }

    std::unique_ptr<Window> host;
    TextField* field = nullptr;
};

} // namespace

TEST_F(KalenderTest, EmptyFieldOpensOnTodayAndCancelKeepsTheText) {
    KalenderPopUp k;
    field->SetText("");
    k.SetzeDatum(*field, 100, 100);
    EXPECT_EQ(k.Jahr->Text(), "2024");
    EXPECT_EQ(k.GetMonat(), 3);
    EXPECT_EQ(k.GetTag(), 14);
    k.Show();
    Simulate::Settle();
    EXPECT_TRUE(Simulate::PressKey(k, "Escape"));
    Simulate::Settle();
    EXPECT_FALSE(k.IsOpen());
    k.LeseDatum(*field);
    EXPECT_EQ(field->Text(), "");

    KalenderPopUp invalid;
    field->SetText("31.02.2023");
    invalid.SetzeDatum(*field, 100, 100);
    EXPECT_EQ(invalid.Jahr->Text(), "2024") << "an invalid date opens on today";
    invalid.Cancel_Action();
    invalid.LeseDatum(*field);
    EXPECT_EQ(field->Text(), "31.02.2023");
}

TEST_F(KalenderTest, MonthGridMondayFirst) {
    KalenderPopUp k;
    field->SetText("15.01.2024"); // 1 January 2024 is a Monday
    k.SetzeDatum(*field, 100, 100);
    auto shown = Shown(k);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown.back(), 31);
    EXPECT_EQ(k.Tag[1]->Caption(), "1");
    EXPECT_TRUE(k.Tag[15]->Value());
    EXPECT_EQ(k.GetTagIndex(), 15);

    field->SetText("01.09.2024"); // a Sunday
    KalenderPopUp s;
    s.SetzeDatum(*field, 100, 100);
    shown = Shown(s);
    EXPECT_EQ(shown.front(), 7);
    EXPECT_EQ(shown.size(), 30u);
    EXPECT_EQ(s.Tag[7]->Caption(), "1");
    EXPECT_EQ(s.Wochentag[0]->Text(), "Mo");
    EXPECT_EQ(s.Monat[10]->Caption(), "Oct");
}

TEST_F(KalenderTest, ChosenDayIsCutToShorterMonthsAndLeapYears) {
    KalenderPopUp k;
    field->SetText("31.01.2023");
    k.SetzeDatum(*field, 100, 100);
    k.Monat[2]->Push();
    EXPECT_EQ(k.GetTag(), 28);
    EXPECT_TRUE(k.Monat[2]->Value());
    EXPECT_FALSE(k.Monat[1]->Value());
    k.Monat[3]->Push();
    EXPECT_EQ(k.GetTag(), 28) << "the cut is not undone";
    k.Tag[static_cast<std::size_t>(k.GetTagIndex())]->Push();
    EXPECT_EQ(k.GetTag(), 28) << "clicking the chosen day keeps it chosen";

    KalenderPopUp leap;
    field->SetText("29.02.2024");
    leap.SetzeDatum(*field, 100, 100);
    leap.Rechts->Push();
    EXPECT_EQ(leap.Jahr->Text(), "2025");
    EXPECT_EQ(leap.GetTag(), 28);
    leap.Tag[static_cast<std::size_t>(leap.GetTagIndex() - 26)]->Push();
    leap.OK_Action();
    leap.LeseDatum(*field);
    EXPECT_EQ(field->Text(), "02.02.2025") << "a day button chooses the day; OK writes the date";
}

TEST_F(KalenderTest, ReturnWritesTheDateAndTheNoDateYearEmptiesTheField) {
    KalenderPopUp k;
    field->SetText("10.05.2024");
    k.SetzeDatum(*field, 100, 100);
    k.Show();
    Simulate::Settle();
    EXPECT_TRUE(Simulate::PressKey(k, "Return"));
    Simulate::Settle();
    k.LeseDatum(*field);
    EXPECT_EQ(field->Text(), "10.05.2024");

    KalenderPopUp old;
    field->SetText("01.06.1716");
    old.SetzeDatum(*field, 100, 100);
    old.Links->Push();
    EXPECT_EQ(old.Jahr->Text(), "1715");
    old.OK_Action();
    old.LeseDatum(*field);
    EXPECT_EQ(field->Text(), "") << "1715 and earlier stand for no date";
}

TEST_F(KalenderTest, YearsOutsideOneTo9999AreRefused) {
    KalenderPopUp k;
    field->SetText("31.12.9999");
    k.SetzeDatum(*field, 100, 100);
    k.Rechts->Push();
    EXPECT_EQ(k.Jahr->Text(), "9999");
    EXPECT_EQ(k.GetTag(), 31);
    k.Jahr->SetText("0001");
    k.Links->Push();
    EXPECT_EQ(k.Jahr->Text(), "0001");
    k.Rechts->Push();
    EXPECT_EQ(k.Jahr->Text(), "0002");
    EXPECT_EQ(k.GetMonat(), 12);
}

TEST_F(KalenderTest, PlacedUnderTheButtonAndAboveNearTheScreensBottom) {
    const auto screens = Screens();
    ASSERT_FALSE(screens.empty());
    KalenderPopUp k;
    k.SetzeDatum(*field, 100, 120);
    EXPECT_EQ(k.Left(), 100);
    EXPECT_EQ(k.Top(), 120);
    if (screens.size() == 1) {
        KalenderPopUp low;
        const int x = screens[0].bounds.width - 50, y = screens[0].bounds.height - 30;
        low.SetzeDatum(*field, x, y);
        EXPECT_EQ(low.Left(), x - 171);
        EXPECT_EQ(low.Top(), y - 239);
    }
}
