#pragma once
// The arithmetic of the calendar pop-up, apart from its controls: where the window goes relative to the
// calendar button, and which of the 42 day buttons (6 rows of 7, Monday first) show a month's days.

#include <optional>

namespace CalendarLayout {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
inline constexpr int kDayButtons = 42;

// Years the calendar shows and steps to; the date types of the program hold no others.
bool YearInRange(int year);

// Days of a month, 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

// Weekday of a date, Monday 1 to Sunday 7.
int Weekday(int day, int month, int year);

struct Grid {
    int firstButton = 1; // day button (1 to 42) that shows day 1
    int days = 0;        // number of days of the month
    int chosenDay = 1;   // the day asked for, cut to the month's length
    int ChosenButton() const { return firstButton + chosenDay - 1; }
    bool operator==(const Grid&) const = default;
};

// Empty for a month outside 1 to 12 or a year outside 1 to 9999.
std::optional<Grid> Layout(int day, int month, int year);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Top-left corner of the window for a calendar button whose top-left corner is at (x, y). With exactly
// one screen the window moves above or to the left of the point when it would reach the screen's bottom
// or right edge (touching the edge counts); with any other number of screens it stays at the point.
Point Place(int x, int y, int windowWidth, int windowHeight, int screenCount, int screenWidth, int screenHeight);

} // namespace CalendarLayout
