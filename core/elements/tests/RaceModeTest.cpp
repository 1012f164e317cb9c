/*
 * Runs races on a small map: the countdown after a unit reaches the start cell, the racing and the
 * finish, with the rankings and respawn checkpoints on the way. RaceMap builds the records and
 * RaceRun loads them from their bytes, so a test only places units and steps the world. Two traps
 * record the start and finish actions, which are read back through the traps' hidden byte. The
 * helpers that move a client need its unit to have been added before.
 */
#include "core/elements/modes/RaceMode.h"

#include "core/elements/checkpoints/Checkpoint.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/SpawnCheckpoint.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Race = ERaceModeState;
using Testing::ElementWorld;

constexpr uint32_t kRace = 60;
constexpr uint32_t kStartTrap = 70;
constexpr uint32_t kFinishTrap = 71;
const Point kStart{1, 1};
const Point kFinish{14, 1};
// The course along row 1: checkpoint 61 at x 4 with cells 5 and 6, checkpoint 62 at x 8 with
// cell 9, checkpoint 63 at x 11.
struct CourseWaypoint {
    // Ties the race to the map by number: the race's waypoint and the checkpoint element are both
    // given this one.
    uint32_t checkpoint;
    Point cell;
    std::vector<Point> points;
};
const std::vector<CourseWaypoint> kCourse = {
    {61, {4, 1}, {{5, 1}, {6, 1}}}, {62, {8, 1}, {{9, 1}}}, {63, {11, 1}, {}}};

// A race whose start and finish each toggle the visibility of a trap of their own, so that a
// second run of either shows.
MapBuilder RaceMap() {
    MapBuilder map = Testing::CellMap(16, 16);
    for (uint32_t trap : {kStartTrap, kFinishTrap}) {
        map.AddTrap(Testing::MakeTrapRecord(10003, trap, {static_cast<int16_t>(trap - 60), 12},
                                            {0, 1, 0.2f}));
    }
    auto race = std::make_unique<RaceModeElement>();
    race->mapElementID = 50003;
    race->elementNumber = kRace;
    race->startGrids = {kStart};
    race->finishGrids = {kFinish};
    // Each run of the action flips the trap's hidden byte, so one run shows as 1 and a second
    // would bring it back to 0.
    race->startActions.push_back(Testing::NumberAction(29, kStartTrap));
    race->finishActions.push_back(Testing::NumberAction(29, kFinishTrap));
    // The order of kCourse becomes the order of the waypoints, on which the rankings and the
    // checkpoint rule depend.
    for (const CourseWaypoint& waypoint : kCourse) {
        RaceWaypoint course;
        course.checkpointNumber = waypoint.checkpoint;
        course.points = waypoint.points;
        race->waypoints.push_back(course);
    }
    map.AddMapElement(std::move(race));
    for (const CourseWaypoint& waypoint : kCourse) {
        auto checkpoint = std::make_unique<TileNumberedMapElement>();
        checkpoint->mapElementID = 20015;
        checkpoint->elementNumber = waypoint.checkpoint;
        checkpoint->gridPosition = waypoint.cell;
        map.AddMapElement(std::move(checkpoint));
    }
    return map;
}

class RaceRun : public ::testing::Test {
protected:
    RaceRun() : world(RaceMap().BuildBytes()) {}

    RaceMode& Mode() { return world.ElementByNumber<RaceMode>(kRace); }
    Race Phase() { return Mode().GetRaceModeState().state; }
    uint8_t Hidden(uint32_t trap) { return world.TrapByNumber(trap).GetState()->hidden; }
    // Steps until the race leaves `phase`; returns the steps taken.
    int StepWhile(Race phase) {
        int steps = 0;
        // The limit of 500 steps, about 15 s of game time, ends the loop if the phase never
        // changes; a later check of the phase then fails instead of the test hanging.
        while (Phase() == phase && steps < 500) {
            world.Step();
            ++steps;
        }
        return steps;
    }
    // Takes the starter off the start cell once the countdown has begun, as it goes on without a
    // unit there. A failed ASSERT leaves only this helper, not the test that called it.
    void StartRace(unsigned int starter) {
        world.PlaceUnit(starter, kStart.x, kStart.y);
        world.Step();
        ASSERT_EQ(Phase(), Race::CountdownThree);
        world.PlaceUnit(starter, 2, 5);
        for (Race phase : {Race::CountdownThree, Race::CountdownTwo, Race::CountdownOne}) {
            StepWhile(phase);
        }
        ASSERT_EQ(Phase(), Race::Racing);
    }
    // Leaves the unit on the cell for one step, then moves it to the position.
    void Visit(unsigned int client, const Point& cell, int x, int y) {
        world.PlaceUnit(client, cell.x, cell.y);
        // The first step lets the cell count the unit as a visitor; the second lets the race see
        // it at its final place, from which the rankings are worked out.
        world.Step();
        world.PlaceUnit(client, x, y);
        world.Step();
    }
    uint32_t CheckpointOf(unsigned int client) {
        SteerableUnit& unit = world.GetWorld().GetUnits().GetUnit(client);
        const SpawnCheckpoint* checkpoint = world.GetWorld().GetCheckpoints().GetCheckpoint(&unit);
        return checkpoint == nullptr ? 0 : checkpoint->GetCheckpointNumber();
    }

    ElementWorld world;
};

TEST_F(RaceRun, CountsDownOneSecondPerPhaseAndStartsOnce) {
    world.AddUnit(1, world.GetWorld().CellCentre(2, 5));
    world.Step(5);
    EXPECT_EQ(Phase(), Race::WaitingForStart) << "nobody on a start cell";
    world.PlaceUnit(1, kStart.x, kStart.y);
    world.Step();
    ASSERT_EQ(Phase(), Race::CountdownThree);
    // The countdown runs on one timer from the step the unit arrived.
    struct Countdown {
        Race phase;
        float endsAt;
    };
    // The time adds up over the phases and is compared with one common clock. The tolerance is
    // barely more than one step of 0.03 s: if each phase restarted its own timer and took 34
    // steps, the second would end at 68 * 0.03 = 2.04 s and fail against 2.0.
    float elapsed = 0;
    for (const Countdown& countdown :
         {Countdown{Race::CountdownThree, 1.0f}, Countdown{Race::CountdownTwo, 2.0f},
          Countdown{Race::CountdownOne, 3.0f}}) {
        SCOPED_TRACE(countdown.endsAt);
        EXPECT_EQ(Hidden(kStartTrap), 0) << "the start actions wait for the countdown";
        elapsed += static_cast<float>(StepWhile(countdown.phase)) * 0.03f;
        EXPECT_NEAR(elapsed, countdown.endsAt, 0.031f);
    }
    EXPECT_EQ(Phase(), Race::Racing);
    for (int i = 0; i < 10; ++i) {
        // Looking after each step catches a repeated run, which would turn the trap back to 0
        // until the next one.
        EXPECT_EQ(Hidden(kStartTrap), 1) << "the start actions ran once, step " << i;
        world.Step();
    }
    EXPECT_EQ(Hidden(kFinishTrap), 0);

    // The unit jumps to the finish without touching a checkpoint, so finishing does not depend on
    // the waypoints.
    world.PlaceUnit(1, kFinish.x, kFinish.y);
    world.Step(5);
    EXPECT_EQ(Phase(), Race::Finished);
    EXPECT_EQ(Hidden(kFinishTrap), 1) << "the finish actions ran once although the unit stayed";
    EXPECT_EQ(Hidden(kStartTrap), 1);

    Mode().Reset();
    EXPECT_EQ(Phase(), Race::WaitingForStart);
}

TEST_F(RaceRun, AFinishCellBeforeTheStartEndsTheRace) {
    world.AddUnit(1, world.GetWorld().CellCentre(kFinish.x, kFinish.y));
    world.Step();
    EXPECT_EQ(Phase(), Race::Finished);
    EXPECT_EQ(Hidden(kFinishTrap), 1);
    EXPECT_EQ(Hidden(kStartTrap), 0);
}

TEST_F(RaceRun, TheFurtherWaypointLeadsWhateverTheDistances) {
    world.AddUnit(7, world.GetWorld().CellCentre(2, 5));
    world.AddUnit(3, world.GetWorld().CellCentre(3, 5));
    StartRace(7);
    // Client 7 reaches the last checkpoint and walks back to the start; client 3 stops at the
    // middle one but stands right before the finish.
    Visit(7, kCourse[2].cell, kStart.x, kStart.y + 2);
    Visit(3, kCourse[1].cell, kFinish.x - 1, kFinish.y);
    EXPECT_EQ(Mode().GetRaceModeState().rankings, (std::vector<uint32_t>{7, 3}));

    Zavediduver::BinaryStream bytes;
    Mode().GetState()->Serialize(bytes);
    EXPECT_EQ(bytes.GetBuffer(), (Zavediduver::Buffer{0, 4, 2, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0}));

    // The rankings are read with no step after the removal, so the leaving itself has to update
    // them.
    world.RemoveUnit(7);
    EXPECT_EQ(Mode().GetRaceModeState().rankings, (std::vector<uint32_t>{3}))
        << "a player who left is no longer ranked";
}

TEST_F(RaceRun, OnTheSameStretchTheNearerToTheNextTargetLeads) {
    world.AddUnit(1, world.GetWorld().CellCentre(2, 5));
    world.AddUnit(2, world.GetWorld().CellCentre(3, 5));
    world.AddUnit(3, world.GetWorld().CellCentre(3, 6));
    StartRace(1);
    // All on waypoint 0. Client 2 is past the waypoint's second cell; clients 1 and 3 have
    // passed none of its cells, and client 3 is the nearer to the first.
    Visit(1, kCourse[0].cell, 3, 8);
    Visit(2, kCourse[0].cell, 7, 1);
    Visit(3, kCourse[0].cell, 3, 3);
    EXPECT_EQ(Mode().GetRaceModeState().rankings, (std::vector<uint32_t>{2, 3, 1}));
}

TEST_F(RaceRun, AnEarlierRaceCheckpointDoesNotReplaceALaterOne) {
    world.AddUnit(1, world.GetWorld().CellCentre(2, 5));
    // The race is not started in this test: the order of the checkpoints already holds while it
    // waits.
    Visit(1, kCourse[1].cell, 2, 5);
    EXPECT_EQ(CheckpointOf(1), 62u);
    Visit(1, kCourse[0].cell, 2, 5);
    EXPECT_EQ(CheckpointOf(1), 62u);
    EXPECT_TRUE(world.ElementByNumber<Checkpoint>(62).IsOn());
    // Checkpoint 61 was visited last but stays dark, and 62 goes out once 63 takes over, so the
    // light follows the respawn point and not the latest visit.
    EXPECT_FALSE(world.ElementByNumber<Checkpoint>(61).IsOn());
    Visit(1, kCourse[2].cell, 2, 5);
    EXPECT_EQ(CheckpointOf(1), 63u);
    EXPECT_FALSE(world.ElementByNumber<Checkpoint>(62).IsOn());
}

} // namespace
} // namespace Zaro
