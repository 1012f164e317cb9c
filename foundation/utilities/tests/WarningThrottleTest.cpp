/*
 * Steps a fake clock through one interval to fix when a warning passes and how many were held
 * back.
 */
#include "foundation/utilities/WarningThrottle.h"

#include "foundation/utilities/tests/FakeClock.h"

#include <gtest/gtest.h>

namespace Zavediduver {
namespace {

TEST(WarningThrottle, PassesOneOccurrencePerIntervalAndCountsTheRest) {
    FakeClock clock;
    WarningThrottle throttle(1000, clock);
    // Starts at a wrong value to show that Allow writes the 0.
    uint64_t suppressed = 99;
    EXPECT_TRUE(throttle.Allow(suppressed));
    EXPECT_EQ(suppressed, 0u);
    for (int i = 0; i < 5; ++i) {
        clock.AdvanceMilliseconds(100);
        EXPECT_FALSE(throttle.Allow(suppressed));
    }
    // 5 * 100 + 500 is exactly 1000: the interval's end already passes.
    clock.AdvanceMilliseconds(500);
    EXPECT_TRUE(throttle.Allow(suppressed));
    EXPECT_EQ(suppressed, 5u);
    clock.AdvanceMilliseconds(999);
    EXPECT_FALSE(throttle.Allow(suppressed));
}

} // namespace
} // namespace Zavediduver
