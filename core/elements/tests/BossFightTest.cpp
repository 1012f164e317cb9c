// Headless fights on the boss floors: the boss runs through every scenario up to its
// record's, in order, until two players have worn its health down to 0 and the floor's event
// sends them out.
#include "testsupport/elements/BossFight.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::BossFight;
using Testing::BossFightFloor;
using Testing::ElementWorld;
using Visit = BossFight::Visit;

constexpr float kStep = 0.03f;
// A phase of variable length: it ends when a spawner has run out or a hit lands.
constexpr float kVaries = -1.0f;

// A run of steps with one boss state byte; the scenario is the one the run began in.
struct Phase {
    uint32_t scenario;
    uint8_t state;
    uint8_t health;
    float seconds;
};

bool operator==(const Phase& a, const Phase& b) {
    return a.scenario == b.scenario && a.state == b.state && a.health == b.health;
}

std::ostream& operator<<(std::ostream& out, const Phase& phase) {
    return out << "{scenario " << phase.scenario << ", state " << int(phase.state) << ", health "
               << int(phase.health) << ", " << phase.seconds << " s}";
}

// What the fight showed besides the boss's phases.
struct FightLog {
    std::vector<Phase> phases;
    bool cannonsFired = false;
    bool cannonsOutOfTurn = false;
    // The most traps of each kind the large spawner held at once.
    std::map<uint32_t, size_t> largeKinds;
    bool largeOffItsCells = false;
    bool largeOutOfTurn = false;
    bool smallOnAHoleDuringArms = false;
    std::set<EFollowHitTrapState> armStates;
    bool armFollowedThePlayer = false;
    bool armCameDownOnTheSpikes = false;
    int spikeHits = 0;
    int bombHits = 0;
    bool someoneDied = false;
    bool satOnAHitCell = false;
};

bool IsHole(Point cell) {
    return cell.x == BossFightFloor::kArm0Position.x || cell.x == BossFightFloor::kArm1Position.x;
}

// Runs one fight and records, after every step, what the boss and its traps show.
FightLog Fight(ElementWorld& world, uint8_t scenario, std::vector<Visit> plan) {
    BossFight fight(world, std::move(plan));
    Boss& boss = fight.GetBoss();
    auto& cannon0 = dynamic_cast<BaseIntervalTrap&>(world.TrapByNumber(BossFightFloor::kCannon0));
    auto& cannon1 = dynamic_cast<BaseIntervalTrap&>(world.TrapByNumber(BossFightFloor::kCannon1));
    FightLog log;
    Point luredTo;
    bool lured = false;
    const auto observe = [&] {
        const uint32_t current = boss.GetCurrentScenario();
        const BossState& state = *boss.GetBossState();
        if (log.phases.empty() || log.phases.back().state != state.state ||
            log.phases.back().health != state.health) {
            if (!log.phases.empty() && state.health < log.phases.back().health) {
                (state.state == 10 ? log.spikeHits : log.bombHits) += 1;
            }
            log.phases.push_back({current, state.state, state.health, 0});
        }
        log.phases.back().seconds += kStep;

        for (BaseIntervalTrap* cannon : {&cannon0, &cannon1}) {
            log.cannonsFired |=
                state.state == 7 && cannon->GetTrapState() == EIntervalTrapState::Active;
            log.cannonsOutOfTurn |= current != 2 && cannon->IsEnabled();
        }

        std::map<uint32_t, size_t> kinds;
        for (const auto& [number, spawned] : fight.GetLargeSpawner().GetSpawnedTraps()) {
            ++kinds[spawned.record->mapElementID];
            log.largeOffItsCells |=
                BossFightFloor::LargeSpawnerCells().count(spawned.record->gridPosition) == 0;
        }
        log.largeOutOfTurn |= current != 3 && !kinds.empty();
        for (const auto& [kind, count] : kinds) {
            log.largeKinds[kind] = std::max(log.largeKinds[kind], count);
        }

        if (current == 4) {
            for (const auto& [number, spawned] : fight.GetSmallSpawner().GetSpawnedTraps()) {
                log.smallOnAHoleDuringArms |= IsHole(spawned.record->gridPosition);
            }
        }

        const Point player = fight.GetPlayerCell();
        for (uint32_t i = 0; i < 2; ++i) {
            FollowHitTrap& arm = fight.GetArm(i);
            const FollowHitTrapState& armState = *arm.GetFollowHitTrapState();
            if (arm.IsEnabled()) {
                log.armStates.insert(armState.state);
            }
            if (current == 4 && fight.GetSmallSpawner().GetSpikeTraps().count(player) != 0 &&
                BossFightFloor::ArmCells(i).count(player) != 0) {
                lured = true;
                luredTo = player;
            }
            if (lured && armState.state == EFollowHitTrapState::Following) {
                log.armFollowedThePlayer |=
                    armState.armPoint ==
                    GeometryLib::FPointToPoint(world.GetWorld().CellCentre(luredTo.x, luredTo.y));
            }
            if (lured && armState.state == EFollowHitTrapState::Struck) {
                log.armCameDownOnTheSpikes |= arm.GetHitCell() == luredTo;
            }
        }
        log.satOnAHitCell |= fight.GetSitterCell() == BossFightFloor::kHit0;
        world.GetWorld().GetUnits().ForAllUnitsDo([&](unsigned int, SteerableUnit& unit) {
            log.someoneDied |= unit.steerable.GetStateManager().IsInDeathState();
        });
    };
    const int steps = fight.Play(20000, observe);
    EXPECT_LT(steps, 20000) << "the boss of scenario " << int(scenario) << " was not defeated";
    return log;
}

// A visit of the bombs (scenario 1) or of the arms (scenario 4), which begins with the small
// spawner off: a whole cycle over an empty floor (idle, the attack with its first second,
// the second after it), after which the spawner is on; then idle again and the attack during
// the spawner's run, which ends the visit (kVaries), possibly with a hit and its pause.
std::vector<Phase> SpawnerVisit(uint32_t scenario, uint8_t health, bool hit) {
    const bool bombs = scenario == 1;
    const uint8_t attack = bombs ? 4 : 9;
    const float attackSeconds = 1 + (bombs ? BossFightFloor::kSpawnerPhase : BossFightFloor::kArms);
    std::vector<Phase> phases = {{scenario, 1, health, BossFightFloor::kIdle},
                                 {scenario, attack, health, attackSeconds},
                                 {scenario, 5, health, 1},
                                 {scenario, 1, health, BossFightFloor::kIdle},
                                 {scenario, attack, health, kVaries}};
    if (hit) {
        phases.push_back({scenario, static_cast<uint8_t>(bombs ? 6 : 10),
                          static_cast<uint8_t>(health - 1), bombs ? 2.0f : 3.0f});
    }
    return phases;
}

std::vector<Phase> FirstScenario(uint8_t health, bool hit) {
    return SpawnerVisit(1, health, hit);
}

std::vector<Phase> ArmsScenario(uint8_t health, bool hit) {
    return SpawnerVisit(4, health, hit);
}

// The cannons' visit, then the large spawner's when the boss has it.
std::vector<Phase> MiddleScenarios(uint8_t health, bool large) {
    std::vector<Phase> phases = {{2, 1, health, BossFightFloor::kIdle},
                                 {2, 7, health, BossFightFloor::kCannons}};
    if (large) {
        phases.insert(phases.end(), {{3, 1, health, BossFightFloor::kIdle},
                                     {3, 8, health, BossFightFloor::kLargeSpawnerPhase}});
    }
    return phases;
}

std::vector<Phase> Join(std::initializer_list<std::vector<Phase>> parts) {
    std::vector<Phase> all;
    for (const std::vector<Phase>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct FightRow {
    const char* name;
    uint8_t scenario;
    uint8_t health;
    std::vector<Visit> plan;
    std::vector<Phase> phases;
};

// The boss is enabled before the first step, and no unit has been seen on its cells yet: its
// first step waits.
Phase Enabled(uint8_t health) {
    return {1, 0, health, kStep};
}

std::vector<FightRow> FightRows() {
    const Visit S = Visit::Strike, W = Visit::Wait;
    const Phase defeated{1, 0, 0, kVaries};
    return {
        // The boss never leaves its bombs: after a hit it runs its cycle again, and once the
        // spawner has run out the bombs go on until the phase is over.
        {"bombs only",
         1,
         2,
         {S},
         Join({FirstScenario(2, true),
               {{1, 1, 1, 1}, {1, 4, 1, 8}, {1, 5, 1, 1}, {1, 1, 1, 1}, {1, 4, 1, kVaries}},
               {{1, 6, 0, 2}, defeated}})},
        {"bombs and cannons",
         2,
         2,
         {W, S, S},
         Join({FirstScenario(2, false),
               MiddleScenarios(2, false),
               FirstScenario(2, true),
               MiddleScenarios(1, false),
               FirstScenario(1, true),
               {defeated}})},
        {"bombs, cannons and the large spawner",
         3,
         2,
         {S, W, S},
         Join({FirstScenario(2, true),
               MiddleScenarios(1, true),
               FirstScenario(1, false),
               MiddleScenarios(1, true),
               FirstScenario(1, true),
               {defeated}})},
        {"every scenario, the arms included",
         4,
         3,
         {W, S, S, W, W, S},
         Join({FirstScenario(3, false),
               MiddleScenarios(3, true),
               ArmsScenario(3, true),
               FirstScenario(2, true),
               MiddleScenarios(1, true),
               ArmsScenario(1, false),
               FirstScenario(1, false),
               MiddleScenarios(1, true),
               ArmsScenario(1, true),
               {defeated}})},
    };
}

TEST(BossFightTest, EachBossFloorIsFoughtThroughItsScenariosToTheExit) {
    for (const FightRow& row : FightRows()) {
        SCOPED_TRACE(row.name);
        ElementWorld world(Testing::BuildBossFightFloor(row.scenario, row.health).BuildBytes());
        world.SetExitTogether(true);
        const FightLog log = Fight(world, row.scenario, row.plan);

        const std::vector<Phase> phases = Join({{Enabled(row.health)}, row.phases});
        ASSERT_EQ(log.phases.size(), phases.size()) << ::testing::PrintToString(log.phases);
        for (size_t i = 0; i < phases.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "phase " << i);
            EXPECT_EQ(log.phases[i], phases[i]) << log.phases[i];
            if (phases[i].seconds != kVaries) {
                // Two steps at the most: a phase ends at the step its float clock passes the
                // end, the step that hands over to another scenario keeps the state it had,
                // and a hit lands in a trap that runs after the boss in its step.
                EXPECT_NEAR(log.phases[i].seconds, phases[i].seconds, 2.1 * kStep);
            }
        }

        EXPECT_EQ(log.cannonsFired, row.scenario >= 2);
        EXPECT_FALSE(log.cannonsOutOfTurn);
        if (row.scenario >= 3) {
            // Half trap doors, 0.3 spike traps and 0.2 vortices of its 12 cells, rounded down.
            EXPECT_EQ(log.largeKinds,
                      (std::map<uint32_t, size_t>{{10006, 3}, {10014, 2}, {10029, 6}}));
        } else {
            EXPECT_TRUE(log.largeKinds.empty());
        }
        EXPECT_FALSE(log.largeOffItsCells);
        EXPECT_FALSE(log.largeOutOfTurn);
        EXPECT_FALSE(log.smallOnAHoleDuringArms) << "the arms' holes are kept free";
        if (row.scenario == 4) {
            EXPECT_EQ(log.armStates, (std::set<EFollowHitTrapState>{EFollowHitTrapState::Waiting,
                                                                    EFollowHitTrapState::Following,
                                                                    EFollowHitTrapState::Descending,
                                                                    EFollowHitTrapState::Struck}));
            EXPECT_TRUE(log.armFollowedThePlayer);
            EXPECT_TRUE(log.armCameDownOnTheSpikes);
            EXPECT_EQ(log.spikeHits, 2);
            EXPECT_EQ(log.bombHits, 1);
        } else {
            EXPECT_TRUE(log.armStates.empty()) << "the arms stay off";
            EXPECT_EQ(log.spikeHits, 0);
            EXPECT_EQ(log.bombHits, row.health);
        }
        EXPECT_EQ(log.satOnAHitCell, row.scenario >= 2);
        EXPECT_FALSE(log.someoneDied) << "not on the hit cell while the cannons fire either";

        // The defeat disabled the boss's number; the floor's event sent every player out.
        EXPECT_FALSE(world.TrapByNumber(BossFightFloor::kBoss).IsEnabled());
        world.GetWorld().GetUnits().ForAllUnitsDo([](unsigned int client, SteerableUnit& unit) {
            EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit)
                << "client " << client;
        });
    }
}

} // namespace
} // namespace Zaro
