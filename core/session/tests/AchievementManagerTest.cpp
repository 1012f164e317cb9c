// The achievement manager over a scripted platform service: when it reads the platform, how
// story floors synchronise the passive achievements, and that each unlock happens once.
#include "core/session/achievements/AchievementManager.h"

#include "core/session/achievements/ActiveAchievementFactoryImpl.h"
#include "core/session/achievements/OfflineAchievements.h"
#include "core/session/achievements/PassiveAchievementTriggerFactory.h"
#include "core/session/progression/SinglePlayerData.h"
#include "core/session/tests/FakeZaroClient.h"
#include "testsupport/session/ScriptedAchievements.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::FakeZaroClient;
using testing::ScriptedAchievements;

// Passes every request to the story's factory and remembers what was asked.
class RecordingTriggerFactory : public AchievementTriggerFactory {
public:
    // The factory is given the record once, here, and the floors a test marks as beaten later
    // still count for its triggers.
    explicit RecordingTriggerFactory(const SinglePlayerData& record) : m_factory(record) {}

    std::vector<std::unique_ptr<AchievementTrigger>>
    Create(const std::vector<std::string>& names) override {
        // Noted before the names are passed on, so a request is remembered whatever the story's
        // factory makes of it.
        asked.push_back(names);
        return m_factory.Create(names);
    }

    // One list of names for each Create call, in call order: size() counts the calls and back() is
    // the latest one.
    std::vector<std::vector<std::string>> asked;

private:
    PassiveAchievementTriggerFactory m_factory;
};

// A story of 101 floors with default statuses. Tests beat a floor by writing its bestDeathCount,
// where 0 also earns the gold.
SinglePlayerData Story() {
    SinglePlayerData record;
    record.levelCount = 101;
    record.levelStatuses.resize(101);
    return record;
}

// The manager of a story floor: a record with floor 0 beaten (so "BEAT_1_LEVEL" is met), the
// passive factory over it and the active factory over counters of the test's own.
struct StoryFloor {
    explicit StoryFloor(std::vector<ThirdParty::Achievement> listed)
        : platform(std::move(listed)), manager(platform), record(Story()), passive(record),
          active(data) {
        // Set after `passive` was built over the record, and still seen, because triggers are only
        // created when a test synchronises.
        record.levelStatuses[0].bestDeathCount = 3;
        manager.SetPassiveAchFactory(&passive);
        manager.SetActiveAchFactory(&active);
    }
    // Signs in and lets one frame fill the platform copy.
    void SignIn() {
        platform.CompleteFetch();
        manager.Update(0.0f);
        // Drops the calls made while filling the copy, so a test can compare the whole list with
        // what it caused itself.
        platform.ClearCalls();
    }

    // The order of the members matters, as they are built in this order: the manager takes the
    // platform, `passive` takes the record and `active` takes the counters, each of which must
    // come first.
    ScriptedAchievements platform;
    AchievementManager manager;
    SinglePlayerData record;
    RecordingTriggerFactory passive;
    ActiveAchievementData data;
    ActiveAchievementFactoryImpl active;
};

// A platform that lists the whole id list of the manager, with nothing achieved yet.
std::vector<ThirdParty::Achievement> AllListed() {
    std::vector<std::string> names(AchievementManager::m_achIDList.begin(),
                                   AchievementManager::m_achIDList.end());
    return ScriptedAchievements::Listed(names);
}

TEST(AchievementManagerTest, BeforeSignInUpdateDoesNothingButAnAddStillUpdatesOnce) {
    StoryFloor floor(AllListed());
    FakeZaroClient client(1);
    client.SetDeaths(1, 5);
    // DIE_100 cannot be created without a client, so the client is set before the add.
    floor.active.SetZaroClient(&client);
    floor.manager.Init();
    floor.manager.AddActiveAchievement("DIE_100", nullptr);
    EXPECT_EQ(floor.data.totalDeaths, 5u) << "the add runs one update of 0 seconds";

    client.SetDeaths(1, 7);
    // The copy is not filled yet, so this frame leaves the total at 5 although the client now
    // reports 7 deaths.
    floor.manager.Update(1.0f);
    EXPECT_EQ(floor.data.totalDeaths, 5u);
    EXPECT_EQ(floor.platform.Calls(), std::vector<std::string>{"Init"});
    ThirdParty::Achievement info{"BEAT_1_LEVEL", "", "", false};
    EXPECT_FALSE(floor.manager.GetAchievementInfo(info));

    floor.platform.CompleteFetch();
    // The fetch is complete, so this one frame both fills the copy, with 41 Get calls, and updates
    // the active achievement to 7 deaths.
    floor.manager.Update(1.0f);
    EXPECT_EQ(floor.data.totalDeaths, 7u);
    EXPECT_EQ(floor.platform.CallsOf("Get").size(), 41u);
}

TEST(AchievementManagerTest, ThePlatformCopyIsFilledOnceAndAnswersInfo) {
    StoryFloor floor(ScriptedAchievements::Listed({"BEAT_1_LEVEL", "GOT_CAKE"}));
    floor.SignIn();
    floor.manager.Update(0.1f);
    EXPECT_TRUE(floor.platform.CallsOf("Get").empty()) << "filled once, never refreshed";

    // Handed in as achieved, so the false read back below shows that the flag was overwritten from
    // the copy.
    ThirdParty::Achievement info{"GOT_CAKE", "", "", true};
    ASSERT_TRUE(floor.manager.GetAchievementInfo(info));
    EXPECT_EQ(info.displayName, "GOT_CAKE title");
    EXPECT_EQ(info.description, "GOT_CAKE text");
    EXPECT_FALSE(info.achieved);

    // This name is not listed, so the call returns false and must leave the caller's fields as
    // they were.
    ThirdParty::Achievement forums{"VISTED_FORUMS", "kept", "", false};
    EXPECT_FALSE(floor.manager.GetAchievementInfo(forums));
    EXPECT_EQ(forums.displayName, "kept");
}

TEST(AchievementManagerTest, SynchronisingAnEmptyCopyHandsAllNamesOverAndSendsTheMetOnes) {
    StoryFloor floor(AllListed());
    // Without a sign-in the copy is empty, so no name can be ruled out as achieved and the whole
    // list is passed to the factory.
    floor.manager.SyncAchievements(g_enabledPassiveAchIds);

    ASSERT_EQ(floor.passive.asked.size(), 1u);
    EXPECT_EQ(floor.passive.asked[0], g_enabledPassiveAchIds);
    // Sent at once; the service drops it while it is not initialised.
    EXPECT_EQ(floor.platform.Calls(), (std::vector<std::string>{"InMemory BEAT_1_LEVEL", "Store"}));
    EXPECT_FALSE(floor.platform.IsUnlocked("BEAT_1_LEVEL"));
    // BEAT_1_LEVEL is met by floor 0, so its trigger is gone once sent, even though the platform
    // dropped the call. One beaten floor is too few for BEAT_10_LEVELS, whose trigger stays.
    EXPECT_EQ(floor.manager.GetAchievementTrigger("BEAT_1_LEVEL"), nullptr);
    EXPECT_NE(floor.manager.GetAchievementTrigger("BEAT_10_LEVELS"), nullptr);
}

TEST(AchievementManagerTest, SynchronisingAfterSignInSkipsWhatThePlatformHasOrLacks) {
    std::vector<ThirdParty::Achievement> listed = ScriptedAchievements::Listed(
        {"BEAT_1_LEVEL", "BEAT_10_LEVELS", "DEFEAT_BOSS_1", "DIE_WITH_OTHERS"});
    // DEFEAT_BOSS_1 and DIE_WITH_OTHERS start as achieved, while BEAT_50_LEVELS is left off the
    // list altogether.
    listed[2].achieved = true;
    listed[3].achieved = true;
    StoryFloor floor(listed);
    FakeZaroClient client(1);
    floor.active.SetZaroClient(&client);
    // Added before the sign-in, while the copy is still empty. Afterwards the manager would see it
    // as achieved and not create it, and there would be nothing to drop.
    floor.manager.AddActiveAchievement("DIE_WITH_OTHERS", nullptr);
    floor.SignIn();

    floor.manager.SyncAchievements(
        {"BEAT_1_LEVEL", "BEAT_10_LEVELS", "DEFEAT_BOSS_1", "BEAT_50_LEVELS", "DIE_WITH_OTHERS"});
    // Of the five names only two remain: DEFEAT_BOSS_1 and DIE_WITH_OTHERS are achieved already,
    // and BEAT_50_LEVELS is unknown to the platform.
    EXPECT_EQ(floor.passive.asked.back(),
              (std::vector<std::string>{"BEAT_1_LEVEL", "BEAT_10_LEVELS"}));
    EXPECT_EQ(floor.platform.Calls(), (std::vector<std::string>{"InMemory BEAT_1_LEVEL", "Store"}));
    EXPECT_TRUE(floor.platform.IsUnlocked("BEAT_1_LEVEL"));
    // The copy's flag follows, so the name is not pending at the next floor.
    ThirdParty::Achievement info{"BEAT_1_LEVEL", "", "", false};
    ASSERT_TRUE(floor.manager.GetAchievementInfo(info));
    EXPECT_TRUE(info.achieved);
    // An active achievement the platform already has is dropped.
    EXPECT_FALSE(floor.manager.HasActiveAchievement("DIE_WITH_OTHERS"));
}

TEST(AchievementManagerTest, SynchronisingWhatIsAllAchievedSendsNothing) {
    std::vector<ThirdParty::Achievement> listed = AllListed();
    for (ThirdParty::Achievement& achievement : listed) {
        achievement.achieved = true;
    }
    StoryFloor floor(listed);
    floor.SignIn();
    floor.manager.SyncAchievements(g_enabledPassiveAchIds);
    // The factory is still asked, but for an empty list, so BEAT_1_LEVEL is not sent again
    // although floor 0 meets it.
    EXPECT_EQ(floor.passive.asked.back(), std::vector<std::string>{});
    EXPECT_TRUE(floor.platform.Calls().empty());
    EXPECT_EQ(floor.manager.GetAchievementTrigger("BEAT_10_LEVELS"), nullptr);
}

TEST(AchievementManagerTest, ATriggerOfAnEarlierFloorKeepsItsPlace) {
    StoryFloor floor(AllListed());
    // One beaten floor does not meet this trigger, so it is kept, and there is no sign-in that
    // could mark it as achieved in between.
    floor.manager.SyncAchievements({"BEAT_10_LEVELS"});
    AchievementTrigger* first = floor.manager.GetAchievementTrigger("BEAT_10_LEVELS");
    ASSERT_NE(first, nullptr);
    floor.manager.SyncAchievements({"BEAT_10_LEVELS"});
    // Compares addresses: the second synchronisation must not replace the trigger, or pointers
    // handed out earlier would dangle.
    EXPECT_EQ(floor.manager.GetAchievementTrigger("BEAT_10_LEVELS"), first);
}

TEST(AchievementManagerTest, AWinRecordedFiresTheTriggersItMeetsWithOneStore) {
    StoryFloor floor(AllListed());
    floor.SignIn();
    floor.manager.SyncAchievements(g_enabledPassiveAchIds);
    // The synchronisation has already sent BEAT_1_LEVEL for floor 0. Clearing its calls lets the
    // next check show that an update with an unchanged record stays silent.
    floor.platform.ClearCalls();

    floor.manager.UpdatePassiveAchievements();
    EXPECT_TRUE(floor.platform.Calls().empty()) << "nothing new is met";

    floor.record.levelStatuses[24].bestDeathCount = 0; // the first boss, with gold
    floor.manager.UpdatePassiveAchievements();
    // Two achievements are met by the one win, yet they are set in memory first and stored
    // together, so a single Store is expected.
    EXPECT_EQ(floor.platform.CallsOf("Store").size(), 1u);
    std::vector<std::string> sent = floor.platform.CallsOf("InMemory");
    // Sorted because the order in which triggers fire is not part of what is tested.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"DEATH_GOLD_1", "DEFEAT_BOSS_1"}));
    EXPECT_EQ(floor.manager.GetAchievementTrigger("DEFEAT_BOSS_1"), nullptr);
    EXPECT_NE(floor.manager.GetAchievementTrigger("DEFEAT_BOSS_2"), nullptr);
}

TEST(AchievementManagerTest, AnUnlockHappensOnceAndOnlyForListedNames) {
    StoryFloor floor(ScriptedAchievements::Listed({"GOT_CAKE"}));
    floor.SignIn();
    floor.manager.UnlockAchievement("GOT_CAKE");
    // The first unlock marks the copy, so the repeat sends nothing. END_WITH_MONEY is not listed
    // and sends nothing either, which leaves one call out of three.
    floor.manager.UnlockAchievement("GOT_CAKE");
    floor.manager.UnlockAchievement("END_WITH_MONEY");
    EXPECT_EQ(floor.platform.Calls(), std::vector<std::string>{"ToStore GOT_CAKE"});

    // An achievement the copy has as achieved is not even created.
    floor.manager.AddActiveAchievement("GOT_CAKE", nullptr);
    EXPECT_FALSE(floor.manager.HasActiveAchievement("GOT_CAKE"));
    EXPECT_EQ(floor.platform.Calls().size(), 1u);
}

TEST(AchievementManagerTest, AnAchievementThatIsDoneAndMetIsUnlockedNotJustDropped) {
    StoryFloor floor(ScriptedAchievements::Listed({"PLAYED_MULTIPLAYER"}));
    floor.SignIn();
    // The add runs an update at once, and this achievement is finished by it. It has to be
    // unlocked before it is dropped, or the player would never get it.
    floor.manager.AddActiveAchievement("PLAYED_MULTIPLAYER", nullptr);
    EXPECT_EQ(floor.platform.Calls(), std::vector<std::string>{"ToStore PLAYED_MULTIPLAYER"});
    // Removing a name that is not registered, or adding without a factory, changes nothing.
    floor.manager.RemoveActiveAchievement("PLAYED_MULTIPLAYER");
    floor.manager.SetActiveAchFactory(nullptr);
    floor.manager.AddActiveAchievement("GOT_CAKE", nullptr);
    EXPECT_FALSE(floor.manager.HasActiveAchievement("GOT_CAKE"));
}

TEST(AchievementManagerTest, WithoutAPassiveFactoryNothingIsSynchronised) {
    StoryFloor floor(AllListed());
    floor.manager.SetPassiveAchFactory(nullptr);
    floor.manager.SyncAchievements(g_enabledPassiveAchIds);
    // BEAT_1_LEVEL is met and would be sent even before a sign-in, so an empty call list shows
    // that nothing was synchronised.
    EXPECT_TRUE(floor.platform.Calls().empty());
}

TEST(AchievementManagerTest, OfflineTheManagerNeverUnlocks) {
    ThirdParty::OfflineAchievements offline;
    AchievementManager manager(offline);
    SinglePlayerData record = Story();
    // Floor 0 is beaten, so BEAT_1_LEVEL is met and the manager has something it would unlock.
    record.levelStatuses[0].bestDeathCount = 0;
    PassiveAchievementTriggerFactory passive(record);
    manager.SetPassiveAchFactory(&passive);
    manager.SetActiveAchFactory(&g_activeAchievementFactoryImpl);
    manager.Init();
    EXPECT_FALSE(manager.IsInitialized());

    manager.SyncAchievements(g_enabledPassiveAchIds);
    manager.AddActiveAchievement("GOT_CAKE", nullptr);
    manager.Update(0.1f);
    manager.UnlockAchievement("GOT_CAKE");
    ThirdParty::Achievement info{"GOT_CAKE", "", "", false};
    // The platform never signs in, so the copy stays empty through the update and the unlock, and
    // no name has any info.
    EXPECT_FALSE(manager.GetAchievementInfo(info));
    // The met trigger is used up as it would be online, while the unmet one waits.
    EXPECT_EQ(manager.GetAchievementTrigger("BEAT_1_LEVEL"), nullptr);
    EXPECT_NE(manager.GetAchievementTrigger("BEAT_10_LEVELS"), nullptr);
}

} // namespace
} // namespace Zaro
