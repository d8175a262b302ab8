#pragma once
// The local wall-clock time. Tests fix it so that results that depend on today are repeatable.

#include <optional>

namespace platform::Clock {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime Now();

// While set, Now() answers this time; std::nullopt returns to the real clock.
void SetFixedNow(std::optional<LocalTime> fixed);

} // namespace platform::Clock
