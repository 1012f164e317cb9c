// The single-player progression: how wins unlock floors and earn the modes, how the two runs'
// progress swap when limited lives is switched, and how a won floor's scores merge.
#include "core/session/progression/LevelProgressionManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// Floors are numbered from 0, so the last one is 100 and 101 is the first number out of range.
constexpr uint32_t Floors = 101;
constexpr uint32_t NoRecord = SinglePlayerData::NoLimitedLivesRecord;

// The count has to be set before Reset, since a fresh manager has no floors and Reset keeps
// whatever count it finds. Afterwards floor 0 is open and floors 1 to 100 are locked.
LevelProgressionManager NewGame() {
    LevelProgressionManager manager;
    manager.SetTotalLevels(Floors);
    manager.Reset();
    return manager;
}

// UnlockNext takes no floor and works from the last played one, so that must be set first. It
// opens the next floor just when the floor played is the highest one unlocked in the active run.
void Win(LevelProgressionManager& manager, uint32_t floor) {
    manager.SetLastPlayedLevel(floor);
    manager.UnlockNext();
}

// Floors 0 to n unlocked and every floor above locked.
bool UnlockedThrough(const LevelProgressionManager& manager, uint32_t n) {
    const auto& statuses = manager.GetAllLevelStatuses();
    for (uint32_t i = 0; i < statuses.size(); ++i) {
        // For n = 1, floors 0 and 1 must be open and floor 2 upwards locked. An empty table passes
        // too, so callers that care about the number of floors check the size separately.
        if (statuses[i].locked != (i > n)) {
            return false;
        }
    }
    return true;
}

struct Expected {
    // Progress of whichever run is active, as seen in the floor table. It equals lastUnlocked with
    // limited lives off and limitedLivesProgress with it on: {1, 40, 1} is a limited-lives run at
    // floor 1 over a normal run at 40.
    uint32_t unlockedThrough;
    uint32_t lastUnlocked;         // the normal run's stored progress
    uint32_t limitedLivesProgress; // the limited-lives run's stored progress
    bool modesUnlocked;
    uint32_t limitedLivesRecord;
};

struct Scenario {
    std::string name;
    std::function<void(LevelProgressionManager&)> play;
    Expected expected;
};

// Each scenario plays on its own new game, then compares the live floor table with both stored
// progress values, so a win credited to the wrong run is noticed.
TEST(ProgressionTest, WinsUnlockFloorsAndTheRunsKeepTheirOwnProgress) {
    const std::vector<Scenario> scenarios = {
        {"a new game has only floor 0", [](auto&) {}, {0, 0, 0, false, NoRecord}},
        {"winning floor 0 unlocks floor 1", [](auto& m) { Win(m, 0); }, {1, 1, 0, false, NoRecord}},
        {"winning floor 0 again unlocks nothing",
         [](auto& m) {
             Win(m, 0);
             // Floor 1 is now the highest unlocked, so a second win of floor 0 is a replay and
             // floor 2 stays locked.
             Win(m, 0);
         },
         {1, 1, 0, false, NoRecord}},
        {"the unlock chain goes floor by floor",
         [](auto& m) {
             // Winning floors 0 to 4 in turn opens 1 to 5, because each win is made on the highest
             // floor open at that moment.
             for (uint32_t floor = 0; floor < 5; ++floor) {
                 Win(m, floor);
             }
         },
         {5, 5, 0, false, NoRecord}},
        {"replaying an earlier floor unlocks nothing",
         [](auto& m) {
             // A shortcut to progress 5 without playing. The win on floor 2 that follows must
             // neither open floor 6 nor pull the progress back to 3.
             m.SetLastUnlockedLevel(5);
             Win(m, 2);
         },
         {5, 5, 0, false, NoRecord}},
        {"winning a floor not yet unlocked unlocks nothing",
         [](auto& m) { Win(m, 3); },
         {0, 0, 0, false, NoRecord}},
        {"the last floor earns the modes and unlocks no further floor",
         [](auto& m) {
             // Floor 100 is the last index of the table, so there is no floor 101 to open; the win
             // sets modesUnlocked instead.
             m.SetLastUnlockedLevel(100);
             Win(m, 100);
         },
         {100, 100, 0, true, NoRecord}},
        {"the last floor of a limited-lives run stores the lives left as the record",
         [](auto& m) {
             // With limited lives on, the win counts for that run: progress 100 and the 2 lives
             // left are stored for it, while the normal run's progress stays 0.
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
             m.SetLastLimitedLivesUnlockedLevel(100);
             m.SetLives(2);
             Win(m, 100);
         },
         {100, 0, 100, true, 2}},
        {"a win in the limited-lives run advances only its own progress",
         [](auto& m) {
             // The normal progress is set before the mode goes on. Turning it on replaces the open
             // floors with the limited-lives run's own, so floor 0 is the highest open floor and
             // winning it gives 1.
             m.SetLastUnlockedLevel(40);
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
             Win(m, 0);
         },
         {1, 40, 1, false, NoRecord}},
        {"limited lives on with its progress at 0 leaves only floor 0 of normal progress 40",
         [](auto& m) {
             m.SetLastUnlockedLevel(40);
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
         },
         {0, 40, 0, false, NoRecord}},
        {"limited lives off again unlocks floors 0 to 40",
         [](auto& m) {
             m.SetLastUnlockedLevel(40);
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
             Win(m, 0);
             // Turning the mode off rebuilds the floor table from the stored normal progress of
             // 40; the limited-lives progress of 1 is kept for the next time.
             m.TurnOffScoreKeeper(ScoreKeeperID::LimitedLives);
         },
         {40, 40, 1, false, NoRecord}},
        {"resetting the run with limited lives off leaves the unlocked floors",
         [](auto& m) {
             m.SetLastUnlockedLevel(12);
             m.SetLastLimitedLivesUnlockedLevel(4);
             // The limited-lives progress goes from 4 to 0 but the table belongs to the normal run
             // at this point, so floors 0 to 12 stay open.
             m.ResetLimitedLives();
         },
         {12, 12, 0, false, NoRecord}},
        {"resetting the run with limited lives on starts it from floor 0",
         [](auto& m) {
             m.SetLastUnlockedLevel(12);
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
             // With the mode already on, this opens floors 0 to 4 at once, so the reset has to
             // lock floors 1 to 4 again as well as clear the stored value.
             m.SetLastLimitedLivesUnlockedLevel(4);
             m.ResetLimitedLives();
         },
         {0, 12, 0, false, NoRecord}},
        {"the limited-lives progress set while the mode is off waits for it",
         [](auto& m) {
             // While the mode is off, this changes the stored number and not the floor table; the
             // switch below is what opens floors 0 to 9.
             m.SetLastLimitedLivesUnlockedLevel(9);
             m.TurnOnScoreKeeper(ScoreKeeperID::LimitedLives);
         },
         {9, 0, 9, false, NoRecord}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        LevelProgressionManager manager = NewGame();
        scenario.play(manager);
        const SinglePlayerData& data = manager.GetSinglePlayerData();
        EXPECT_TRUE(UnlockedThrough(manager, scenario.expected.unlockedThrough));
        EXPECT_EQ(manager.GetLastUnlockedLevel(), scenario.expected.unlockedThrough);
        EXPECT_EQ(data.lastUnlockedLevel, scenario.expected.lastUnlocked);
        EXPECT_EQ(data.limitedLivesProgress, scenario.expected.limitedLivesProgress);
        EXPECT_EQ(data.modesUnlocked, scenario.expected.modesUnlocked);
        EXPECT_EQ(data.limitedLivesRecord, scenario.expected.limitedLivesRecord);
        // True just when floor 100 is open, in either run: the limited-lives row that ends at 100
        // counts although its normal progress is 0.
        EXPECT_EQ(manager.AreAllUnlocked(), scenario.expected.unlockedThrough == Floors - 1);
    }
}

TEST(ProgressionTest, ResettingTheRunGivesThreeLivesFromFloorZero) {
    LevelProgressionManager manager = NewGame();
    // The last played floor and the lives start from values other than the expected 0 and 3, so
    // the reset must write both. It does so even with the limited-lives keeper off.
    manager.SetLastPlayedLevel(8);
    manager.SetLives(1);
    manager.ResetLimitedLives();
    EXPECT_EQ(manager.GetSinglePlayerData().lives, 3u);
    EXPECT_EQ(manager.GetSinglePlayerData().lastPlayedLevel, 0u);
}

TEST(ProgressionTest, AWonFloorKeepsItsBestRecordsOfTheModesThatAreOn) {
    // The stored status is what floor 0 holds before the win, the score is the win itself, and
    // expected is the status after merging the two.
    struct Row {
        std::string name;
        std::vector<ScoreKeeperID> on;
        LevelStatus stored;
        ScoreInterpolationData score;
        LevelStatus expected;
    };
    const auto status = [](uint64_t time, uint32_t deaths, bool passed) {
        LevelStatus s;
        s.locked = false;
        s.bestTime = time;
        s.bestDeathCount = deaths;
        s.timeAttackPassed = passed;
        return s;
    };
    const auto score = [](uint32_t deaths, uint64_t timer) {
        ScoreInterpolationData s;
        s.deathCount = deaths;
        s.timer = timer;
        return s;
    };
    // Fewer deaths win whichever keepers are on. The time is merged just with Timer on, and the
    // passed mark is set just with TimeAttack on. The value 0xFFFFFFFF stands for no death record:
    // it is the largest uint32_t, so 7 deaths beat it. With Timer on, 8000 replaces 9000 and 9001
    // does not.
    const std::vector<Row> rows = {
        {"3 deaths after a best of 1 keep 1",
         {},
         status(9000, 1, false),
         score(3, 100),
         status(9000, 1, false)},
        {"a first win with 7 deaths replaces no record",
         {},
         status(LevelStatus::NoTime, 0xFFFFFFFF, false),
         score(7, 100),
         status(LevelStatus::NoTime, 7, false)},
        {"with the timer off the best time stays",
         {},
         status(9000, 1, false),
         score(0, 10),
         status(9000, 0, false)},
        {"with the timer on a faster time is kept",
         {ScoreKeeperID::Timer},
         status(9000, 1, false),
         score(1, 8000),
         status(8000, 1, false)},
        {"with the timer on a slower time is not",
         {ScoreKeeperID::Timer},
         status(9000, 1, false),
         score(1, 9001),
         status(9000, 1, false)},
        {"with time attack off the floor stays not passed",
         {},
         status(9000, 1, false),
         score(1, 1),
         status(9000, 1, false)},
        {"with time attack on the floor is passed",
         {ScoreKeeperID::TimeAttack},
         status(9000, 1, false),
         score(1, 1),
         status(9000, 1, true)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LevelProgressionManager manager = NewGame();
        for (ScoreKeeperID id : row.on) {
            manager.TurnOnScoreKeeper(id);
        }
        // A copy, not a reference as in other tests, so the edits below reach the manager when the
        // record is loaded back.
        SinglePlayerData data = manager.GetSinglePlayerData();
        data.levelStatuses[0] = row.stored;
        // The record's flags are made to match the keepers that are on, so the merge meets the
        // same setting whichever of the two it consults.
        data.timerOn = manager.IsScoreKeeperOn(ScoreKeeperID::Timer);
        data.timeAttackOn = manager.IsScoreKeeperOn(ScoreKeeperID::TimeAttack);
        manager.InitializeBySinglePlayerData(data);
        manager.SetLevelStatusWithScoreInterpolationData(0, row.score);
        EXPECT_EQ(manager.GetLevelStatus(0), row.expected);
    }
}

// Adding DeathCount twice leaves one entry, and the list comes back in id order although
// TimeAttack was turned on first. Turning Timer or TimeAttack on or off updates its stored flag at
// once.
TEST(ProgressionTest, KeepersAreASetInIdOrderAndTheStoredFlagsFollowThem) {
    LevelProgressionManager manager = NewGame();
    manager.TurnOnScoreKeeper(ScoreKeeperID::TimeAttack);
    manager.TurnOnScoreKeeper(ScoreKeeperID::DeathCount);
    manager.TurnOnScoreKeeper(ScoreKeeperID::DeathCount);
    EXPECT_EQ(manager.GetScoreKeepers(),
              (std::vector{ScoreKeeperID::DeathCount, ScoreKeeperID::TimeAttack}));
    EXPECT_TRUE(manager.GetSinglePlayerData().timeAttackOn);

    manager.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    manager.TurnOffScoreKeeper(ScoreKeeperID::TimeAttack);
    EXPECT_FALSE(manager.GetSinglePlayerData().timeAttackOn);
    EXPECT_TRUE(manager.GetSinglePlayerData().timerOn);

    // Keeper 0 has no stored flag, so rebuilding from the flags drops it.
    manager.RefreshScoreKeepers();
    EXPECT_EQ(manager.GetScoreKeepers(), (std::vector{ScoreKeeperID::Timer}));
}

TEST(ProgressionTest, AFloorBeyondTheTableIsNoSuchLevelAndChangesNothing) {
    LevelProgressionManager manager = NewGame();
    manager.SetLastUnlockedLevel(4);
    // Taken by value, so the comparison after the refused calls is against the earlier state and
    // not against the live record.
    const SinglePlayerData before = manager.GetSinglePlayerData();
    // The message is compared as well as the type, since another std::runtime_error would
    // otherwise pass. An exception of a different type escapes the helper and fails the test.
    const auto expectNoSuchLevel = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no such level");
        }
    };
    expectNoSuchLevel([&] { manager.GetLevelStatus(Floors); });
    expectNoSuchLevel([&] { manager.SetLastUnlockedLevel(Floors); });
    expectNoSuchLevel([&] {
        manager.SetLevelStatusWithScoreInterpolationData(Floors, ScoreInterpolationData{});
    });
    EXPECT_EQ(manager.GetSinglePlayerData(), before);
    EXPECT_EQ(manager.GetLastUnlockedLevel(), 4u);

    // A record whose status list is shorter than its count is refused the same way.
    SinglePlayerData shortList = before;
    // The record still claims 101 floors but lists 10, so opening floors up to 50 would run past
    // the end of the list.
    shortList.lastUnlockedLevel = 50;
    shortList.levelStatuses.resize(10);
    expectNoSuchLevel([&] { manager.InitializeBySinglePlayerData(shortList); });
}

// Reset clears the stored progress, coins, modes and flags but leaves the floor count and the set
// of keepers. After it, timerOn is false while IsScoreKeeperOn still reports Timer.
TEST(ProgressionTest, ResetStartsANewGameOverTheSameFloorsAndKeepers) {
    LevelProgressionManager manager = NewGame();
    manager.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    manager.SetLastUnlockedLevel(30);
    manager.SetTotalCoins(50);
    manager.AddToTotalCoins(7);
    EXPECT_EQ(manager.GetTotalCoins(), 57u);
    manager.UnlockModes();
    manager.Reset();

    const SinglePlayerData& data = manager.GetSinglePlayerData();
    EXPECT_EQ(data.levelCount, Floors);
    EXPECT_EQ(data.levelStatuses.size(), Floors);
    EXPECT_TRUE(UnlockedThrough(manager, 0));
    EXPECT_EQ(data.totalCoins, 0u);
    EXPECT_FALSE(data.modesUnlocked);
    EXPECT_FALSE(data.timerOn);
    EXPECT_EQ(data.limitedLivesRecord, NoRecord);
    EXPECT_TRUE(manager.IsScoreKeeperOn(ScoreKeeperID::Timer));
}

// The level select's check when it opens: only a record of every story floor is kept.
TEST(ProgressionTest, ARecordWithoutEveryStoryFloorBecomesANewGame) {
    struct Row {
        const char* name;
        // Builds the manager as it stands before the check; newGame is the result the check must
        // return.
        std::function<LevelProgressionManager()> record;
        bool newGame;
        uint32_t unlockedThrough;
        bool modesUnlocked;
    };
    const Row rows[] = {
        {"every story floor, some won",
         [] {
             LevelProgressionManager manager = NewGame();
             Win(manager, 0);
             return manager;
         },
         false, 1, false},
        {"nothing read (a damaged file)", [] { return LevelProgressionManager(); }, true, 0, false},
        {"fewer floors",
         [] {
             LevelProgressionManager manager;
             manager.SetTotalLevels(5);
             manager.SetLastUnlockedLevel(3);
             manager.SetTotalCoins(40);
             return manager;
         },
         true, 0, false},
        {"fewer floors, the modes earned",
         [] {
             // Earned modes survive the replacement, and with them every floor is open: progress
             // becomes 100 in the new table of 101, not 4 as in the old table of 5.
             LevelProgressionManager manager;
             manager.SetTotalLevels(5);
             manager.UnlockModes();
             return manager;
         },
         true, Floors - 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LevelProgressionManager manager = row.record();
        // Returns true when the record was replaced. In the first row the count already matches,
        // so the floor won before the call stays won.
        EXPECT_EQ(manager.StartNewGameUnlessLevelCount(Floors), row.newGame);
        const SinglePlayerData& data = manager.GetSinglePlayerData();
        EXPECT_EQ(data.levelCount, Floors);
        EXPECT_EQ(data.levelStatuses.size(), Floors);
        EXPECT_TRUE(UnlockedThrough(manager, row.unlockedThrough));
        EXPECT_EQ(data.modesUnlocked, row.modesUnlocked);
        if (row.newGame) {
            EXPECT_EQ(data.totalCoins, 0u);
        }
    }
}

TEST(ProgressionTest, ANewManagerHasNoFloors) {
    LevelProgressionManager manager;
    EXPECT_TRUE(manager.GetAllLevelStatuses().empty());
    EXPECT_TRUE(manager.GetScoreKeepers().empty());
    // The no-record value is in place from construction, before any Reset or loaded record.
    EXPECT_EQ(manager.GetSinglePlayerData().limitedLivesRecord, NoRecord);
    // A win with no floors at all unlocks nothing and reads nothing.
    manager.UnlockNext();
    EXPECT_TRUE(manager.GetAllLevelStatuses().empty());
}

} // namespace
} // namespace Zaro
