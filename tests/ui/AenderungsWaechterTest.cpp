// The guard a window holds while it changes its own fields: held as long as any hold lasts, given back on
// every way out.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/helpers/AenderungsWaechter.h"

namespace {

TEST(AenderungsWaechterTest, AnInnerHoldLeavesTheOuterOneAndExceptionsGiveTheirsBack) {
    AenderungsWaechter w;
    EXPECT_FALSE(w.Gesetzt());
    {
        auto aussen = w.Setze();
        {
            auto innen = w.Setze();
            EXPECT_EQ(w.Tiefe(), 2);
        }
        EXPECT_TRUE(w.Gesetzt()) << "a check called inside another leaves the outer hold";
        try {
            auto halt = w.Setze();
            throw std::runtime_error("a check that fails midway");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(w.Tiefe(), 1);
        auto verschoben = std::move(aussen);
        EXPECT_EQ(w.Tiefe(), 1) << "a moved hold is one hold";
    }
    EXPECT_FALSE(w.Gesetzt());
}

} // namespace
