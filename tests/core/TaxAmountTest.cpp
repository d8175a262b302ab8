// Tax worked out in integers: the booking window's worked values, exact halves away from zero, and the
// ends of the 64-bit range.

#include <gtest/gtest.h>

#include <limits>

#include "core/TaxAmount.h"

namespace {

TEST(TaxAmountTest, TaxContainedInGrossAmounts) {
    const struct {
        std::int64_t brutto, satz;
        std::optional<std::int64_t> steuer;
    } cases[] = {
        {11900, 1900, 1900},
        {10000, 1900, 1597}, // 1596.64
        {10000, 700, 654},   // 654.21
        {1, 1900, 0},        // 0.16
        {-11900, 1900, -1900},
        {-10000, 1900, -1597},
        {1, 10000, 1},   // exactly 0.5: away from zero
        {-1, 10000, -1}, // exactly -0.5
        {3, 10000, 2},   // 1.5
        {10000, 0, 0},
        {0, 1900, 0},
        {std::numeric_limits<std::int64_t>::max(), 1900, 1472639232775132272},
        {std::numeric_limits<std::int64_t>::min(), 1900, -1472639232775132272},
        {100, -10000, std::nullopt}, // no net amount at all
        {100, -20000, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaxAmount::FromGross(c.brutto, c.satz), c.steuer) << c.brutto << " at " << c.satz;
}

TEST(TaxAmountTest, TaxOnNetAmountsAndTheRoundingItself) {
    EXPECT_EQ(TaxAmount::FromNet(10000, 1900), 1900);
    EXPECT_EQ(TaxAmount::FromNet(5, 1000), 1); // 0.5
    EXPECT_EQ(TaxAmount::FromNet(-5, 1000), -1);
    EXPECT_EQ(TaxAmount::FromNet(std::numeric_limits<std::int64_t>::max(), 20000), std::nullopt);
    EXPECT_EQ(TaxAmount::DivideRounded(7, 2), 4);
    EXPECT_EQ(TaxAmount::DivideRounded(-7, 2), -4);
    EXPECT_EQ(TaxAmount::DivideRounded(7, -2), -4);
    EXPECT_EQ(TaxAmount::DivideRounded(1, 0), std::nullopt);
}

} // namespace
