#include "platform/Clock.h"

#include <ctime>

namespace platform::Clock {

namespace {
std::optional<LocalTime>& Fixed() {
    static std::optional<LocalTime> fixed;
    return fixed;
}
} // namespace

LocalTime Now() {
    if (Fixed())
        return *Fixed();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetFixedNow(std::optional<LocalTime> fixed) {
    Fixed() = fixed;
}

} // namespace platform::Clock
