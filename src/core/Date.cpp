#include "core/Date.h"

#include <algorithm>
#include <cmath>

namespace {

// Wide enough that no field value of 64 bits, typed or read, can overflow the count of days or seconds.
using Wide = __int128;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm), for any month number.
Wide DaysFromCivil(Wide y, Wide m, Wide d) {
    // Months outside 1 to 12 carry into the year.
    const Wide m0 = m - 1;
    y += (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    m = m0 - (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12) * 12 + 1;
    y -= m <= 2 ? 1 : 0;
    const Wide era = (y >= 0 ? y : y - 399) / 400;
    const Wide yoe = y - era * 400;
    const Wide doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const Wide doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (d - 1);
}

// Some three million million years either way: beyond any date, and small enough for the arithmetic below.
constexpr double kGrenzeTage = 1125899906842624.0; // 2^50

void CivilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

} // namespace

Date Date::Now() {
    const auto now = platform::Clock::Now();
    return Date(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

double Date::TotalSeconds() const {
    const Wide days = DaysFromCivil(Year, Month, Day);
    return static_cast<double>(days * 86400 + Wide{Hour} * 3600 + Wide{Minute} * 60 + Wide{Second});
}

void Date::SetTotalSeconds(double seconds) {
    if (std::isnan(seconds))
        seconds = -kGrenzeTage * 86400.0;
    seconds = std::clamp(seconds, -kGrenzeTage * 86400.0, kGrenzeTage * 86400.0);
    const double wholeDays = std::floor(seconds / 86400.0);
    auto rest = static_cast<std::int64_t>(std::floor(seconds - wholeDays * 86400.0));
    if (rest > 86399)
        rest = 86399;
    CivilFromDays(static_cast<std::int64_t>(wholeDays), Year, Month, Day);
    Hour = rest / 3600;
    rest %= 3600;
    Minute = rest / 60;
    Second = rest % 60;
}

Date Date::KeinDatum() {
    Date d = Now();
    d.Year = 1715;
    d.Month = 1;
    d.Day = 1;
    return d;
}

bool IsValidCalendarDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t length = kDays[month - 1];
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        length = 29;
    return day <= length;
}
