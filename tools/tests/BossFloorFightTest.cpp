// The story's boss floors played headless with their committed routes: on the way to the exit
// the boss goes through every scenario of its phase, as the client shows it, its health goes
// to 0, and the traps of each scenario act (bombs blow trap doors open, the cannons fire, the
// arms come down).
#include "content/floors/FloorRegistry.h"
#include "core/elements/boss/Boss.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/session/local/InputScript.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "tools/HeadlessGame.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace Zaro {
namespace {

using ::testing::IsSupersetOf;

// The boss's states (its state byte) of each scenario.
constexpr uint8_t kBombsBegin = 4;
// The rows of the suite expect these bytes by exact value, so a renumbering of the boss's states
// has to be repeated here.
constexpr uint8_t kHitByBomb = 6;
constexpr uint8_t kCannonsFire = 7;
constexpr uint8_t kLargeSpawner = 8;
constexpr uint8_t kArmsComing = 9;
constexpr uint8_t kHitBySpikes = 10;

// One boss floor and what its route must show. `bossStates` is a lower bound, since further states
// may turn up, while the three flags are compared for equality: a false flag demands that the
// thing never be seen.
struct BossFloorCase {
    const char* name;
    uint32_t floor;
    std::set<uint8_t> bossStates;
    bool cannonsFire;
    bool largeFieldSprings;
    bool armsSlam;
};

// What a route showed of the fight, frame by frame.
struct FightSeen {
    std::set<uint8_t> bossStates;
    // Starts at the top of the byte's range so that the first health read replaces it. If no boss
    // is ever met it stays 255 and the check for 0 fails.
    uint8_t lowestHealth = 255;
    bool cannonFired = false;
    bool largeFieldSprang = false;
    bool armSlammed = false;
    bool exited = false;
    uint32_t deaths = 0;
};

// Plays the floor's route once and gathers what each frame shows. The path is relative, so the
// tests must run from the directory that holds `assets`.
FightSeen PlayFight(const FloorEntry& floor) {
    std::ifstream file(std::filesystem::path("assets/inputs") / (floor.Name() + ".inputs"));
    const std::vector<ScriptedInput> inputs = InputScript::Read(file);
    const Zavediduver::Buffer map = floor.build().BuildBytes();
    FightSeen seen;
    // The boss comes first among the traps of the boss floors.
    uint32_t largeField = 0;
    DiscardingStream quiet;
    HeadlessGameOptions options;
    // Runs during `Play` and writes to `seen` and `largeField` by reference, so both must outlive
    // the game. The first cast that succeeds takes the trap, and the later branches do not see it.
    options.onFrame = [&](const HeadlessFrame& frame) {
        // The frame offers the session as const; the cast is there to reach the trap manager, and
        // the callback calls nothing but getters on the traps.
        auto& session = const_cast<SinglePlayerZaro&>(*frame.session);
        for (Trap* trap : session.GetTrapManager().GetAllTraps()) {
            if (auto* boss = dynamic_cast<Boss*>(trap)) {
                // The state is sampled once a callback and collected in a set, so the order and
                // the number of visits are lost.
                seen.bossStates.insert(boss->GetBossState()->state);
                // The lowest value is kept rather than the last, so a 0 still counts if later
                // frames show more health or no boss.
                seen.lowestHealth = std::min(seen.lowestHealth, boss->GetHealth());
                // The spawner branch below needs this number. While it is 0 that branch takes no
                // trap, so a spawner listed ahead of the boss would be passed over on the first
                // frame.
                largeField = boss->GetBossElement()->largeSpawnerNumber;
            } else if (auto* arm = dynamic_cast<FollowHitTrap*>(trap)) {
                // Either state counts as a slam, and the flag stays set once the arm has risen
                // again.
                const EFollowHitTrapState state = arm->GetFollowHitTrapState()->state;
                seen.armSlammed = seen.armSlammed || state == EFollowHitTrapState::Down ||
                                  state == EFollowHitTrapState::Struck;
            } else if (auto* spawner = dynamic_cast<BaseSpawningTrap*>(trap);
                       spawner != nullptr && largeField != 0 &&
                       trap->GetTrapElement()->trapNumber == largeField) {
                // The list may be empty again on a later frame, so one frame with a spawned trap
                // is enough.
                seen.largeFieldSprang =
                    seen.largeFieldSprang ||
                    !spawner->GetRawSpawningIntervalTrapState()->spawnedTraps.empty();
            } else if (auto* beam = dynamic_cast<BaseIntervalTrap*>(trap);
                       beam != nullptr &&
                       dynamic_cast<const LineIntervalTrapElement*>(trap->GetTrapElement())) {
                // Of the interval traps, just those whose map element is a line count as cannons;
                // one active frame sets the flag for good.
                seen.cannonFired =
                    seen.cannonFired || beam->GetTrapState() == EIntervalTrapState::Active;
            }
        }
        return true;
    };
    HeadlessGame game(quiet, options);
    // The string is built from the iterator range, which keeps zero bytes in the binary map.
    std::istringstream bytes(std::string(map.begin(), map.end()));
    const HeadlessGameResult result = game.Play(bytes, inputs);
    seen.exited = result.exited;
    seen.deaths = result.score.deathCount;
    return seen;
}

class BossFloorFight : public ::testing::TestWithParam<BossFloorCase> {};

TEST_P(BossFloorFight, TheRouteFightsEveryScenarioOfThePhaseAndBeatsTheBoss) {
    const BossFloorCase& row = GetParam();
    const FloorEntry* floor = FindStoryFloor(row.floor);
    // An ASSERT, because the pointer is dereferenced right after.
    ASSERT_NE(floor, nullptr) << "floor " << row.floor << " is not built";
    const FightSeen seen = PlayFight(*floor);
    EXPECT_TRUE(seen.exited);
    EXPECT_EQ(seen.deaths, 0u);
    EXPECT_EQ(seen.lowestHealth, 0) << "the boss was not beaten";
    EXPECT_THAT(seen.bossStates, IsSupersetOf(row.bossStates));
    EXPECT_EQ(seen.cannonFired, row.cannonsFire);
    EXPECT_EQ(seen.largeFieldSprang, row.largeFieldSprings);
    EXPECT_EQ(seen.armSlammed, row.armsSlam);
    // The superset check above cannot show that a state is absent, so the phase without cannons
    // needs its own check.
    if (!row.cannonsFire) {
        EXPECT_EQ(seen.bossStates.count(kCannonsFire), 0u) << "a single phase has no cannons";
    }
}

// Each row adds to the states of the one before it: floor 49 needs 4, 6 and 7, floor 74 also 8,
// floor 99 also 9 and 10. The row's name ends the test's name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    StoryBosses, BossFloorFight,
    ::testing::Values(
        BossFloorCase{"SinglePhase", 24, {kBombsBegin, kHitByBomb}, false, false, false},
        BossFloorCase{
            "DoublePhase", 49, {kBombsBegin, kHitByBomb, kCannonsFire}, true, false, false},
        BossFloorCase{"TriplePhase",
                      74,
                      {kBombsBegin, kHitByBomb, kCannonsFire, kLargeSpawner},
                      true,
                      true,
                      false},
        BossFloorCase{
            "QuadPhase",
            99,
            {kBombsBegin, kHitByBomb, kCannonsFire, kLargeSpawner, kArmsComing, kHitBySpikes},
            true,
            true,
            true}),
    [](const ::testing::TestParamInfo<BossFloorCase>& info) { return info.param.name; });

} // namespace
} // namespace Zaro
