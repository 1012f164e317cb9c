// The platform achievements over the scripted platform layer: what a fetch keeps, and what an
// unlock asks of the service.
#include "app/services/PlatformAchievements.h"
#include "testsupport/services/ScriptedConnection.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ThirdParty {
namespace {

using testing::ScriptedConnection;

// Title and text are built from the id, so a check on a record can tell which listed achievement
// its texts came from.
ServiceAchievement Listed(const std::string& id, ServiceAchievementState state) {
    return ServiceAchievement{id, id + " title", id + " text", state};
}

// The base class is built first, so its queue already exists when the achievements take it.
// Answers of the service take effect in Settle, while the two callbacks below note what the
// achievements report.
struct AchievementsWorld : ScriptedConnection {
    AchievementsWorld() : achievements(queue) {
        achievements.SetOnAchievementGetCallback(
            [this](const Achievement& achievement) { got[achievement.name] = achievement; });
        achievements.SetOnStoreCallback(
            [this](const AchievementSummary& summary) { stored.push_back(summary); });
    }
    // Asks for the name and returns what the callback got, if anything.
    const Achievement* Get(const std::string& name) {
        // Old answers are cleared so that a record left by an earlier call cannot pass for a new
        // one. This also ends the life of the pointer returned last time, so a test may use a
        // result only until its next Get.
        got.clear();
        // There is no Settle between the request and the lookup, so the callback has to run inside
        // GetAchievement itself. A name that is not known gives no callback, and Get returns null.
        achievements.GetAchievement(name);
        const auto found = got.find(name);
        return found == got.end() ? nullptr : &found->second;
    }

    PlatformAchievements achievements;
    std::map<std::string, Achievement> got;
    std::vector<AchievementSummary> stored;
};

TEST(AchievementsThreaded, AFetchKeepsOnlyDictionaryNamesAndNeverReplacesARecord) {
    AchievementsWorld world;
    // The two fetches disagree on got_cake, Unlocked first and Hidden second, which shows whose
    // record is kept. Only the second lists die_1337, which shows that it is still merged in.
    world.factory.ScriptAchievementFetch(
        ServiceStatus::Valid,
        {Listed("velmora.achievement.got_cake", ServiceAchievementState::Unlocked),
         Listed("velmora.achievement.die_100", ServiceAchievementState::Revealed),
         Listed("velmora.achievement.beat_1_level", ServiceAchievementState::Hidden),
         Listed("someone.elses.achievement", ServiceAchievementState::Unlocked)});
    world.factory.ScriptAchievementFetch(
        ServiceStatus::Valid,
        {Listed("velmora.achievement.got_cake", ServiceAchievementState::Hidden),
         Listed("velmora.achievement.die_1337", ServiceAchievementState::Unlocked)});
    // Two requests before the first answer: two fetches, and both results run, in turn.
    world.factory.AnswerInRequestOrder();
    world.achievements.Init();
    world.achievements.Init();
    // Both fetches have been asked for, but their results have not run yet, so the achievements
    // still count as uninitialised.
    EXPECT_FALSE(world.achievements.IsInitialized());
    world.Settle();
    ASSERT_TRUE(world.achievements.IsInitialized());

    struct Row {
        const char* name;
        bool known;
        bool achieved;
    };
    const std::vector<Row> rows = {
        {"GOT_CAKE", true, true},         // the first fetch's record stays
        {"DIE_100", true, false},         // revealed is not achieved
        {"BEAT_1_LEVEL", true, false},    // neither is hidden
        {"DIE_1337", true, true},         // a later fetch adds names
        {"END_WITH_MONEY", false, false}, // not in the dictionary
        {"BEAT_10_LEVELS", false, false}, // in the dictionary, not listed
    };
    for (const Row& row : rows) {
        // An unknown name shows as a null pointer, a known one as a record whose achieved flag is
        // then compared. DIE_100, for example, is found but not achieved.
        const Achievement* got = world.Get(row.name);
        ASSERT_EQ(got != nullptr, row.known) << row.name;
        if (got != nullptr) {
            EXPECT_EQ(got->achieved, row.achieved) << row.name;
        }
    }
    const Achievement* cake = world.Get("GOT_CAKE");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->displayName, "velmora.achievement.got_cake title");
    EXPECT_EQ(cake->description, "velmora.achievement.got_cake text");
}

TEST(AchievementsThreaded, UntilAFetchSucceedsEveryQueryAndUnlockIsIgnored) {
    AchievementsWorld world;
    // The stale answer carries a list that would be usable, yet it is ignored just like the failed
    // one: only a Valid status initialises the achievements.
    world.factory.ScriptAchievementFetch(
        ServiceStatus::Stale,
        {Listed("velmora.achievement.got_cake", ServiceAchievementState::Hidden)});
    world.factory.ScriptAchievementFetch(ServiceStatus::Failed, {});
    world.achievements.Init();
    world.Settle();
    world.achievements.Init();
    world.Settle();
    EXPECT_FALSE(world.achievements.IsInitialized());
    // Before a successful fetch an unlock is dropped, not kept for later: nothing reaches the
    // service and the store callback stays silent.
    world.achievements.SetAchievementToStore(Achievement{"GOT_CAKE", "", "", false});
    EXPECT_EQ(world.Get("GOT_CAKE"), nullptr);
    EXPECT_TRUE(world.factory.Unlocked().empty());
    EXPECT_TRUE(world.stored.empty());

    // A later Init fetches again.
    world.factory.ScriptAchievementFetch(
        ServiceStatus::Valid,
        {Listed("velmora.achievement.got_cake", ServiceAchievementState::Hidden)});
    world.achievements.Init();
    world.Settle();
    EXPECT_TRUE(world.achievements.IsInitialized());
    EXPECT_NE(world.Get("GOT_CAKE"), nullptr);

    // Initialised, a further Init asks for nothing.
    world.achievements.Init();
    world.Settle();
    world.achievements.Store();
    // Neither Store nor Reset discards the fetched records, so GOT_CAKE can still be looked up
    // afterwards.
    world.achievements.Reset();
    EXPECT_NE(world.Get("GOT_CAKE"), nullptr);
}

TEST(AchievementsThreaded, AnUnlockIsSentEvenWhenTheServiceReportsItAchieved) {
    AchievementsWorld world;
    world.factory.ScriptAchievementFetch(
        ServiceStatus::Valid,
        {Listed("velmora.achievement.got_cake", ServiceAchievementState::Unlocked),
         Listed("velmora.achievement.die_100", ServiceAchievementState::Revealed)});
    world.achievements.Init();
    world.Settle();

    // The service already reports this one as unlocked, and the unlock is sent all the same. The
    // false in the argument does not hold it back, since the call itself is the request to unlock.
    world.achievements.SetAchievementToStore(Achievement{"GOT_CAKE", "", "", false});
    // Setting an achievement in memory takes the same path as storing it: the id goes to the
    // service and the store callback runs.
    world.achievements.SetAchievementInMemory(Achievement{"DIE_100", "", "", false});
    // Neither of these two is sent, for different reasons: END_WITH_MONEY has no id in the
    // dictionary, while BEAT_10_LEVELS has one but was not in the fetched list.
    world.achievements.SetAchievementToStore(Achievement{"END_WITH_MONEY", "", "", false});
    world.achievements.SetAchievementToStore(Achievement{"BEAT_10_LEVELS", "", "", false});
    EXPECT_EQ(world.factory.Unlocked(), (std::vector<std::string>{"velmora.achievement.got_cake",
                                                                  "velmora.achievement.die_100"}));
    // Two of the four calls produced a summary, one for each id sent. An unlock is reported as
    // full progress, 100 of 100.
    ASSERT_EQ(world.stored.size(), 2u);
    EXPECT_EQ(world.stored[0].name, "GOT_CAKE");
    EXPECT_EQ(world.stored[0].current, 100u);
    EXPECT_EQ(world.stored[0].total, 100u);
    EXPECT_EQ(world.stored[1].name, "DIE_100");
    const Achievement* dieHundred = world.Get("DIE_100");
    ASSERT_NE(dieHundred, nullptr);
    // The kept record turned achieved with the unlock, without another fetch: the service had
    // listed it as Revealed, and the argument said false.
    EXPECT_TRUE(dieHundred->achieved);
}

TEST(AchievementsThreaded, TranslatingAnIdOutsideTheDictionaryThrows) {
    // The function is static, so it needs no world and no fetch. It throws for an id it does not
    // know, so a caller holding a list from the service has to leave out foreign ids first, as the
    // fetch above does. The text compared is that of the Boost.Bimap lookup.
    try {
        PlatformAchievements::TranslateAchievement(
            Listed("someone.elses.achievement", ServiceAchievementState::Unlocked));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bimap<>: invalid key");
    }
}

} // namespace
} // namespace ThirdParty
