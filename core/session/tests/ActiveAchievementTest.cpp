// The active achievements over a running game: the saved death total, dying together with
// another player, the one-shot join counters, and the "achievements.bin" record.
#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"
#include "core/session/achievements/ActiveAchievementSaver.h"
#include "core/session/saves/SaveFile.h"
#include "core/session/tests/FakeZaroClient.h"
#include "core/session/tests/GoldenBytes.h"
#include "foundation/utilities/tests/TemporaryFolder.h"
#include "testsupport/session/ScriptedAchievements.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::FakeZaroClient;
using testing::ScriptedAchievements;

// The number each fake client is built with, which makes it the player's own. Deaths and places
// set under the other number belong to another player.
constexpr uint32_t Own = 1;
constexpr uint32_t Other = 2;

// A signed-in platform that lists the given names, a manager over it with its copy filled,
// and a factory over counters of the test's own.
struct Achieving {
    explicit Achieving(const std::vector<std::string>& listed)
        : platform(ScriptedAchievements::Listed(listed)), manager(platform), factory(data) {
        // The manager fills its copy only in an update after the fetch is complete, so the order
        // is fixed. The calls that fill it are then cleared, and tests see just their own.
        platform.CompleteFetch();
        manager.SetActiveAchFactory(&factory);
        manager.Update(0.0f);
        platform.ClearCalls();
    }

    // Built in this order: the manager takes the platform and the factory takes the counters, so
    // both must exist first.
    ScriptedAchievements platform;
    AchievementManager manager;
    ActiveAchievementData data;
    ActiveAchievementFactoryImpl factory;
};

TEST(ActiveAchievementTest, TheHundredthDeathOverAllGamesEarnsDie100) {
    Achieving a({"DIE_100", "DIE_1337"});
    // Stands for the total loaded from earlier games. The client counts only the deaths of the
    // running game, which are added to it.
    a.data.totalDeaths = 99;
    FakeZaroClient client(Own);
    a.factory.SetZaroClient(&client);
    a.manager.AddActiveAchievement("DIE_100", nullptr);
    a.manager.AddActiveAchievement("DIE_1337", nullptr);

    a.manager.Update(0.016f);
    EXPECT_EQ(a.data.totalDeaths, 99u) << "no death in this game leaves the total as loaded";

    client.SetDeaths(Own, 1);
    a.manager.Update(0.016f);
    // 99 loaded and 1 in this game make 100. Both achievements keep this one total, and the death
    // must not be counted once for each of them.
    EXPECT_EQ(a.data.totalDeaths, 100u);
    EXPECT_EQ(a.platform.Calls(), std::vector<std::string>{"ToStore DIE_100"});
    EXPECT_FALSE(a.manager.HasActiveAchievement("DIE_100"));

    // The other one keeps counting from the same base.
    client.SetDeaths(Own, 3);
    a.manager.Update(0.016f);
    // 99 + 3, not 100 + 3: the game's deaths are added to the loaded total and not to the last
    // sum.
    EXPECT_EQ(a.data.totalDeaths, 102u);
    EXPECT_TRUE(a.manager.HasActiveAchievement("DIE_1337"));
}

// Each row plays up to eight frames and lets the two players die at chosen frames. The limits
// differ in kind: a timer of exactly 1.0 s is too late, while a distance of exactly 192 units
// still counts.
TEST(ActiveAchievementTest, AnotherPlayersDeathCountsOnlyCloseByAndSoonAfterTheOwn) {
    struct Row {
        std::string name;
        float distance;      // of the other player from the player, map units
        int ownDeathFrame;   // frame at which the player dies, -1 never
        int otherDeathFrame; // frame at which the other player dies, -1 never
        bool achieved;
    };
    // Frames of 0.25 s, frame 0 without deaths. The player's timer counts the frame it is
    // updated in: the frame of the own death reads 0.25, three frames later it reads 1.0.
    const std::vector<Row> rows = {
        {"in the frame of the own death", 50.0f, 1, 1, true},
        {"with the timer at 0.75 s", 50.0f, 1, 3, true},
        {"with the timer at 1.0 s", 50.0f, 1, 4, false},
        {"with the timer at 1.25 s", 50.0f, 1, 5, false},
        {"at exactly 192 units", 192.0f, 1, 2, true},
        {"just beyond 192 units", 192.01f, 1, 2, false},
        {"before the player's first death, a second in", 50.0f, -1, 4, false},
        {"nobody else dying", 50.0f, 1, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Achieving a({"DIE_WITH_OTHERS"});
        FakeZaroClient client(Own);
        client.Place(Own, {100.0f, 100.0f});
        // Both players stand at the same height, so their distance is just the difference in x.
        client.Place(Other, {100.0f + row.distance, 100.0f});
        a.factory.SetZaroClient(&client);
        a.manager.AddActiveAchievement("DIE_WITH_OTHERS", nullptr);
        // Eight frames last 2 s, past the latest death in the rows at frame 5. The loop ends early
        // once the achievement is earned and dropped.
        for (int frame = 0; frame < 8 && a.manager.HasActiveAchievement("DIE_WITH_OTHERS");
             ++frame) {
            // Deaths are set before the update, so the frame they belong to already sees them.
            // With both at frame 1 the timer reads 0.25 and the row is achieved.
            if (frame == row.ownDeathFrame) {
                client.SetDeaths(Own, 1);
            }
            if (frame == row.otherDeathFrame) {
                client.SetDeaths(Other, 1);
            }
            // Multiples of 0.25 are exact in a float, so the row at 1.0 s lands on the limit
            // itself and does not depend on rounding.
            a.manager.Update(0.25f);
        }
        EXPECT_EQ(a.platform.CallsOf("ToStore"), row.achieved
                                                     ? std::vector<std::string>{"DIE_WITH_OTHERS"}
                                                     : std::vector<std::string>{});
    }
}

TEST(ActiveAchievementTest, DyingAloneNeverCountsAsDyingWithOthers) {
    Achieving a({"DIE_WITH_OTHERS"});
    FakeZaroClient client(Own);
    a.factory.SetZaroClient(&client);
    a.manager.AddActiveAchievement("DIE_WITH_OTHERS", nullptr);
    // Nine own deaths, 0.1 s apart, keep the player within a second of dying. Only the death of
    // someone else is missing.
    for (uint32_t deaths = 1; deaths < 10; ++deaths) {
        client.SetDeaths(Own, deaths);
        a.manager.Update(0.1f);
    }
    EXPECT_TRUE(a.manager.HasActiveAchievement("DIE_WITH_OTHERS"));
    EXPECT_TRUE(a.platform.Calls().empty());
}

TEST(ActiveAchievementTest, OneOnlineGameCountsOneJoin) {
    Achieving a({"MULTIPLAYER_JOIN_10", "PLAYED_MULTIPLAYER"});

    // The online scene's order: the client first, then the two counters.
    const auto playOnlineGame = [&a] {
        // A new client for each game, as the counters belong to the data of the test and must
        // outlast it.
        FakeZaroClient client(Own);
        a.factory.SetZaroClient(&client);
        a.manager.AddActiveAchievement("MULTIPLAYER_JOIN_10", nullptr);
        a.manager.AddActiveAchievement("PLAYED_MULTIPLAYER", nullptr);
        a.manager.RemoveActiveAchievement("MULTIPLAYER_JOIN_10");
        a.manager.RemoveActiveAchievement("PLAYED_MULTIPLAYER");
    };
    playOnlineGame();
    // Added alone, PLAYED_MULTIPLAYER brings the count from 0 to 1, as the next test shows. Here
    // MULTIPLAYER_JOIN_10 has counted the game already, and the total must not become 2.
    EXPECT_EQ(a.data.multiplayerJoins, 1u);
    EXPECT_EQ(a.platform.Calls(), std::vector<std::string>{"ToStore PLAYED_MULTIPLAYER"});
    EXPECT_FALSE(a.manager.HasActiveAchievement("MULTIPLAYER_JOIN_10"));

    // Game 1 was played above, so nine more make ten. From game 2 on PLAYED_MULTIPLAYER is
    // achieved in the copy and is not created again, so its unlock appears once, ahead of the one
    // for the tenth join.
    for (int game = 2; game <= 10; ++game) {
        playOnlineGame();
    }
    EXPECT_EQ(a.data.multiplayerJoins, 10u);
    EXPECT_EQ(a.platform.CallsOf("ToStore"),
              (std::vector<std::string>{"PLAYED_MULTIPLAYER", "MULTIPLAYER_JOIN_10"}));
}

TEST(ActiveAchievementTest, PlayedMultiplayerNeedsNoClientAndIsDroppedInTheSameCall) {
    // Not listed: the platform has no id for it, so its unlock has no effect.
    Achieving a({});
    // No client was set, and none is needed for this name, unlike the death achievements.
    a.manager.AddActiveAchievement("PLAYED_MULTIPLAYER", nullptr);
    EXPECT_EQ(a.data.multiplayerJoins, 1u);
    EXPECT_EQ(a.data.totalDeaths, 0u);
    EXPECT_FALSE(a.manager.HasActiveAchievement("PLAYED_MULTIPLAYER"));
    EXPECT_TRUE(a.platform.Calls().empty());
}

TEST(ActiveAchievementTest, AddingASingleTriggerEarnsItAtOnce) {
    Achieving a({"GOT_CAKE", "VISITED_WEBSITE"});
    a.manager.AddActiveAchievement("GOT_CAKE", nullptr);
    a.manager.AddActiveAchievement("VISITED_WEBSITE", nullptr);
    // No frame is played here: the update that runs inside each add earns the achievement, so the
    // unlocks come in the order of the adds.
    EXPECT_EQ(a.platform.CallsOf("ToStore"),
              (std::vector<std::string>{"GOT_CAKE", "VISITED_WEBSITE"}));
}

TEST(ActiveAchievementTest, UnknownNamesAndMissingClientsThrowAndRegisterNothing) {
    struct Row {
        std::string name;
        std::string what;
    };
    // An unknown name and a missing client give different messages, and both end with the name
    // asked for.
    const std::vector<Row> rows = {
        {"NOPE", "no such active achievement id NOPE"},
        {"DIE_100", "active achievement cannot be created if client is not active: DIE_100"},
        {"DIE_1337", "active achievement cannot be created if client is not active: DIE_1337"},
        {"DIE_WITH_OTHERS",
         "active achievement cannot be created if client is not active: DIE_WITH_OTHERS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No client is set. Only DIE_100 is listed, so the other rows show that the exception does
        // not depend on the platform knowing the name.
        Achieving a({"DIE_100"});
        try {
            a.manager.AddActiveAchievement(row.name, nullptr);
            // Caught by hand, because the message is compared as well as the type. Reaching this
            // line means the add returned normally.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), row.what);
        }
        EXPECT_FALSE(a.manager.HasActiveAchievement(row.name));
    }
}

TEST(ActiveAchievementTest, AFinishedGameIsForgottenByTheFactoryAndTheManager) {
    ScriptedAchievements platform;
    // This test uses the global manager and factory, since the end of a client is announced to
    // those and not to objects of a test's own.
    g_achievementManager = std::make_unique<AchievementManager>(platform);
    g_achievementManager->SetActiveAchFactory(&g_activeAchievementFactoryImpl);
    auto client = std::make_unique<FakeZaroClient>(Own);
    g_activeAchievementFactoryImpl.SetZaroClient(client.get());
    g_achievementManager->AddActiveAchievement("DIE_WITH_OTHERS", nullptr);
    g_achievementManager->AddActiveAchievement("DIE_100", nullptr);
    g_achievementManager->AddActiveAchievement("MULTIPLAYER_JOIN_10", nullptr);
    ASSERT_TRUE(g_achievementManager->HasActiveAchievement("DIE_100"));

    // Destroying the client must clear the factory's pointer and remove the achievements that read
    // from it. The manager has to be alive at this point for them to be removed.
    client.reset();
    EXPECT_EQ(g_activeAchievementFactoryImpl.GetZaroClient(), nullptr);
    EXPECT_FALSE(g_achievementManager->HasActiveAchievement("DIE_WITH_OTHERS"));
    EXPECT_FALSE(g_achievementManager->HasActiveAchievement("DIE_100"));
    EXPECT_THROW(g_activeAchievementFactoryImpl.Create("DIE_100", nullptr), std::runtime_error);
    // A frame after the game ended reads nothing of it.
    platform.CompleteFetch();
    // The fetch is complete, so this is a full update. An achievement left behind would read the
    // destroyed client here.
    g_achievementManager->Update(0.1f);
    // The manager holds the local platform, so it must go before the test returns. The next test
    // also expects no manager, and the join counted above is wiped from the global counters.
    g_achievementManager.reset();
    g_activeAchievementData = ActiveAchievementData{};
}

TEST(ActiveAchievementTest, WithoutAManagerTheGlobalCallsDoNothing) {
    ASSERT_EQ(g_achievementManager, nullptr);
    // With a manager and its factory this unknown name would throw, so silence shows that the call
    // stops before reaching them.
    EXPECT_NO_THROW(AchievementManager::AddActiveAchievementGlobal("NOPE", nullptr));
    EXPECT_NO_THROW(AchievementManager::RemoveActiveAchievementGlobal("DIE_100"));
    { FakeZaroClient client(Own); } // destroying a client without a manager
}

TEST(ActiveAchievementTest, TheCountersAreEightBytesInOrder) {
    ActiveAchievementData data;
    // Four different bytes make the order visible: the lowest comes first, so 0x01020304 is
    // written as 04 03 02 01.
    data.totalDeaths = 0x01020304;
    data.multiplayerJoins = 5;
    testing::ExpectGoldenRows({
        testing::Golden("the two counters", data,
                        Zavediduver::Buffer{0x04, 0x03, 0x02, 0x01, 0x05, 0x00, 0x00, 0x00}),
        testing::Golden("new counters", ActiveAchievementData{}, Zavediduver::Buffer(8)),
    });
}

TEST(ActiveAchievementTest, AchievementsBinRoundTripsAndAMissingFileKeepsTheCounters) {
    Zavediduver::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "achievements.bin";

    ActiveAchievementData loaded;
    loaded.totalDeaths = 7;
    // The file does not exist yet, so the 7 set above must survive the load.
    ActiveAchievementSaver::Load(loaded, file);
    EXPECT_EQ(loaded.totalDeaths, 7u);

    ActiveAchievementData saved;
    saved.totalDeaths = 1337;
    saved.multiplayerJoins = 3;
    ASSERT_TRUE(ActiveAchievementSaver::Save(saved, file));
    EXPECT_EQ(std::filesystem::file_size(file), 8u);
    // Saving goes through a temporary file, which must be gone once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(file)));
    // Loads over counters that hold 7, so equality shows that both fields were replaced by 1337
    // and 3.
    ActiveAchievementSaver::Load(loaded, file);
    EXPECT_EQ(loaded, saved);
}

TEST(ActiveAchievementTest, AShortOrLongAchievementsFileReadsItsFirstEightBytes) {
    struct Row {
        std::string name;
        std::string bytes;
        ActiveAchievementData expected;
    };
    const auto counters = [](uint32_t deaths, uint32_t joins) {
        ActiveAchievementData data;
        data.totalDeaths = deaths;
        data.multiplayerJoins = joins;
        return data;
    };
    // The lengths are given because the bytes contain zeros, at which a plain literal would end.
    // Bytes that are absent read as zero: 02 01 alone gives 0x0102, and six bytes still give 9
    // joins. In the last row the two FF bytes lie past the eighth and are ignored.
    const std::vector<Row> rows = {
        {"an empty file", "", counters(0, 0)},
        {"two bytes", std::string("\x02\x01", 2), counters(0x0102, 0)},
        {"six bytes", std::string("\x01\x00\x00\x00\x09\x00", 6), counters(1, 9)},
        {"ten bytes", std::string("\x01\x00\x00\x00\x09\x00\x00\x00\xFF\xFF", 10), counters(1, 9)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream in(row.bytes, std::ios::binary);
        // Starts from 50 and 50, so a field the short input does not reach is seen to become 0 and
        // not keep its old value.
        ActiveAchievementData data = counters(50, 50);
        ActiveAchievementSaver::Read(in, data);
        EXPECT_EQ(data, row.expected);
    }
}

} // namespace
} // namespace Zaro
