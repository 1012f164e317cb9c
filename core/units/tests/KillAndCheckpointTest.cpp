/*
 * Checks what a kill does to a unit from contact to respawn, and which units it passes over. A
 * kill puts a death state on the unit and, once the given delay is over, moves it to the centre of
 * the cell that the checkpoint manager names for it. Touching a checkpoint through its effect sets
 * that cell for the unit, so the effects and kills of a test share one manager. World steps are
 * what pass the time: a delay of 2 s ends on the 67th.
 */
#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/CheckpointEffect.h"
#include "core/units/CheckpointManager.h"
#include "core/units/ElevatorPadEffect.h"
#include "core/units/KillAllCommand.h"
#include "core/units/KillIfMoving.h"
#include "core/units/KillThenWait.h"
#include "core/units/SpawnCheckpoint.h"
#include "core/units/VectorMath.h"
#include "testsupport/units/TestWorld.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::TestWorld;

// A checkpoint without a map, whose flag holds the last switch it was given. Effect and manager
// work on its address, and GetCheckpoint returns that very pointer, so a test keeps it alive as
// long as they use it.
class FakeCheckpoint : public SpawnCheckpoint {
public:
    FakeCheckpoint(Point cell, uint32_t number) : m_cell(cell), m_number(number) {}

    Point GetCheckpointCell() const override { return m_cell; }
    uint32_t GetCheckpointNumber() const override { return m_number; }
    void TurnOn() override { on = true; }
    void TurnOff() override { on = false; }

    bool on = false;

private:
    Point m_cell;
    uint32_t m_number;
};

TEST(KillTest, RespawnPositionIsTheCentreOfTheCheckpointCell) {
    struct Row {
        const char* name;
        uint32_t tileSize;
        Point cell;
        FPoint expected;
    };
    // The position is cell times tile size plus half a tile in whole numbers: 3 * 16 + 8 = 56 and
    // 5 * 16 + 8 = 88, while half of 15 counts as 7, not 7.5.
    const Row rows[] = {
        {"tile 16 at cell (3, 5)", 16, {3, 5}, {56.0f, 88.0f}},
        {"odd tile 15 rounds half a tile down", 15, {0, 0}, {7.0f, 7.0f}},
        {"tile 32 at cell (1, 0)", 32, {1, 0}, {48.0f, 16.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWorld world({"........", "........", "........", "........", "........", "........",
                         "........", "........"},
                        row.tileSize);
        world.GetCheckpoints().SetMapDefaultSpawnPoint(row.cell);
        SteerableUnit& unit = world.AddUnit(1, world.CellCentre(6, 6));
        // With no delay a single step is enough for the respawn.
        Kill kill(world.GetCheckpoints(), world.GetGrid(), PlayerState::SpikeDeath, 0.0f);
        EXPECT_TRUE(kill.Apply(&unit)->applied);
        world.Step();
        EXPECT_EQ(unit.steerable.GetPosition(), row.expected);
    }
}

// An open room of 10 by 8 cells of 16, whose map default (0, 0) brings a unit without a checkpoint
// back at (8, 8). The units made by UnitOnCell share the id 1, so a test that needs a new one in a
// loop removes the old one first.
class KillFixture : public ::testing::Test {
protected:
    KillFixture()
        : world({"..........", "..........", "..........", "..........", "..........", "..........",
                 "..........", ".........."}) {
        world.GetCheckpoints().SetMapDefaultSpawnPoint({0, 0});
    }

    SteerableUnit& UnitOnCell(int x, int y) { return world.AddUnit(1, world.CellCentre(x, y)); }

    TestWorld world;
    KillThenWait::Cells trapCells{{5, 5}, {6, 5}};
};

TEST_F(KillFixture, KilledUnitRespawnsAtItsCheckpointTwoSecondsLater) {
    FakeCheckpoint checkpoint({3, 5}, 4);
    CheckpointEffect touch(world.GetCheckpoints());
    touch.SetCheckpoint(&checkpoint);
    SteerableUnit& unit = UnitOnCell(3, 5);
    EXPECT_TRUE(touch.Apply(&unit)->applied);

    unit.steerable.SetPosition(world.CellCentre(5, 5));
    // Starts a step so that the check below can show the kill cancelling it.
    unit.steerer.GetStepper().StepUp();
    KillThenWait spikes(world.GetCheckpoints(), world.GetGrid(), trapCells, PlayerState::SpikeDeath,
                        2.0f);
    const auto result = spikes.Apply(&unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Kill);
    EXPECT_EQ(result->units, std::vector<SteerableUnit*>{&unit});
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::SpikeDeath);
    EXPECT_FALSE(unit.steerer.GetStepper().IsStepping());

    // The stick is pushed while the unit is dead; the unchanged position 66 steps later shows that
    // it has no effect.
    unit.steerer.GetJoystick().Move({1.0f, 0.0f});
    // Steps of 0.03 s make 1.98 s after 66 and 2.01 s after 67, so the wait is still on here and
    // ends with the next step.
    world.Step(66);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::SpikeDeath);
    EXPECT_EQ(unit.steerable.GetPosition(), world.CellCentre(5, 5));
    world.Step();
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::None);
    EXPECT_EQ(unit.steerable.GetPosition(), FPoint(56.0f, 88.0f));

    // The next contact with the checkpoint is the respawn; the one after it is not.
    const auto respawn = touch.Apply(&unit);
    auto* checkpointResult = dynamic_cast<CheckpointEffectResult*>(respawn.get());
    ASSERT_NE(checkpointResult, nullptr);
    EXPECT_TRUE(checkpointResult->applied);
    EXPECT_TRUE(checkpointResult->firstSpawn);
    EXPECT_EQ(checkpointResult->number, 4u);
    EXPECT_FALSE(touch.Apply(&unit)->applied);
}

// Runs both kinds of kill against units already in some overtake state. KillThenWait turns down a
// unit that is dying or leaving; a plain Kill also reports success on a dying one, but the first
// death state stays, so applied does not mean that the state is the kill's own.
TEST_F(KillFixture, WhoIsKilledAgain) {
    struct Row {
        const char* name;
        PlayerState before;
        bool plainKill;
        bool applied;
        PlayerState after;
    };
    const Row rows[] = {
        {"a living unit on the cells dies", PlayerState::None, false, true,
         PlayerState::SpikeDeath},
        {"a dying unit is not killed again", PlayerState::FallDeath, false, false,
         PlayerState::FallDeath},
        {"an exiting unit is never killed", PlayerState::Exit, false, false, PlayerState::Exit},
        {"a plain kill applies again and keeps the first death", PlayerState::FallDeath, true, true,
         PlayerState::FallDeath},
        {"a plain kill leaves an exiting unit alone", PlayerState::Exit, true, false,
         PlayerState::Exit},
        {"nor one leaving with the money", PlayerState::MoneyExit, true, false,
         PlayerState::MoneyExit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.RemoveUnit(1);
        // Cell (6, 5) is one of the trap cells, so a refusal in this table comes from the unit's
        // state and not from its place.
        SteerableUnit& unit = UnitOnCell(6, 5);
        unit.steerable.GetStateManager().SetOvertakeState(row.before);
        std::unique_ptr<Effect> effect;
        if (row.plainKill) {
            effect = std::make_unique<Kill>(world.GetCheckpoints(), world.GetGrid(),
                                            PlayerState::SpikeDeath, 2.0f);
        } else {
            effect = std::make_unique<KillThenWait>(world.GetCheckpoints(), world.GetGrid(),
                                                    trapCells, PlayerState::SpikeDeath, 2.0f);
        }
        EXPECT_EQ(effect->Apply(&unit)->applied, row.applied);
        EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), row.after);
    }
}

// Cell (4, 5) borders the trap cell (5, 5) but is not in the set. The second kill is built from
// that one cell and takes the same unit.
TEST_F(KillFixture, OffTheCellsNothingHappensAndASingleCellKillWorks) {
    SteerableUnit& unit = UnitOnCell(4, 5);
    KillThenWait spikes(world.GetCheckpoints(), world.GetGrid(), trapCells, PlayerState::SpikeDeath,
                        2.0f);
    EXPECT_FALSE(spikes.Apply(&unit)->applied);
    KillThenWait tile(world.GetCheckpoints(), world.GetGrid(), Point(4, 5), PlayerState::FallDeath,
                      2.0f);
    EXPECT_TRUE(tile.Apply(&unit)->applied);
}

// The two kills clean up in opposite ways: the plain one zeroes the velocity at once and leaves
// both added states, the slow one clears the states and leaves the velocity for later steps to
// wear down, here from 100 to 70 in the first.
TEST_F(KillFixture, PlainKillStopsDeadAndSlowStopSlidesWithoutStates) {
    for (const bool slowStop : {false, true}) {
        SCOPED_TRACE(slowStop ? "slow stop" : "plain");
        world.RemoveUnit(1);
        SteerableUnit& unit = UnitOnCell(5, 5);
        unit.steerable.SetSteering({100.0f, 0.0f});
        unit.steerable.GetStateManager().Add(PlayerState::SugarRush);
        unit.steerable.GetStateManager().Add(PlayerState::RatTrapped);
        std::unique_ptr<Effect> kill;
        if (slowStop) {
            kill = std::make_unique<SlowStopKillThenWait>(
                world.GetCheckpoints(), world.GetGrid(), trapCells, PlayerState::VortexDeath, 2.0f);
        } else {
            kill = std::make_unique<Kill>(world.GetCheckpoints(), world.GetGrid(),
                                          PlayerState::ExplodeDeath, 2.0f);
        }
        EXPECT_TRUE(kill->Apply(&unit)->applied);
        if (slowStop) {
            EXPECT_EQ(unit.steerable.GetVelocity(), FPoint(100.0f, 0.0f));
            EXPECT_TRUE(unit.steerable.GetStateManager().GetStates().empty());
            world.Step();
            EXPECT_NEAR(unit.steerable.GetSteering().x, 70.0f, 1e-4f);
        } else {
            EXPECT_EQ(unit.steerable.GetVelocity(), FPoint());
            EXPECT_EQ(unit.steerable.GetStateManager().GetStates().size(), 2u);
        }
    }
}

// Only steering counts towards moving. An external push of 300 does not kill at a steering speed
// of 29, while 30 with the same push does, so the limit lies above 29 and 30 is already enough.
TEST_F(KillFixture, RedGreenTrapKillsOnlyUnitsThatSteer) {
    SteerableUnit& unit = UnitOnCell(5, 5);
    KillIfMoving redGreen(world.GetCheckpoints(), world.GetGrid(), trapCells,
                          PlayerState::MovingDeath, 2.0f);
    unit.steerable.SetSteering({29.0f, 0.0f});
    unit.steerable.SetExternal({300.0f, 0.0f});
    EXPECT_FALSE(redGreen.Apply(&unit)->applied);
    unit.steerable.SetSteering({30.0f, 0.0f});
    EXPECT_TRUE(redGreen.Apply(&unit)->applied);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::MovingDeath);
}

TEST_F(KillFixture, KillAllKillsEveryUnit) {
    SteerableUnit& first = world.AddUnit(3, world.CellCentre(1, 1));
    SteerableUnit& second = world.AddUnit(1, world.CellCentre(2, 2));
    KillAllCommand killAll(world.GetUnits(), world.GetCheckpoints(), world.GetGrid(),
                           PlayerState::ExplodeDeath, 2.0f);
    killAll.Execute();
    EXPECT_EQ(first.steerable.GetStateManager().GetOvertakeState(), PlayerState::ExplodeDeath);
    EXPECT_EQ(second.steerable.GetStateManager().GetOvertakeState(), PlayerState::ExplodeDeath);
    world.Step(67);
    EXPECT_EQ(first.steerable.GetPosition(), FPoint(8.0f, 8.0f));
    EXPECT_FALSE(second.steerable.GetStateManager().IsOvertakeState());
}

// An exit is never replaced by a death: a unit walking onto the elevator pad that a
// wandering unit touches, and that the kill-all catches, walks on and stays out.
TEST_F(KillFixture, AnExitingUnitOutlivesEveryKillAndLeaves) {
    SteerableUnit& leaving = world.AddUnit(1, world.CellCentre(2, 3));
    SteerableUnit& staying = world.AddUnit(2, world.CellCentre(4, 6));
    ElevatorPadElement record;
    record.gridPosition = {6, 3};
    ElevatorPadEffect pad(&record, world.GetUnits(), world.GetGrid());
    ASSERT_TRUE(pad.Apply(&leaving)->applied);
    // Gets the unit under way, so that the kills meet it between start and pad with a velocity
    // they could take from it.
    world.Step(3);

    Kill wanderer(world.GetCheckpoints(), world.GetGrid(), PlayerState::ExplodeDeath, 2.0f);
    EXPECT_FALSE(wanderer.Apply(&leaving)->applied);
    KillAllCommand killAll(world.GetUnits(), world.GetCheckpoints(), world.GetGrid(),
                           PlayerState::ExplodeDeath, 2.0f);
    killAll.Execute();
    EXPECT_EQ(staying.steerable.GetStateManager().GetOvertakeState(), PlayerState::ExplodeDeath);
    EXPECT_FALSE(leaving.steerer.Empty());
    EXPECT_GT(Length(leaving.steerable.GetVelocity()), 0.0f);

    world.Step(100); // past the 2 s after which a killed unit is back at its checkpoint
    EXPECT_EQ(leaving.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);
    EXPECT_LT(Length(leaving.steerable.GetPosition() - world.CellCentre(6, 3)), 2.0f);
    EXPECT_EQ(staying.steerable.GetPosition(), FPoint(8.0f, 8.0f));
}

// Sets the sources from weakest to strongest, each overruling the one before: map default, the
// unit's own default point, default checkpoint, checkpoint of the unit. Note that the default
// checkpoint beats a spawn point given to a single unit.
TEST(CheckpointManagerTest, RespawnCellFallsBackInOrder) {
    SteerableUnit unit;
    CheckpointManager checkpoints;
    checkpoints.SetMapDefaultSpawnPoint({2, 3});
    EXPECT_EQ(checkpoints.GetCheckpointGrid(&unit), Point(2, 3));
    checkpoints.SetDefaultSpawnPoint(&unit, {4, 4});
    EXPECT_EQ(checkpoints.GetCheckpointGrid(&unit), Point(4, 4));
    FakeCheckpoint levelDefault({7, 1}, 1);
    checkpoints.SetDefaultCheckpoint(&levelDefault);
    EXPECT_EQ(checkpoints.GetCheckpointGrid(&unit), Point(7, 1));
    FakeCheckpoint own({9, 9}, 2);
    checkpoints.Set(&unit, &own);
    EXPECT_EQ(checkpoints.GetCheckpointGrid(&unit), Point(9, 9));
    EXPECT_EQ(checkpoints.GetCheckpoint(&unit), &own);
}

// Two effects work through one manager, which holds the unit's current checkpoint. Touching the
// current one again does nothing; touching another switches the old one off and the new one on.
// Numbers put no order on this: the unit goes from 2 back to 1.
TEST(CheckpointEffectTest, SwitchesBetweenCheckpoints) {
    SteerableUnit unit;
    CheckpointManager checkpoints;
    FakeCheckpoint first({1, 1}, 1);
    FakeCheckpoint second({5, 1}, 2);
    CheckpointEffect touchFirst(checkpoints);
    CheckpointEffect touchSecond(checkpoints);
    touchFirst.SetCheckpoint(&first);
    touchSecond.SetCheckpoint(&second);

    EXPECT_TRUE(touchFirst.Apply(&unit)->applied);
    EXPECT_TRUE(first.on);
    EXPECT_FALSE(touchFirst.Apply(&unit)->applied);
    EXPECT_TRUE(touchSecond.Apply(&unit)->applied);
    EXPECT_FALSE(first.on);
    EXPECT_TRUE(second.on);
    EXPECT_TRUE(touchFirst.Apply(&unit)->applied);
    EXPECT_TRUE(first.on);
    EXPECT_FALSE(second.on);
}

// Even with nothing to set, the result is of the checkpoint type with number 0, so a caller may
// cast it before looking at applied.
TEST(CheckpointEffectTest, WithoutACheckpointItReportsUnapplied) {
    SteerableUnit unit;
    CheckpointManager checkpoints;
    CheckpointEffect touch(checkpoints);
    const auto result = touch.Apply(&unit);
    const auto* checkpointResult = dynamic_cast<CheckpointEffectResult*>(result.get());
    ASSERT_NE(checkpointResult, nullptr);
    EXPECT_FALSE(checkpointResult->applied);
    EXPECT_EQ(checkpointResult->id, EffectID::Checkpoint);
    EXPECT_EQ(checkpointResult->number, 0u);
    EXPECT_FALSE(checkpointResult->firstSpawn);
}

} // namespace
} // namespace Zaro
