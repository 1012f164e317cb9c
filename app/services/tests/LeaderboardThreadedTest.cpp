// The leaderboards over the scripted platform layer: which page a request asks for, and how a
// page is completed with its players' names on the service's threads before it is delivered.
#include "app/services/PlatformLeaderboard.h"
#include "testsupport/services/ScriptedConnection.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ThirdParty {
namespace {

using testing::ScriptedConnection;

// Kept as a constant because scripted pages and expected uploads must use exactly the id that the
// dictionary gives for "Speedrun".
constexpr const char* g_speedrunID = "velmora.leaderboard.speedrun";

struct LeaderboardWorld : ScriptedConnection {
    LeaderboardWorld() : leaderboard(queue) {
        // Pages are collected in the order of delivery. The callback runs from the queue, so a
        // test has to call Settle before it looks at them.
        leaderboard.SetOnRecievedLeaderboardCallback(
            [this](const LeaderboardElement& element) { pages.push_back(element); });
    }

    PlatformLeaderboard leaderboard;
    std::vector<LeaderboardElement> pages;
};

std::string PlayerID(uint64_t rank) {
    std::string id = "p";
    id += std::to_string(rank);
    return id;
}

// Scores at ranks first, first + 1, ..., by players "p<rank>".
ScorePage Page(const std::string& id, uint64_t first, int count) {
    // Scores fall by one with each rank, so every entry can be checked from its rank alone:
    // Page(id, 40, 9) gives ranks 40 to 48 with scores 1000 down to 992.
    ScorePage page{true, id, {}};
    for (int i = 0; i < count; ++i) {
        const uint64_t rank = first + static_cast<uint64_t>(i);
        page.scores.push_back(ServiceScore{PlayerID(rank), rank, 1000 - static_cast<int64_t>(i)});
    }
    return page;
}

TEST(LeaderboardThreaded, PageKindsAndTimeSpansChooseThePage) {
    struct Row {
        const char* what;
        int32_t pageKind;
        int32_t timeSpan;
        PageStart start;
        PageCollection collection;
        PageTimeSpan span;
    };
    // Kinds 0 and 2 start at the top, and kinds 2 and 4 look at friends; a kind outside 0 to 4 is
    // taken as kind 1. Time span 0 is daily and 2 is all time, while 1, 5 and -1 all give weekly.
    // Rows vary both numbers so that the fallbacks show.
    const std::vector<Row> rows = {
        {"top, public, today", 0, 0, PageStart::TopScores, PageCollection::Public,
         PageTimeSpan::Daily},
        {"around the player, this week", 1, 1, PageStart::PlayerCentered, PageCollection::Public,
         PageTimeSpan::Weekly},
        {"top of the friends, all time", 2, 2, PageStart::TopScores, PageCollection::Social,
         PageTimeSpan::AllTime},
        {"around the player again", 3, 5, PageStart::PlayerCentered, PageCollection::Public,
         PageTimeSpan::Weekly},
        {"friends around the player", 4, 0, PageStart::PlayerCentered, PageCollection::Social,
         PageTimeSpan::Daily},
        {"kind 7 is kind 1", 7, -1, PageStart::PlayerCentered, PageCollection::Public,
         PageTimeSpan::Weekly},
        {"a negative kind is kind 1", -3, 2, PageStart::PlayerCentered, PageCollection::Public,
         PageTimeSpan::AllTime},
    };
    LeaderboardWorld world;
    for (const Row& row : rows) {
        world.leaderboard.RequestLeaderboard(
            LeaderboardFindRequest{"Ascendo (Hard)", 0, 10, row.pageKind, row.timeSpan});
        // Each row is settled before the next, so the last recorded request is the one this row
        // made.
        world.Settle();
        const auto requests = world.factory.PageRequests();
        ASSERT_FALSE(requests.empty()) << row.what;
        EXPECT_EQ(requests.back().token, (ScorePageToken{"velmora.leaderboard.ascendo_hard",
                                                         row.start, row.span, row.collection}))
            << row.what;
    }
    // One request per row: no kind is turned away, and none asks twice.
    EXPECT_EQ(world.factory.PageRequests().size(), rows.size());
}

TEST(LeaderboardThreaded, RangeMinusFiveToFourAsksForNineAndDeliversNineNamedEntries) {
    LeaderboardWorld world;
    // Ranks 40 to 48, with rank 44 in the middle left without a name, so that one name lookup of
    // the nine fails.
    ScorePage page = Page(g_speedrunID, 40, 9);
    for (const ServiceScore& score : page.scores) {
        if (score.rank != 44) {
            world.factory.SetPlayer(score.playerId, "Name of " + score.playerId);
        }
    }
    world.factory.ScriptScorePage(ServiceStatus::Valid, page);
    // The nine name answers race: none is answered before all nine were asked for.
    world.factory.HoldPlayerAnswers(9);
    world.leaderboard.RequestLeaderboard(LeaderboardFindRequest{"Speedrun", -5, 4, 1, 0});
    world.Settle();

    ASSERT_EQ(world.factory.PageRequests().size(), 1u);
    // The count is the end minus the start, 4 - (-5) = 9, without adding one for the end itself.
    EXPECT_EQ(world.factory.PageRequests()[0].maxResults, 9u);
    ASSERT_EQ(world.pages.size(), 1u) << "delivered once, by the last answer";
    const LeaderboardElement& element = world.pages[0];
    EXPECT_EQ(element.leaderboardName, "Speedrun");
    EXPECT_EQ(element.leaderboardTitle, "Speedrun");
    ASSERT_EQ(element.entries.size(), 9u);
    // The entries are keyed by rank, so each is checked on its own: rank 44, for example, must
    // have score 1000 - 4 = 996 and show "p44" as its player.
    for (const auto& [rank, entry] : element.entries) {
        EXPECT_EQ(entry.rank, rank);
        EXPECT_EQ(entry.score, 1000 - static_cast<int32_t>(rank - 40));
        const std::string id = PlayerID(rank);
        EXPECT_EQ(entry.player, rank == 44 ? id : "Name of " + id)
            << "a player the service cannot name shows by id";
    }
    // Another round would bring out a second delivery of the same page if one were still queued.
    world.Settle();
    EXPECT_EQ(world.pages.size(), 1u);
}

TEST(LeaderboardThreaded, ConcurrentRequestsEachDeliverTheirPageOnce) {
    LeaderboardWorld world;
    const std::vector<std::pair<const char*, const char*>> boards = {
        {"Ascendo", "velmora.leaderboard.ascendo"},
        {"Russian Dance", "velmora.leaderboard.russian_dance"},
        {"Endless Ascendo (Easy)", "velmora.leaderboard.endless_ascendo_easy"},
        {"Speedrun", g_speedrunID},
    };
    for (std::size_t i = 0; i < boards.size(); ++i) {
        world.factory.ScriptScorePage(ServiceStatus::Valid, Page(boards[i].second, 1, 3));
    }
    for (const auto& [name, id] : boards) {
        // All four requests are under way before any result is run, so their pages and name
        // lookups overlap. Each page has to keep its own entries and its own count of missing
        // names.
        world.leaderboard.RequestLeaderboard(LeaderboardFindRequest{name, 0, 3, 0, 2});
    }
    world.Settle();
    ASSERT_EQ(world.pages.size(), boards.size());
    for (const auto& [name, id] : boards) {
        int delivered = 0;
        for (const LeaderboardElement& element : world.pages) {
            // The pages may come in any order, so they are found by name and not by position.
            if (element.leaderboardName == name) {
                ++delivered;
                EXPECT_EQ(element.entries.size(), 3u) << name;
            }
        }
        EXPECT_EQ(delivered, 1) << name;
    }
}

TEST(LeaderboardThreaded, AnEmptyPageIsDeliveredAndAFailedOneIsNot) {
    LeaderboardWorld world;
    world.factory.ScriptScorePage(ServiceStatus::Valid, ScorePage{true, g_speedrunID, {}});
    // The request to find or create is served like a plain request, by asking for the page. The
    // empty page has no names to wait for, so its delivery cannot depend on a name answer.
    world.leaderboard.RequestOrCreateLeaderboard(
        LeaderboardFindOrCreateRequest{LeaderboardFindRequest{"Speedrun", -5, 4, 4, 2}, 1, 1});
    world.Settle();
    ASSERT_EQ(world.pages.size(), 1u) << "a player without friends gets an empty page";
    EXPECT_TRUE(world.pages[0].entries.empty());
    EXPECT_EQ(world.pages[0].leaderboardName, "Speedrun");

    // Three ways to fail: a failed status, a stale one, and a valid status with a page marked as
    // not valid. The first two carry scores, which must not be delivered either.
    const std::vector<std::pair<ServiceStatus, ScorePage>> failures = {
        {ServiceStatus::Failed, Page(g_speedrunID, 1, 2)},
        {ServiceStatus::Stale, Page(g_speedrunID, 1, 2)},
        {ServiceStatus::Valid, ScorePage{false, g_speedrunID, {}}},
    };
    for (const auto& [status, page] : failures) {
        world.factory.ScriptScorePage(status, page);
        world.leaderboard.RequestLeaderboard(LeaderboardFindRequest{"Speedrun", 0, 2, 0, 0});
    }
    world.Settle();
    // The one page counted here is the empty page from before, so none of the three failures
    // reached the callback.
    EXPECT_EQ(world.pages.size(), 1u);
}

TEST(LeaderboardThreaded, ANameOutsideTheDictionaryAsksAndUploadsNothing) {
    LeaderboardWorld world;
    const LeaderboardFindRequest unknown{"Endless Speedrun", -5, 4, 1, 0};
    world.leaderboard.RequestLeaderboard(unknown);
    world.leaderboard.UploadScore(LeaderboardUploadRequest{"Endless Speedrun", 12, 0}, unknown);
    world.leaderboard.UploadScoreThenRequestLeaderboard(
        LeaderboardUploadRequest{"Endless Speedrun", 12, 0}, unknown);
    // Settling gives a request or upload that slipped through the time to show before the checks.
    world.Settle();
    EXPECT_TRUE(world.factory.PageRequests().empty());
    EXPECT_TRUE(world.factory.Submitted().empty());
    EXPECT_TRUE(world.pages.empty());
    std::string id = "unchanged";
    EXPECT_FALSE(PlatformLeaderboard::GetRealLeaderboardID("Endless Speedrun", id));
    // When the name is not found the output keeps its old value, so a caller must test the return
    // value before using the id.
    EXPECT_EQ(id, "unchanged");
}

TEST(LeaderboardThreaded, UploadsGoToTheServiceAndOnlyTheCombinedOneAsksForThePage) {
    LeaderboardWorld world;
    const LeaderboardFindRequest find{"Speedrun", -5, 4, 1, 0};
    // The score goes out as given, even when it is negative, and is widened to 64 bits. The find
    // request passed along is not acted on here.
    world.leaderboard.UploadScore(LeaderboardUploadRequest{"Speedrun", -7, 3}, find);
    world.Settle();
    EXPECT_TRUE(world.factory.PageRequests().empty());

    world.factory.ScriptScorePage(ServiceStatus::Valid, Page(g_speedrunID, 1, 1));
    // The two requests name different boards on purpose: the score goes to "Russian Dance" while
    // the page asked for is that of "Speedrun". The score is the largest 32-bit value and must
    // arrive unchanged.
    world.leaderboard.UploadScoreThenRequestLeaderboard(
        LeaderboardUploadRequest{"Russian Dance", 2147483647, 0}, find);
    world.Settle();
    EXPECT_EQ(world.factory.Submitted(),
              (std::vector<std::pair<std::string, int64_t>>{
                  {g_speedrunID, -7}, {"velmora.leaderboard.russian_dance", 2147483647}}));
    EXPECT_EQ(world.factory.PageRequests().size(), 1u);
    EXPECT_EQ(world.pages.size(), 1u);

    // The service offers no scores by user.
    world.leaderboard.RequestScoreForUser("Ilsa", find);
    world.leaderboard.RequestScoresForUsers({"Ilsa", "Oren"}, find);
    world.Settle();
    EXPECT_EQ(world.factory.PageRequests().size(), 1u);
}

} // namespace
} // namespace ThirdParty
