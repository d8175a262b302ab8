#include "core/TaxAmount.h"

#include <limits>

namespace TaxAmount {

std::optional<std::int64_t> DivideRounded(__int128 numerator, __int128 denominator) {
    if (denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 quotient = magnitude / denominator;
    if ((magnitude % denominator) * 2 >= denominator)
        ++quotient;
    const __int128 result = negative ? -quotient : quotient;
    if (result > std::numeric_limits<std::int64_t>::max() || result < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(result);
}

std::optional<std::int64_t> FromNet(std::int64_t net, std::int64_t rate) {
    return DivideRounded(static_cast<__int128>(net) * rate, 10000);
}

std::optional<std::int64_t> FromGross(std::int64_t gross, std::int64_t rate) {
    if (rate < -10000)
        return std::nullopt;
    return DivideRounded(static_cast<__int128>(gross) * rate, static_cast<__int128>(10000) + rate);
}

} // namespace TaxAmount
