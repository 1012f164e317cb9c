/*
 * Drives a timer with clocks that move only when told to, so elapsed times can be compared exactly
 * and without sleeping. Most of the checks follow one rule: time counts only between Start and
 * Stop, on top of what was gathered before. One test uses the default clock and can therefore
 * check only order, and the last covers the text form of a time.
 */
#include "foundation/utilities/Timer.h"

#include "foundation/utilities/SteppedClock.h"
#include "foundation/utilities/tests/FakeClock.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zavediduver {
namespace {

TEST(Timer, AccumulatesRunningTimeAcrossPauses) {
    FakeClock clock;
    Timer timer(clock);
    EXPECT_EQ(timer.Time(), 0u); // never started
    clock.AdvanceMilliseconds(500);
    EXPECT_EQ(timer.Time(), 0u);

    timer.Start();
    clock.AdvanceMilliseconds(150);
    EXPECT_EQ(timer.Time(), 150u);
    timer.Stop();
    clock.AdvanceMilliseconds(1000); // paused
    EXPECT_EQ(timer.Time(), 150u);
    timer.Stop(); // stopping twice adds nothing
    EXPECT_EQ(timer.Time(), 150u);

    timer.Start();
    clock.AdvanceMilliseconds(50);
    // The second run adds to the first, 150 + 50; the 1000 ms of the pause are left out.
    EXPECT_EQ(timer.Time(), 200u);
}

TEST(Timer, CountsWholeMillisecondsAndStartsFromASetTime) {
    FakeClock clock;
    Timer timer(clock);
    timer.SetStartTime(1000);
    EXPECT_EQ(timer.Time(), 1000u);
    timer.Start();
    // 2999 microseconds hold 2 whole milliseconds, so the set 1000 becomes 1002 and not 1003.
    clock.AdvanceMicroseconds(2999);
    EXPECT_EQ(timer.Time(), 1002u);
}

TEST(Timer, RunsOnTheSteadyClockByDefault) {
    Timer timer;
    timer.Start();
    const uint64_t first = timer.Time();
    // Both reads can fall within the same millisecond, so equal values must pass.
    EXPECT_GE(timer.Time(), first);
    EXPECT_TRUE(timer.IsRunning());
}

// A stepped clock reads the whole microseconds of its frames, computed from the count: 1/60 s
// frames do not drift, and a timer over it counts only the frames stepped while it ran.
TEST(Timer, RunsOnAClockSteppedAFrameAtATime) {
    SteppedClock clock(60);
    EXPECT_EQ(clock.NowMicroseconds(), 0u);
    Timer timer(clock);
    timer.Start();
    // Frame counts are totals since the clock was made. Adding a truncated 16666 sixty times would
    // give 999960, while the row for 60 frames demands exactly 1000000.
    const struct {
        uint64_t frames;
        uint64_t microseconds;
        uint64_t milliseconds;
    } rows[] = {{1, 16666, 16},
                {3, 50000, 50},
                {59, 983333, 983},
                {60, 1000000, 1000},
                {60 * 3600, 3'600'000'000, 3'600'000}};
    for (const auto& row : rows) {
        // The clock is shared by all rows and only steps forward, so the rows must stay in
        // ascending order of frames.
        while (clock.Frames() < row.frames) {
            clock.Step();
        }
        EXPECT_EQ(clock.NowMicroseconds(), row.microseconds) << row.frames << " frames";
        EXPECT_EQ(timer.Time(), row.milliseconds) << row.frames << " frames";
    }
    timer.Stop();
    clock.Step();
    EXPECT_EQ(timer.Time(), 3'600'000u);
    EXPECT_THROW(SteppedClock(0), std::invalid_argument);
}

TEST(Timer, FormatsMinutesSecondsAndHundredths) {
    struct Row {
        const char* name;
        unsigned long ms;
        const char* text;
    };
    // Digits are cut, not rounded: 1999 ms is 1 s and 999 ms, shown as 99 hundredths. Minutes do
    // not roll over into hours, so 62 * 60000 + 3450 gives 62:03:45.
    const Row rows[] = {
        {"zero", 0, "00:00:00"},
        {"below a hundredth", 5, "00:00:00"},
        {"hundredths truncate", 1999, "00:01:99"},
        {"a minute", 60000, "01:00:00"},
        {"minutes pass 59", 62 * 60000 + 3450, "62:03:45"},
        {"three-digit minutes", 100 * 60000ul, "100:00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Timer::ToHoursMinutesSeconds(row.ms), row.text);
    }
}

} // namespace
} // namespace Zavediduver
