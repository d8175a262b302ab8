#pragma once
// Tax in whole minor units, worked out in integers: the one routine that bookings, recurring bookings,
// debit positions and statements use, so that an amount gets the same tax wherever it is entered.
//
// Rates are hundredths of a percent (1900 is 19 %). The exact quotient is rounded once to a whole minor
// unit, an exact half away from zero (0.5 gives 1, -0.5 gives -1). Nothing when the tax does not fit the
// 64-bit range of minor units or the rate is below -10000 (which would make a gross amount meaningless).

#include <cstdint>
#include <optional>

namespace TaxAmount {

// The tax on a net amount: net × rate / 10000.
std::optional<std::int64_t> FromNet(std::int64_t net, std::int64_t rate);
// The tax contained in a gross amount: gross × rate / (10000 + rate).
std::optional<std::int64_t> FromGross(std::int64_t gross, std::int64_t rate);
// numerator / denominator rounded to a whole number, an exact half away from zero; nothing when the
// denominator is 0 or the result leaves the 64-bit range.
std::optional<std::int64_t> DivideRounded(__int128 numerator, __int128 denominator);

} // namespace TaxAmount
