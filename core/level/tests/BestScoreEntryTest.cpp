/*
 * Guards the score table in three ways: its size and accessor, exact values for chosen floors, and
 * rules that hold for every row. Floors are counted from zero, with 25 to a phase and one more at
 * the end.
 */
#include "core/level/catalogue/BestScoreEntry.h"

#include <array>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

TEST(BestScoreEntryTest, HoldsOneRowPerStoryFloor) {
    ASSERT_EQ(g_bestScoreEntries.size(), 101u);
    // Compares addresses, so the accessor must return the global table itself and not an equal
    // copy.
    EXPECT_EQ(&g_bestScoreEntries, &BestScoreEntries());
}

TEST(BestScoreEntryTest, SpotRows) {
    struct Row {
        const char* name;
        std::size_t floor;
        const char* mapPath;
        std::array<uint64_t, 3> times;
        uint64_t timeAttackLimit;
    };
    // Mostly the first and last floors of the phases, plus rows that are easy to "correct" by
    // mistake. Floor 83 has 41000 as its third time, although doubling its second would give
    // 42000.
    const Row rows[] = {
        {"first floor", 0, "p1/p1_Lobby", {8000, 12000, 24000}, 10000},
        {"first boss", 24, "p1/p1_BossSinglePhase", {70000, 100000, 200000}, 85000},
        {"first floor of phase 2", 25, "p2/p2_TwoRowsAlternate", {5000, 7500, 15000}, 6125},
        {"second boss", 49, "p2/p2_BossDoublePhase", {87000, 127000, 254000}, 110000},
        {"first floor of phase 3", 50, "p3/p3_PictureRoomVortex", {19000, 30000, 60000}, 25000},
        {"third boss", 74, "p3/p3_BossTriplePhase", {120000, 180000, 360000}, 150000},
        {"first floor of phase 4", 75, "p4/p4_HuntingtonPortraits", {6000, 9000, 18000}, 7500},
        {"bronze below the pattern",
         83,
         "p4/p4_SteerableMovingMaze2",
         {14000, 21000, 41000},
         17500},
        {"limit above bronze", 91, "p4/p4_TDITDMidBackForth", {9000, 13500, 27000}, 30000},
        {"last boss", 99, "p4/p4_BossQuadPhase", {160000, 190000, 250000}, 190000},
        {"last floor", 100, "p4/p4_TheEnd", {6000, 9000, 18000}, 7500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A missing floor makes at() throw, which fails the test, where plain indexing would read
        // outside the table.
        const BestScoreEntry& entry = g_bestScoreEntries.at(row.floor);
        EXPECT_EQ(entry.mapPath, row.mapPath);
        EXPECT_EQ(entry.timerThresholds, row.times);
        EXPECT_EQ(entry.timeAttackLimit, row.timeAttackLimit);
    }
}

TEST(BestScoreEntryTest, EveryFloorSharesTheDeathThresholdsAndLiesInItsPhase) {
    const char* phases[] = {"p1/", "p2/", "p3/", "p4/"};
    for (std::size_t floor = 0; floor < g_bestScoreEntries.size(); ++floor) {
        SCOPED_TRACE(floor);
        const BestScoreEntry& entry = g_bestScoreEntries[floor];
        EXPECT_EQ(entry.deathThresholds, (std::array<uint32_t, 3>{0, 2, 4}));
        // Floors 0 to 24 give 0 and floor 99 gives 3. Floor 100 would give 4, past the end of the
        // prefixes, so it is counted with the last phase.
        const std::size_t phase = floor < 100 ? floor / 25 : 3;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(entry.mapPath.rfind(phases[phase], 0), 0u) << entry.mapPath;
        // Times may be equal but must not fall. The time attack limit is left out because it may
        // exceed the third time, as on floor 91.
        EXPECT_LE(entry.timerThresholds[0], entry.timerThresholds[1]);
        EXPECT_LE(entry.timerThresholds[1], entry.timerThresholds[2]);
    }
}

} // namespace
} // namespace Zaro
