// The tick rule over a game clock that moves only when told: when the world may step, how
// late clients are metered, and which clients count as slow.
#include "core/session/server/MultiClientTickTracker.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/tests/FakeClock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// A tracker on the server's game clock, stepped the way the server steps: whenever the rule
// allows, the tracker is reset to the next tick.
struct Server {
    Server() {
        timer.Start();
        tracker.SetTimer(&timer);
    }

    void At(uint64_t ms) { clock.AdvanceMilliseconds(ms - timer.Time()); }
    // One check of the rule; true when it stepped.
    bool Check() {
        if (!tracker.ShouldUptick()) {
            return false;
        }
        tracker.ResetTickTo(tracker.GetCurrentTick() + 1);
        return true;
    }
    void Tick(const std::vector<uint32_t>& clients) {
        for (const uint32_t client : clients) {
            tracker.PlayerTicked(client);
        }
    }

    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer{clock};
    MultiClientTickTracker tracker;
};

TEST(TickRule, TheLateClientThresholdGrowsWithEveryFourClients) {
    Server server;
    EXPECT_EQ(server.tracker.GetLateClientCountThreshold(), 1u);
    const std::vector<uint32_t> expected = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    for (uint32_t n = 1; n <= 16; ++n) {
        server.tracker.Create(n);
        EXPECT_EQ(server.tracker.GetLateClientCountThreshold(), expected[n - 1]) << n << " clients";
    }
    for (uint32_t n = 16; n >= 1; --n) {
        server.tracker.Remove(n);
        EXPECT_EQ(server.tracker.GetLateClientCountThreshold(), n > 1 ? expected[n - 2] : 1u)
            << n - 1 << " clients";
    }
}

TEST(TickRule, StepsFollowTheClientsThatTick) {
    // Each event moves the clock to `at` (ms), ticks the listed clients and checks the rule.
    struct Event {
        uint64_t at;
        std::vector<uint32_t> ticking;
        bool steps;
    };
    struct Row {
        std::string name;
        uint32_t clients;
        std::vector<uint32_t> joinedAndTicked; // ticked once, then a step
        std::vector<Event> events;
        std::vector<uint32_t> meters; // late meter of clients 1..n at the end
    };
    const std::vector<Row> rows = {
        {"one client ticking every 30 ms steps on every request",
         1,
         {1},
         {{30, {1}, true}, {60, {1}, true}, {90, {1}, true}, {120, {1}, true}},
         {0}},
        {"a silent client holds the world until 300 ms",
         1,
         {1},
         {{30, {}, false}, {299, {}, false}, {300, {}, true}, {599, {}, false}, {600, {}, true}},
         {2}},
        {"five clients, two silent: a step at 300 ms (2 late, threshold 2)",
         5,
         {1, 2, 3, 4, 5},
         {{30, {1, 2, 3}, false}, {299, {}, false}, {300, {}, true}},
         {0, 0, 0, 1, 1}},
        {"five clients, three silent: no step, each timed-out check raises the meters",
         5,
         {1, 2, 3, 4, 5},
         {{30, {1, 2}, false}, {300, {}, false}, {330, {}, false}, {360, {}, false}},
         {0, 0, 3, 3, 3}},
        {"a client that never ticked does not hold back an on-time step",
         2,
         {1},
         {{30, {1}, true}, {60, {1}, true}},
         {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Server server;
        for (uint32_t client = 1; client <= row.clients; ++client) {
            server.tracker.Create(client);
        }
        // Their first ticks come a while after they joined; the step they allow is time 0 of
        // the events.
        constexpr uint64_t Start = 1000;
        server.At(Start);
        server.Tick(row.joinedAndTicked);
        EXPECT_TRUE(server.Check());
        for (const Event& event : row.events) {
            SCOPED_TRACE(event.at);
            server.At(Start + event.at);
            server.Tick(event.ticking);
            EXPECT_EQ(server.Check(), event.steps);
        }
        for (uint32_t client = 1; client <= row.clients; ++client) {
            EXPECT_EQ(server.tracker.GetClientTick(client).lateMeter, row.meters[client - 1])
                << "client " << client;
        }
    }
}

TEST(TickRule, ASilentClientIsSlowAfter31MissedSteps) {
    Server server;
    server.tracker.Create(1);
    server.tracker.Create(2);
    uint64_t now = 1000;
    server.At(now);
    server.Tick({1, 2});
    ASSERT_TRUE(server.Check());
    for (int missed = 1; missed <= 31; ++missed) {
        SCOPED_TRACE(missed);
        EXPECT_TRUE(server.tracker.GetSlowClients().empty());
        server.At(now += 30);
        server.Tick({1});
        EXPECT_FALSE(server.Check()); // client 2 ticked once, so it holds the step on time
        server.At(now += 270);
        EXPECT_TRUE(server.Check());
        EXPECT_EQ(server.tracker.GetClientTick(2).lateMeter, static_cast<uint32_t>(missed));
        EXPECT_EQ(server.tracker.GetClientTick(1).lateMeter, 0u);
    }
    EXPECT_EQ(server.tracker.GetSlowClients(), std::vector<uint32_t>{2});

    // Ticking again lowers the meter one step at a time.
    server.At(now += 30);
    server.Tick({1, 2});
    EXPECT_TRUE(server.Check());
    EXPECT_EQ(server.tracker.GetClientTick(2).lateMeter, 30u);
    EXPECT_TRUE(server.tracker.GetSlowClients().empty());
}

TEST(TickRule, AClientThatNeverTicksIsSlowAfter3000Ms) {
    struct Row {
        std::string name;
        uint64_t joinAt;
        uint64_t checkAt;
        bool tickInTheJoinMillisecond;
        bool slow;
    };
    const std::vector<Row> rows = {
        {"2999 ms after joining", 100, 3099, false, false},
        {"3000 ms after joining", 100, 3100, false, true},
        {"a first tick in the join millisecond still counts as never ticked", 100, 3100, true,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Server server;
        server.At(row.joinAt);
        server.tracker.Create(7);
        EXPECT_FALSE(server.tracker.HasEverTicked(7));
        if (row.tickInTheJoinMillisecond) {
            server.Tick({7});
            EXPECT_TRUE(server.tracker.HasEverTicked(7));
            EXPECT_TRUE(server.Check());
            EXPECT_FALSE(server.tracker.HasEverTicked(7));
        }
        server.At(row.checkAt);
        EXPECT_EQ(server.tracker.IsStartTickTimeout(7), row.slow);
        EXPECT_EQ(server.tracker.GetSlowClients(),
                  row.slow ? std::vector<uint32_t>{7} : std::vector<uint32_t>{});
    }
}

TEST(TickRule, WithoutAClockEveryCheckSteps) {
    MultiClientTickTracker tracker;
    tracker.Create(1);
    tracker.Create(2);
    tracker.PlayerTicked(1);
    EXPECT_TRUE(tracker.ShouldUptick());
    EXPECT_FALSE(tracker.IsStartTickTimeout(2));
    tracker.ResetTickTo(9);
    EXPECT_EQ(tracker.GetCurrentTick(), 9u);
    EXPECT_FALSE(tracker.HasPlayerTicked(1));
    EXPECT_TRUE(tracker.GetSlowClients().empty());
}

TEST(TickRule, ResettingWithoutAClockKeepsTheLastStepTime) {
    Server server;
    server.tracker.Create(1);
    server.At(100);
    server.Tick({1});
    ASSERT_TRUE(server.Check()); // the last step at 100 ms
    server.tracker.SetTimer(nullptr);
    server.At(350);
    server.tracker.ResetTickTo(5);
    server.tracker.SetTimer(&server.timer);
    // Had the reset recorded 350, a check at 400 would wait for the silent client.
    server.At(400);
    EXPECT_TRUE(server.tracker.ShouldUptick());
}

} // namespace
} // namespace Zaro
