#pragma once
// The program's date: a calendar date with a time of day, convertible to and from a count of seconds.
// A date whose year is 1715 or earlier stands for "no date". The count is the seconds since
// 1 January 1970 00:00 on the local wall clock, with every day 86400 seconds long, so adding 86400 always
// moves a date by one day and clock changes never shift a date.

#include <cstdint>

#include "platform/Clock.h"

class Date {
public:
    // The years a date of the program can name: typed, read or computed dates beyond them are no dates.
    static constexpr std::int64_t FirstYear = 1;
    static constexpr std::int64_t LastYear = 9999;

    std::int64_t Year = 1715, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

    Date() = default;
    Date(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour = 0, std::int64_t minute = 0,
         std::int64_t second = 0)
        : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}

    // The current local date and time.
    static Date Now();

    // Any field values give a finite count (months, days and times beyond their range carry over), and
    // any count gives a date: one beyond every calendar the program keeps is held at a far bound.
    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    // 1 January 1715 with the current time of day: the value the program writes for "no date".
    static Date KeinDatum();
    bool IstKeinDatum() const { return Year <= 1715; }

    bool operator==(const Date&) const = default;
};

// Whether year, month and day name a day of the Gregorian calendar.
bool IsValidCalendarDate(std::int64_t year, std::int64_t month, std::int64_t day);
