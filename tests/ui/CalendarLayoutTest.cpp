// The calendar pop-up's day grid and placement.

#include <gtest/gtest.h>

#include "ui/CalendarLayout.h"

using CalendarLayout::Grid;

TEST(CalendarLayoutTest, DayGridOfMonths) {
    struct Case {
        int day, month, year;
        Grid grid;
    };
    const Case cases[] = {
        {15, 1, 2024, {1, 31, 15}},  // 1 January 2024 is a Monday: no hidden button before day 1
        {1, 9, 2024, {7, 30, 1}},    // 1 September 2024 is a Sunday: buttons 1 to 6 hidden
        {31, 2, 2023, {3, 28, 28}},  // the chosen day is cut to the month's length
        {29, 2, 2024, {4, 29, 29}},  // leap year
        {31, 12, 2023, {5, 31, 31}}, // 31 days from a Friday
        {1, 1, 1, {1, 31, 1}},       // the proleptic calendar's first year begins on a Monday
        {31, 12, 9999, {3, 31, 31}}, {31, 3, 2030, {5, 31, 31}}, {0, 5, 2024, {3, 31, 1}},
    };
    for (const Case& c : cases) {
        const auto g = CalendarLayout::Layout(c.day, c.month, c.year);
        ASSERT_TRUE(g) << c.year;
        EXPECT_EQ(*g, c.grid) << c.day << "." << c.month << "." << c.year;
        EXPECT_LE(g->firstButton + g->days - 1, CalendarLayout::kDayButtons);
    }
    // A 31-day month beginning on a Sunday uses button 37, the highest ever needed.
    const auto g = CalendarLayout::Layout(1, 12, 2024);
    EXPECT_EQ(g->firstButton + g->days - 1, 37);
}

TEST(CalendarLayoutTest, YearsOutsideTheCalendarAreRefused) {
    for (int year : {0, -1, 10000, 123456})
        EXPECT_FALSE(CalendarLayout::Layout(1, 1, year)) << year;
    EXPECT_FALSE(CalendarLayout::Layout(1, 0, 2024));
    EXPECT_FALSE(CalendarLayout::Layout(1, 13, 2024));
    EXPECT_TRUE(CalendarLayout::YearInRange(1));
    EXPECT_TRUE(CalendarLayout::YearInRange(9999));
    EXPECT_EQ(CalendarLayout::DaysInMonth(2, 1900), 28);
    EXPECT_EQ(CalendarLayout::DaysInMonth(2, 2000), 29);
    EXPECT_EQ(CalendarLayout::DaysInMonth(13, 2000), 0);
}

TEST(CalendarLayoutTest, PlacementUnderTheButtonAndAboveNearTheScreenEdge) {
    struct Case {
        int x, y, screens;
        CalendarLayout::Point at;
    };
    const Case cases[] = {
        {100, 100, 1, {100, 100}},
        {1500, 1100, 1, {1500 - 171, 1100 - 239}},     // near the bottom right: above and to the left
        {100, 1200 - 239, 1, {100, 1200 - 239 - 239}}, // touching the bottom counts as overflow
        {100, 1200 - 240, 1, {100, 1200 - 240}},
        {1600 - 171, 10, 1, {1600 - 171 - 171, 10}},
        {1500, 1100, 2, {1500, 1100}}, // with two screens no test
        {1500, 1100, 0, {1500, 1100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarLayout::Place(c.x, c.y, 171, 239, c.screens, 1600, 1200), c.at) << c.x << "," << c.y;
}
