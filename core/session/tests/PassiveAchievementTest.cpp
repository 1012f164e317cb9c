// The passive achievements over synthetic progression records: which conditions hold, and
// that the shared caches answer within one pass and see changes in the next.
#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/MedalCountAch.h"
#include "core/session/achievements/PassiveAchievementTriggerFactory.h"
#include "core/session/progression/SinglePlayerData.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// Keeps levelCount and the number of statuses equal. The default of 101 gives floors 0 to 100,
// none of them beaten, timed or passed.
SinglePlayerData FreshRecord(uint32_t floors = 101) {
    SinglePlayerData record;
    record.levelCount = floors;
    record.levelStatuses.resize(floors);
    return record;
}

// A death count is what marks a floor as beaten; time and time attack stay unset. The floor must
// be below the record's count, as the index isn't checked. Three deaths are too many for gold on
// floor 0.
void Beat(SinglePlayerData& record, uint32_t floor, uint32_t deaths = 3) {
    record.levelStatuses[floor].bestDeathCount = deaths;
}

// Every floor beaten, timed and passed in time attack.
SinglePlayerData CompletedRecord() {
    SinglePlayerData record = FreshRecord();
    for (LevelStatus& status : record.levelStatuses) {
        status.bestDeathCount = 1;
        status.bestTime = 500000;
        status.timeAttackPassed = true;
    }
    return record;
}

// Keeps the order of the triggers, so comparing the result checks their order too.
std::vector<std::string> NamesOf(const std::vector<std::unique_ptr<AchievementTrigger>>& triggers) {
    std::vector<std::string> names;
    for (const auto& trigger : triggers) {
        names.push_back(trigger->GetName());
    }
    return names;
}

// The factory makes triggers only for achievements still to be earned, so an empty result means
// the condition already holds. A name it doesn't know is skipped too and would also read as met,
// so pass only names from the enabled list.
bool Met(const SinglePlayerData& record, const std::string& name) {
    PassiveAchievementTriggerFactory factory(record);
    return factory.Create({name}).empty();
}

TEST(PassiveAchievementTest, AFreshRecordGivesATriggerForEveryName) {
    const SinglePlayerData record = FreshRecord();
    PassiveAchievementTriggerFactory factory(record);
    EXPECT_EQ(NamesOf(factory.Create(g_enabledPassiveAchIds)), g_enabledPassiveAchIds);
    // Pins the size of the list: adding or removing an enabled achievement means changing this
    // number.
    EXPECT_EQ(g_enabledPassiveAchIds.size(), 25u);
}

TEST(PassiveAchievementTest, BeatingFloorZeroOnlyMeetsOneLevelBeaten) {
    SinglePlayerData record = FreshRecord();
    Beat(record, 0, 5); // more deaths than gold allows, no time, no time attack
    PassiveAchievementTriggerFactory factory(record);

    // The full list less one name, the others in their order, so any second achievement that floor
    // 0 wrongly met would show.
    std::vector<std::string> expected = g_enabledPassiveAchIds;
    std::erase(expected, "BEAT_1_LEVEL");
    EXPECT_EQ(NamesOf(factory.Create(g_enabledPassiveAchIds)), expected);
}

TEST(PassiveAchievementTest, EachKindOfConditionHoldsExactlyAtItsBoundary) {
    struct Row {
        std::string name;
        std::function<SinglePlayerData()> record;
        std::string achievement;
        bool met;
    };
    // Floors 0 to 100 are 101; leaving out 99 makes exactly 100 beaten. One record thus serves two
    // rows: the count is reached while the boss floor 99 is still open.
    const auto hundredBeatenWithoutFloor99 = [] {
        SinglePlayerData r = FreshRecord();
        for (uint32_t floor = 0; floor <= 100; ++floor) {
            if (floor != 99) {
                Beat(r, floor);
            }
        }
        return r;
    };
    // Sets deaths, time and time attack apart from each other, so a row can meet one condition and
    // miss the rest. The inner lambda must capture by value, since it runs in the loop below, long
    // after these parameters are gone.
    const auto floorZero = [](uint32_t deaths, uint64_t time, bool passed) {
        return [=] {
            SinglePlayerData r = FreshRecord();
            r.levelStatuses[0].bestDeathCount = deaths;
            r.levelStatuses[0].bestTime = time;
            r.levelStatuses[0].timeAttackPassed = passed;
            return r;
        };
    };
    // The number of lives a finished run was played with. 0 is a real result and differs from
    // NoLimitedLivesRecord, which means no run was finished.
    const auto completedWithLives = [](uint32_t lives) {
        return [=] {
            SinglePlayerData r = CompletedRecord();
            r.limitedLivesRecord = lives;
            return r;
        };
    };
    const uint64_t none = LevelStatus::NoTime;
    const std::vector<Row> rows = {
        {"100 floors beaten", hundredBeatenWithoutFloor99, "BEAT_100_LEVELS", true},
        {"floor 99 missing from the 100", hundredBeatenWithoutFloor99, "DEFEAT_BOSS_4", false},
        {"9 floors beaten are not 10",
         [] {
             SinglePlayerData r = FreshRecord();
             // Floors 0 to 8, nine in all, one short of the ten needed.
             for (uint32_t floor = 0; floor < 9; ++floor) {
                 Beat(r, floor);
             }
             return r;
         },
         "BEAT_10_LEVELS", false},
        {"boss floor 24 beaten",
         [] {
             SinglePlayerData r = FreshRecord();
             // Only the boss floor itself is beaten; the floors before it don't matter.
             Beat(r, 24);
             return r;
         },
         "DEFEAT_BOSS_1", true},
        {"a boss floor beyond the record", [] { return FreshRecord(10); }, "DEFEAT_BOSS_1", false},
        {"deaths equal to the gold threshold", floorZero(0, none, false), "DEATH_GOLD_1", true},
        {"one death more than gold", floorZero(1, none, false), "DEATH_GOLD_1", false},
        {"a time equal to floor 0's gold time", floorZero(4, 8000, false), "TIMER_GOLD_1", true},
        {"a millisecond slower than gold", floorZero(4, 8001, false), "TIMER_GOLD_1", false},
        {"time attack passed", floorZero(4, none, true), "TIME_ATTACK_GOLD_1", true},
        {"time attack not passed", floorZero(0, 100, false), "TIME_ATTACK_GOLD_1", false},
        {"a floor beyond the best-score table earns no medal",
         [] {
             SinglePlayerData r = FreshRecord(102);
             // Zero deaths would be gold on floor 0, but floor 101 has no entry to compare with,
             // so the medal count stays 0 and misses the 1 required.
             r.levelStatuses[101].bestDeathCount = 0;
             return r;
         },
         "DEATH_GOLD_1", false},
        {"every floor beaten", completedWithLives(SinglePlayerData::NoLimitedLivesRecord),
         "BEAT_SINGLE_PLAYER", true},
        {"one floor not beaten",
         [] {
             SinglePlayerData r = CompletedRecord();
             // One gap in the middle is enough, so the check has to look at every floor and not
             // just the last one.
             r.levelStatuses[50].bestDeathCount = LevelStatus::NoDeathCount;
             return r;
         },
         "BEAT_SINGLE_PLAYER", false},
        {"no floors at all count as every floor beaten", [] { return FreshRecord(0); },
         "BEAT_SINGLE_PLAYER", true},
        {"a run finished with 3 lives", completedWithLives(3), "LIMITED_LIVES_2", true},
        {"a run finished with 2 lives is not 3", completedWithLives(2), "LIMITED_LIVES_2", false},
        {"a run finished with 2 lives", completedWithLives(2), "LIMITED_LIVES_1", true},
        {"a run finished with 1 life", completedWithLives(1), "LIMITED_LIVES_0", true},
        {"all modes without a finished run",
         completedWithLives(SinglePlayerData::NoLimitedLivesRecord), "BEAT_GAME_WITH_ALL_MODES",
         false},
        {"all modes with a run finished with 0 lives", completedWithLives(0),
         "BEAT_GAME_WITH_ALL_MODES", true},
        {"all modes with one floor untimed",
         [] {
             SinglePlayerData r = CompletedRecord();
             // Floor 7 is still beaten and the run is finished, so the missing time alone decides
             // the result.
             r.levelStatuses[7].bestTime = LevelStatus::NoTime;
             r.limitedLivesRecord = 1;
             return r;
         },
         "BEAT_GAME_WITH_ALL_MODES", false},
    };
    // Neighbouring rows ask for the same achievement on different records, such as DEATH_GOLD_1
    // with 0 deaths and then 1. A count cached for one row must not answer the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Met(row.record(), row.achievement), row.met);
    }
}

TEST(PassiveAchievementTest, ThePassReadsTheCacheUntilTheNextPassStarts) {
    SinglePlayerData record = FreshRecord();
    PassiveAchievementTriggerFactory factory(record);
    // One achievement of each kind, none met yet. Creation evaluates each condition and leaves the
    // results in the shared caches.
    const auto triggers = factory.Create(
        {"BEAT_10_LEVELS", "BEAT_SINGLE_PLAYER", "DEFEAT_BOSS_1", "DEATH_GOLD_10", "TIMER_GOLD_1"});
    ASSERT_EQ(triggers.size(), 5u);

    // Changes the record behind the triggers' backs, far enough to meet all five conditions.
    for (LevelStatus& status : record.levelStatuses) {
        status.bestDeathCount = 0;
        status.bestTime = 1;
    }
    // Within the pass every kind answers from what it computed at creation.
    for (const auto& trigger : triggers) {
        EXPECT_FALSE(trigger->AchievedCached()) << trigger->GetName();
    }
    // Each computes afresh when asked to.
    EXPECT_TRUE(triggers[0]->AchievedUncached());

    // Static, so one call starts a new pass for all triggers; without it they would go on
    // answering from the old values.
    AchievementTrigger::InvalidateAllCache();
    for (const auto& trigger : triggers) {
        EXPECT_TRUE(trigger->AchievedCached()) << trigger->GetName();
    }
}

TEST(PassiveAchievementTest, MedalCountsAreCachedPerKeeper) {
    SinglePlayerData record = FreshRecord();
    // Floor 0 now has a death-count gold but no time, so the two keepers' gold counts differ: 1
    // and 0.
    record.levelStatuses[0].bestDeathCount = 0;
    PassiveAchievementTriggerFactory factory(record);
    ASSERT_EQ(factory.Create({"TIMER_GOLD_1"}).size(), 1u); // caches the timer's count, 0

    // In the same pass the death count is not answered from the timer's entry.
    const MedalCountAch deathGold("DEATH_GOLD_1", record, ScoreKeeperID::DeathCount,
                                  LevelScoreMedal::Gold, 1);
    // If the cache told entries apart by medal alone, this would read the timer's 0 and answer
    // false.
    EXPECT_TRUE(deathGold.AchievedCached());
}

TEST(PassiveAchievementTest, AnUnknownNameIsLoggedAndSkipped) {
    const SinglePlayerData record = FreshRecord();
    PassiveAchievementTriggerFactory factory(record);
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    // The unknown name comes first, to show that creation goes on with the names after it.
    EXPECT_EQ(NamesOf(factory.Create({"NOPE", "BEAT_1_LEVEL"})),
              std::vector<std::string>{"BEAT_1_LEVEL"});
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"WARN: No such passive achievement id for creation: NOPE"});
}

} // namespace
} // namespace Zaro
