#include "ui/CalendarLayout.h"

#include <algorithm>
#include <chrono>

namespace CalendarLayout {

bool YearInRange(int year) {
    return year >= kFirstYear && year <= kLastYear;
}

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12)
        return 0;
    const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                                std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int Weekday(int day, int month, int year) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ymd}}.iso_encoding());
}

std::optional<Grid> Layout(int day, int month, int year) {
    if (!YearInRange(year) || month < 1 || month > 12)
        return std::nullopt;
    Grid g;
    g.firstButton = Weekday(1, month, year);
    g.days = DaysInMonth(month, year);
    g.chosenDay = std::clamp(day, 1, g.days);
    return g;
}

Point Place(int x, int y, int windowWidth, int windowHeight, int screenCount, int screenWidth, int screenHeight) {
    if (screenCount != 1)
        return {x, y};
    Point p{x, y};
    if (windowHeight + y >= screenHeight)
        p.y = y - windowHeight;
    if (windowWidth + x >= screenWidth)
        p.x = x - windowWidth;
    return p;
}

} // namespace CalendarLayout
