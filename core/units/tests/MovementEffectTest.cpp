/*
 * Applies slows, a conveyor, a vortex, a rat trap, a speed-up, an elevator pad and a boss arm to a
 * unit in an open test world and checks what they leave on it. A test places a unit, calls Apply
 * by hand, then reads the returned result together with the unit's modifiers, speeds and states.
 * Time passes only when the world or the unit's steerer is stepped, 0.03 s at a time, so durations
 * are checked by counting steps. The tables that need a clean unit replace unit 1 for each row.
 */
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/BossArmEffect.h"
#include "core/units/ConveyerEffect.h"
#include "core/units/ElevatorPadEffect.h"
#include "core/units/RatTrapEffect.h"
#include "core/units/SlowEffects.h"
#include "core/units/SpeedUpEffect.h"
#include "core/units/VectorMath.h"
#include "core/units/VortexEffect.h"
#include "testsupport/units/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::TestWorld;

std::vector<std::string> OpenRows() {
    // Twelve by twelve free cells. The tests count on cells of 16 units: cell (5, 5) has its
    // centre at 5 * 16 + 8 = 88.
    return std::vector<std::string>(12, std::string(12, '.'));
}

// googletest builds a new fixture for each test, so units and modifiers left by one test do not
// reach the next.
class EffectFixture : public ::testing::Test {
protected:
    // The vortex and the boss arm are handed the checkpoints. This constructor runs before the
    // members of a derived fixture are built, so the default spawn point is set by then.
    EffectFixture() : world(OpenRows()) { world.GetCheckpoints().SetMapDefaultSpawnPoint({0, 0}); }

    TestWorld world;
};

TEST_F(EffectFixture, SlowsAndIceReportTheirKinds) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
    struct Row {
        const char* name;
        std::unique_ptr<Effect> effect;
        EffectID id;
        ModifierID modifier;
    };
    // A plain array, because a Row owns a unique_ptr and cannot be copied, which a std::vector
    // filled from a braced list would need. Freeze and slow report the same effect ID, so the
    // modifier is what tells them apart. The rows share one unit, and each looks for a modifier of
    // its own.
    Row rows[] = {
        {"freeze", std::make_unique<Slow>(0.0f), EffectID::Slow, ModifierID::SteeringSpeed},
        {"slow", std::make_unique<TimedSlow>(1.0f, 0.2f), EffectID::Slow,
         ModifierID::TimedSteeringSpeed},
        {"ice", std::make_unique<ZeroFriction>(), EffectID::ZeroFriction, ModifierID::Drag},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = row.effect->Apply(&unit);
        EXPECT_TRUE(result->applied);
        EXPECT_EQ(result->id, row.id);
        EXPECT_TRUE(unit.steerer.GetModifiers().Exists(row.modifier));
    }
}

TEST_F(EffectFixture, KeptSlowStaysUntilOneSecondAfterTheLastContact) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
    unit.steerer.GetJoystick().Move({1.0f, 0.0f});
    TimedSlow slow(1.0f, 0.2f);
    // The contact is renewed before each step. The bound is the slow's fraction of the normal top
    // speed: 0.2 * 200 = 40.
    for (int i = 0; i < 20; ++i) {
        slow.Apply(&unit);
        world.Step();
        ASSERT_LE(Length(unit.steerable.GetSteering()), 40.0f + 1e-3f);
    }
    // The last contact came one step ago; 1 s is passed on the 34th step after it.
    world.Step(32);
    // 33 steps after the last contact is 0.99 s. The first contact is 52 steps or 1.56 s back, so
    // the modifier is still here only because later contacts renewed it.
    EXPECT_TRUE(unit.steerer.GetModifiers().Exists(ModifierID::TimedSteeringSpeed));
    world.Step();
    EXPECT_FALSE(unit.steerer.GetModifiers().Exists(ModifierID::TimedSteeringSpeed));
}

TEST_F(EffectFixture, ConveyorPushRisesThenDecays) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
    ConveyerEffect conveyor({150.0f, 0.0f});
    // The external speed climbs by at most 40 a step until it meets the belt's 150, so the fourth
    // step adds only 30 and the fifth nothing.
    const float pushed[] = {40.0f, 80.0f, 120.0f, 150.0f, 150.0f};
    for (const float external : pushed) {
        const auto result = conveyor.Apply(&unit);
        EXPECT_EQ(result->id, EffectID::Conveyer);
        world.Step();
        EXPECT_EQ(unit.steerable.GetExternal(), FPoint(external, 0.0f));
    }
    // Without a new Apply the push fades, each step keeping 0.7 of the one before: 150 * 0.7 =
    // 105, then 73.5, then 51.45.
    const float decayed[] = {105.0f, 73.5f, 51.45f};
    for (const float external : decayed) {
        world.Step();
        EXPECT_NEAR(unit.steerable.GetExternal().x, external, 1e-3f);
    }
}

class VortexFixture : public EffectFixture {
protected:
    // Trap at cell (5, 5): centre (88, 88).
    static RadialTrapElement* MakeRecord(RadialTrapElement& record) {
        record.gridPosition = {5, 5};
        // The pull is not bound to these cells: the rim row below stands at x = 136, in cell 8,
        // and is still pulled.
        record.coveredGrids = {{5, 5}, {4, 5}, {6, 5}};
        record.radius = 48.0f;
        record.centerPull = 300.0f;
        record.edgePull = 100.0f;
        return &record;
    }

    // MakeRecord fills the record while the vortex is being initialised, so the record must
    // already be constructed.
    VortexFixture() : vortex(MakeRecord(record), world.GetGrid(), world.GetCheckpoints()) {}

    // Must stay declared before the vortex: members are built in this order and destroyed in
    // reverse, and the vortex is given this record's address.
    RadialTrapElement record;
    VortexEffect vortex;
};

TEST_F(VortexFixture, PullGrowsTowardTheCentre) {
    struct Row {
        const char* name;
        FPoint position;
        bool applied;
        float pull;
    };
    const Row rows[] = {
        {"at the rim", {88.0f + 48.0f, 88.0f}, true, 100.0f},
        {"half way", {88.0f - 24.0f, 88.0f}, true, 200.0f},
        {"outside", {88.0f, 88.0f + 49.0f}, false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new unit for each row, so no push or state carries over. On the first row there is no
        // unit 1 yet, and removing it must do no harm.
        world.RemoveUnit(1);
        SteerableUnit& unit = world.AddUnit(1, row.position);
        const auto result = vortex.Apply(&unit);
        EXPECT_EQ(result->applied, row.applied);
        // The result names the vortex even for the row outside the radius, where nothing was
        // applied.
        EXPECT_EQ(result->id, EffectID::Vortex);
        unit.steerer.Update(TestWorld::kStep);
        // One step moves the external part by at most 40 toward the pull.
        const float expected = std::min(row.pull, 40.0f);
        EXPECT_NEAR(Length(unit.steerable.GetExternal()), expected, 1e-3f);
        if (row.applied) {
            const FPoint toCentre = Direction(FPoint(88.0f, 88.0f) - row.position);
            EXPECT_NEAR(unit.steerable.GetExternal().x, toCentre.x * expected, 1e-3f);
        }
    }
}

TEST_F(VortexFixture, KillsInsideHalfATileOnItsCells) {
    // 7 units from the centre is less than half a tile (8), and x = 81 lies in the covered cell
    // (5, 5). The result then reports a kill instead of a pull.
    SteerableUnit& unit = world.AddUnit(1, {88.0f - 7.0f, 88.0f});
    const auto result = vortex.Apply(&unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Kill);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::VortexDeath);
}

TEST_F(VortexFixture, ExitingUnitIsNeitherPulledNorKilled) {
    // Stands on the very centre, where a unit that is not exiting would be killed.
    SteerableUnit& unit = world.AddUnit(1, {88.0f, 88.0f});
    unit.steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    EXPECT_FALSE(vortex.Apply(&unit)->applied);
    EXPECT_TRUE(unit.steerer.Empty());
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);
}

TEST_F(EffectFixture, VortexWithoutAPositiveRadiusOrFinitePullDoesNothing) {
    // The trap's own centre, on a covered cell, so the checks below also show that a record
    // without a usable radius or pull does not kill.
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(5, 5));
    RadialTrapElement record;
    record.gridPosition = {5, 5};
    record.coveredGrids = {{5, 5}};
    record.centerPull = 300.0f;
    record.edgePull = 100.0f;
    VortexEffect vortex(&record, world.GetGrid(), world.GetCheckpoints());
    EXPECT_FALSE(vortex.Apply(&unit)->applied);
    // With a good radius in place, the NaN pull is the only reason left to refuse.
    record.radius = 48.0f;
    record.centerPull = std::nanf("");
    EXPECT_FALSE(vortex.Apply(&unit)->applied);
    EXPECT_TRUE(unit.steerer.Empty());
    EXPECT_FALSE(unit.steerable.GetStateManager().IsOvertakeState());
}

TEST_F(VortexFixture, HugePullsPullWithinTheExternalLimits) {
    // Close to the largest float, about 3.4e38: merely doubling it gives infinity.
    record.centerPull = 3e38f;
    record.edgePull = 3e38f;
    // 40 units out is inside the radius of 48 and well beyond the 8 at which the vortex kills. The
    // unit is right of the centre, so the push is negative.
    SteerableUnit& unit = world.AddUnit(1, {88.0f + 40.0f, 88.0f});
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(vortex.Apply(&unit)->applied);
        world.Step();
        EXPECT_NEAR(unit.steerable.GetExternal().x, -40.0f * static_cast<float>(step), 1e-3f);
        EXPECT_TRUE(std::isfinite(unit.steerable.GetPosition().x));
    }
}

TEST_F(EffectFixture, RatTrapHoldsOnTheLivePanel) {
    struct Row {
        const char* name;
        uint8_t trapState;
        int cellX;
        bool applied;
        bool held;
    };
    // The trap sits at cell (3, 2), with its left panel in column 3 and its right one in column 4.
    // A unit on the other panel still gets an applied result, but neither the state nor the slow.
    const Row rows[] = {
        {"state 4 holds on the left panel", 4, 3, true, true},
        {"state 4 leaves the right panel alone", 4, 4, true, false},
        {"state 3 holds on the right panel", 3, 4, true, true},
        {"state 3 leaves the left panel alone", 3, 3, true, false},
        {"idle does nothing", 0, 3, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.RemoveUnit(1);
        SteerableUnit& unit = world.AddUnit(1, world.CellCentre(row.cellX, 2));
        RatTrapEffect ratTrap({3, 2}, world.GetGrid(), 1.5f, 0.1f);
        // The callback reads this variable by reference, so it must live for as long as Apply may
        // call it.
        uint8_t trapState = row.trapState;
        ratTrap.SetRatTrapState([&trapState] { return trapState; });
        const auto result = ratTrap.Apply(&unit);
        EXPECT_EQ(result->applied, row.applied);
        EXPECT_EQ(result->id, EffectID::RatTrap);
        EXPECT_EQ(unit.steerable.GetStateManager().Exists(PlayerState::RatTrapped), row.held);
        EXPECT_EQ(unit.steerer.GetModifiers().Exists(ModifierID::TimedSteeringSpeed), row.held);
    }
}

TEST_F(EffectFixture, RatTrapFractionBelowZeroFromTheMapKeepsNothing) {
    struct Row {
        const char* name;
        float fraction;
    };
    // Scaling a speed of 200 by -1e38 overflows to minus infinity, and NaN compares false with
    // everything, so a plain test for less than zero would let it through.
    const Row rows[] = {
        {"negative", -0.5f},
        {"huge negative", -1e38f},
        {"not a number", std::nanf("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.RemoveUnit(1);
        SteerableUnit& unit = world.AddUnit(1, world.CellCentre(3, 2));
        // The joystick is held over, so zero steering comes from the trap and not from a lack of
        // input.
        unit.steerer.GetJoystick().Move({1.0f, 0.0f});
        RatTrapEffect ratTrap({3, 2}, world.GetGrid(), 1.0f, row.fraction);
        ratTrap.SetRatTrapState([] { return uint8_t{4}; });
        for (int step = 0; step < 5; ++step) {
            ratTrap.Apply(&unit);
            world.Step();
            EXPECT_EQ(unit.steerable.GetSteering(), FPoint()) << step;
        }
        EXPECT_EQ(unit.steerable.GetPosition(), world.CellCentre(3, 2));
    }
}

TEST_F(EffectFixture, RatTrapHoldEndsAndDropsItsState) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(3, 2));
    RatTrapEffect ratTrap({3, 2}, world.GetGrid(), 0.5f, 0.1f);
    ratTrap.SetRatTrapState([] { return uint8_t{4}; });
    // A single contact, so the hold is counted from here: 16 steps make 0.48 s and 17 make 0.51 s.
    ratTrap.Apply(&unit);
    // Half a second in steps of 0.03 s is passed on the 17th step, not before.
    world.Step(16);
    EXPECT_TRUE(unit.steerable.GetStateManager().Exists(PlayerState::RatTrapped));
    world.Step();
    EXPECT_FALSE(unit.steerable.GetStateManager().Exists(PlayerState::RatTrapped));
}

TEST_F(EffectFixture, RatTrapWithoutItsStateIsABrokenInvariant) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(3, 2));
    RatTrapEffect ratTrap({3, 2}, world.GetGrid(), 1.5f, 0.1f);
    // Caught by hand so that the message can be compared too. FAIL() ends the test if Apply
    // returns normally.
    try {
        ratTrap.Apply(&unit);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "rat trap effect has no trap state!");
    }
}

TEST_F(EffectFixture, CakeSpeedsUpForThreeSecondsAndASecondCakeChangesNothing) {
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
    SpeedUpEffect cake(300.0f, 3.0f, PlayerState::SugarRush);
    const auto result = cake.Apply(&unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::SpeedUp);
    // One entry that is a null pointer, not an empty list.
    EXPECT_EQ(result->units, std::vector<SteerableUnit*>{nullptr});
    EXPECT_EQ(unit.steerable.GetMaxSteeringSpeed(), 300.0f);
    EXPECT_TRUE(unit.steerable.GetStateManager().Exists(PlayerState::SugarRush));
    // The second cake comes after 1.5 s. Had it restarted the 3 s, the rush would last until 4.5
    // s; instead it holds through step 100 (3.0 s) and is gone on step 101, back to the normal
    // 200.
    world.Step(50);
    cake.Apply(&unit);
    world.Step(50);
    EXPECT_EQ(unit.steerable.GetMaxSteeringSpeed(), 300.0f);
    world.Step();
    EXPECT_EQ(unit.steerable.GetMaxSteeringSpeed(), 200.0f);
    EXPECT_FALSE(unit.steerable.GetStateManager().Exists(PlayerState::SugarRush));
}

TEST_F(EffectFixture, ElevatorPadCarriesTheUnitOutWithTheExitState) {
    // Off the pad's centre at (40, 56), so the unit has a way to be carried. Its ID 6 differs from
    // the pad's number 9, so a mix-up of the two would show.
    SteerableUnit& unit = world.AddUnit(6, world.CellCentre(2, 3) + FPoint(6.0f, -7.0f));
    ElevatorPadElement record;
    record.gridPosition = {2, 3};
    record.elementNumber = 9;
    ElevatorPadEffect pad(&record, world.GetUnits(), world.GetGrid());
    unsigned int rider = 0;
    pad.SetState([&rider](unsigned int clientId) { rider = clientId; });
    // The unit is already stepping when it boards, and steps again below while it is being
    // carried. Neither may keep it from the centre or still be running at the end.
    unit.steerer.GetStepper().StepLeft();
    const auto result = pad.Apply(&unit);
    const auto* numbered = dynamic_cast<NumberEffectResult*>(result.get());
    // Asserted rather than expected, since the lines below dereference the pointer.
    ASSERT_NE(numbered, nullptr);
    EXPECT_TRUE(numbered->applied);
    EXPECT_EQ(numbered->id, EffectID::ElevatorPad);
    EXPECT_EQ(numbered->number, 9u);
    EXPECT_EQ(rider, 6u);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);

    unit.steerer.GetStepper().StepDown();
    world.Step(60);
    EXPECT_TRUE(unit.steerer.Empty());
    EXPECT_LT(Length(unit.steerable.GetPosition() - FPoint(40.0f, 56.0f)), 2.0f);
    EXPECT_FALSE(unit.steerer.GetStepper().IsStepping());
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);

    // Already exiting: not moved again.
    unit.steerable.SetPosition({10.0f, 10.0f});
    EXPECT_FALSE(pad.Apply(&unit)->applied);
    EXPECT_TRUE(unit.steerer.Empty());
}

TEST_F(EffectFixture, ElevatorPadRefusesAUnitThatIsNoPlayer) {
    // Never added to the world, so the pad cannot find it among the world's units. The callback is
    // set, which leaves the unknown unit as the only cause for the throw.
    SteerableUnit stranger;
    ElevatorPadElement record;
    ElevatorPadEffect pad(&record, world.GetUnits(), world.GetGrid());
    pad.SetState([](unsigned int) {});
    try {
        pad.Apply(&stranger);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such unit pointer");
    }
}

TEST_F(EffectFixture, BossArmCrushesInItsColumnAndHitsElsewhere) {
    DelayedTrapElement record;
    record.gridPosition = {5, 1};
    // Cells (6, 1) and (4, 1) flank the arm's column, 5. A unit in that column falls, even at (5,
    // 3), which is not listed here; one on a listed cell beside it explodes.
    record.coveredGrids = {{5, 1}, {5, 2}, {6, 1}, {4, 1}};
    BossArmEffect arm(world.GetCheckpoints(), &record, world.GetGrid());
    struct Row {
        const char* name;
        Point cell;
        bool applied;
        PlayerState state;
    };
    const Row rows[] = {
        {"under the arm", {5, 1}, true, PlayerState::FallDeath},
        {"top of the column, not an arm cell", {5, 3}, true, PlayerState::FallDeath},
        {"beside the arm", {6, 1}, true, PlayerState::ExplodeDeath},
        {"away from it", {8, 8}, false, PlayerState::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.RemoveUnit(1);
        SteerableUnit& unit = world.AddUnit(1, world.CellCentre(row.cell.x, row.cell.y));
        const auto result = arm.Apply(&unit);
        EXPECT_EQ(result->applied, row.applied);
        // Holds for the untouched unit as well, so callers must read applied, not the ID, to learn
        // whether it was hit.
        EXPECT_EQ(result->id, EffectID::Kill);
        EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), row.state);
    }
}

} // namespace
} // namespace Zaro
