// The strict reading of the game server's address from the lobby, the watch on a server's
// silence and the one report of a dropped connection.
#include "online/GameServerAddress.h"

#include "online/OnceDisconnectHandler.h"
#include "online/ServerSilenceWatch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ZaroLobby {
namespace {

TEST(GameServerAddress, OnlyADottedIPv4AddressAndAPortFrom1To65535AreRead) {
    struct Row {
        std::string name;
        std::string text;
        // Empty means the text must be refused as a whole, with no partly filled address.
        std::optional<GameServerAddress> read;
    };
    // The limits are tested from both sides: port 65535 is read and 65536 refused, octet 255 is
    // read and 256 refused. The NUL row gives its length of 15 explicitly, because a string made
    // from the bare literal would end at the NUL and merely repeat the "no colon" case.
    const std::vector<Row> rows = {
        {"loopback", "127.0.0.1:4000", GameServerAddress{"127.0.0.1", "4000"}},
        {"the lowest port", "10.0.0.1:1", GameServerAddress{"10.0.0.1", "1"}},
        {"the highest address and port", "255.255.255.255:65535",
         GameServerAddress{"255.255.255.255", "65535"}},
        {"zeros", "0.0.0.0:80", GameServerAddress{"0.0.0.0", "80"}},
        {"empty", "", std::nullopt},
        {"no colon", "127.0.0.1", std::nullopt},
        {"no port", "127.0.0.1:", std::nullopt},
        {"no host", ":4000", std::nullopt},
        {"port 0", "127.0.0.1:0", std::nullopt},
        {"port 65536", "127.0.0.1:65536", std::nullopt},
        {"a six-digit port", "127.0.0.1:100000", std::nullopt},
        {"a port with a leading zero", "127.0.0.1:04000", std::nullopt},
        {"a signed port", "127.0.0.1:+4000", std::nullopt},
        {"a port with a blank", "127.0.0.1:40 00", std::nullopt},
        {"a second colon", "127.0.0.1:4000:5", std::nullopt},
        {"an octet above 255", "127.0.0.256:4000", std::nullopt},
        {"an octet with a leading zero", "127.0.0.01:4000", std::nullopt},
        {"three octets", "127.0.1:4000", std::nullopt},
        {"five octets", "127.0.0.0.1:4000", std::nullopt},
        {"an empty octet", "127..0.1:4000", std::nullopt},
        {"a trailing dot", "127.0.0.1.:4000", std::nullopt},
        {"a host name", "localhost:4000", std::nullopt},
        {"IPv6", "[::1]:4000", std::nullopt},
        {"a leading blank", " 127.0.0.1:4000", std::nullopt},
        {"a trailing blank", "127.0.0.1:4000 ", std::nullopt},
        {"a hex octet", "0x7f.0.0.1:4000", std::nullopt},
        {"a NUL inside", std::string("127.0.0.1\0:4000", 15), std::nullopt},
        {"very long", std::string(100000, '1') + ":4000", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<GameServerAddress> read = ParseGameServerAddress(row.text);
        // Stops the test on a mismatch, so below, a value in read guarantees one in row.read too.
        ASSERT_EQ(read.has_value(), row.read.has_value());
        if (read) {
            EXPECT_EQ(read->host, row.read->host);
            EXPECT_EQ(read->port, row.read->port);
        }
    }
}

} // namespace
} // namespace ZaroLobby

namespace {

// Each row: frames as (packets accepted so far, time in ms), and whether the watch reports.
TEST(ServerSilenceWatch, ReportsOnceWhenNothingArrivedForTheTimeoutBetweenFrames) {
    struct Frame {
        uint64_t arrivals;
        uint64_t now;
        bool reports;
    };
    struct Row {
        std::string name;
        std::vector<Frame> frames;
    };
    // The silence is counted from the last frame that brought a new total. In "silent after
    // answers" the total reaches 5 at 400, so 1399 is 999 ms of silence and 1400 is the full 1000.
    // A gap between frames well above the timeout restarts the count instead: from 500 to 3000
    // nothing is reported, 3900 is 900 ms after the restart, and 4000 reports. A gap of exactly
    // 1000, as in "reported once", still reports.
    const std::vector<Row> rows = {
        {"answers keep coming",
         {{0, 0, false}, {1, 600, false}, {2, 1200, false}, {3, 1800, false}}},
        {"silent from the start",
         {{0, 0, false}, {0, 500, false}, {0, 999, false}, {0, 1000, true}}},
        {"silent after answers",
         {{0, 0, false}, {5, 400, false}, {5, 900, false}, {5, 1399, false}, {5, 1400, true}}},
        {"reported once", {{0, 0, false}, {0, 1000, true}, {0, 2000, false}, {0, 9000, false}}},
        {"a frame after a long stall starts again",
         {{0, 0, false}, {0, 500, false}, {0, 3000, false}, {0, 3900, false}, {0, 4000, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new watch for each row, since it remembers the last arrival and whether it has
        // reported.
        ServerSilenceWatch watch(1000);
        for (const Frame& frame : row.frames) {
            // Every frame must be fed in order, even where no report is expected, because each
            // call can move the start of the silence.
            EXPECT_EQ(watch.Observe(frame.arrivals, frame.now), frame.reports)
                << "at " << frame.now;
        }
    }
}

// Keeps each report in order of arrival, so a test can check how many came through as well as
// which.
class CountingHandler : public Nerio::DisconnectHandler {
public:
    void Handle(const std::string& endpoint, Nerio::DisconnectType type) override {
        seen.emplace_back(endpoint, type);
    }
    std::vector<std::pair<std::string, Nerio::DisconnectType>> seen;
};

TEST(OnceDisconnectHandler, PassesOnTheFirstReportOnlyAndNoneOnceClosed) {
    // Declared before the handler that is given its address, so it is destroyed after it.
    CountingHandler target;
    OnceDisconnectHandler once;
    once.SetTarget(&target);
    once.Handle("1.2.3.4:5", Nerio::END_OF_STREAM);
    once.Handle("1.2.3.4:5", Nerio::CONNECTION_RESET);
    once.Handle("1.2.3.4:5", Nerio::OTHER_ERROR);
    // Comparing the whole list checks two things: the first type is the one kept, and the reset
    // and the other error after it add no entry.
    EXPECT_EQ(target.seen, (std::vector<std::pair<std::string, Nerio::DisconnectType>>{
                               {"1.2.3.4:5", Nerio::END_OF_STREAM}}));
    EXPECT_TRUE(once.HasReported());

    CountingHandler closedTarget;
    OnceDisconnectHandler closed;
    closed.SetTarget(&closedTarget);
    // Closed with a target set and nothing reported yet, so the empty list below can only come
    // from the closing.
    closed.Close();
    closed.Handle("1.2.3.4:5", Nerio::CONNECTION_RESET);
    EXPECT_TRUE(closedTarget.seen.empty());

    OnceDisconnectHandler nobody;
    nobody.Handle("1.2.3.4:5", Nerio::CONNECTION_RESET); // no target: nothing to tell
    // The one report is used up even without a target: HasReported tells that a drop was seen, not
    // that a target heard of it.
    EXPECT_TRUE(nobody.HasReported());
}

} // namespace
