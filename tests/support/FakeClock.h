#pragma once
// Fixes the local time the program sees for the lifetime of the object.

#include "platform/Clock.h"

class FakeClock {
public:
    FakeClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        platform::Clock::SetFixedNow(platform::Clock::LocalTime{year, month, day, hour, minute, second});
    }
    ~FakeClock() { platform::Clock::SetFixedNow(std::nullopt); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
};
