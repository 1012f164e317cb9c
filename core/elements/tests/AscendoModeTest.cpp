/*
 * Runs an Ascendo mode in a simulated world built from map records and checks its states, doors,
 * scores and the players' exit. AscendoMap makes the records, and AscendoRun loads them with two
 * units and finds the mode and its doors by number. Each run waits for a level to be running,
 * moves units onto the goal cell and steps once so that the mode notices them. Load has to come
 * before the other helpers, which dereference the world it creates.
 */
#include "core/elements/modes/AscendoMode.h"

#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;
using Mode = EAscendoModeState;

constexpr uint32_t kMode = 50;
constexpr uint32_t kSchedules = 20;
const Point kGoal{10, 10};
const Point kStart{2, 2};

// An Ascendo mode over `levels` hidden trap doors numbered from 11, a multi-scheduled trap that
// follows the level, and a level element that the map lacks for the second level.
MapBuilder AscendoMap(uint32_t levels, bool endless) {
    MapBuilder map = Testing::CellMap(16, 16);
    auto mode = std::make_unique<AscendoModeElement>();
    mode->mapElementID = 50002;
    mode->elementNumber = kMode;
    mode->endless = endless ? 1 : 0;
    mode->startDelay = 0.3f;
    mode->levelDelay = 0.3f;
    // A position in world units, unlike the goal, which is a cell. It has to be the centre of
    // kStart, because the first test compares the two.
    mode->resetPosition = {40, 40};
    mode->goalGrids = {kGoal};
    for (uint32_t i = 0; i < levels; ++i) {
        // Three levels give doors 11, 12 and 13. A tenth level would give a door number 20, which
        // kSchedules already uses.
        mode->levelNumbers.push_back(11 + i);
        auto door =
            Testing::MakeTrapRecord(10003, 11 + i, {static_cast<int16_t>(1 + i), 12}, {0, 1, 0.2f});
        // Doors start hidden, so a door seen with hidden at 0 was revealed by the mode.
        door->hidden = 1;
        map.AddTrap(std::move(door));
    }
    mode->scheduleTrapNumbers = {kSchedules};
    // The list keeps two entries whatever the level count, so a third level runs without an entry
    // of its own.
    mode->levelElementNumbers = {-1, 99};
    auto scheduled = std::make_unique<MultiScheduledTrapElement>();
    scheduled->mapElementID = 10061;
    scheduled->trapNumber = kSchedules;
    scheduled->gridPosition = {14, 14};
    scheduled->coveredGrids = {{14, 14}};
    // One schedule per level, since the trap's schedule index is expected to equal the level
    // index.
    scheduled->schedules.resize(levels);
    map.AddTrap(std::move(scheduled));
    map.AddMapElement(std::move(mode));
    return map;
}

class AscendoRun : public ::testing::Test {
protected:
    void Load(uint32_t levels, bool endless) {
        world = std::make_unique<ElementWorld>(AscendoMap(levels, endless).BuildBytes());
        // Both units begin away from the start and goal cells, so finding one at the start shows
        // that the mode moved it.
        world->AddUnit(1, world->GetWorld().CellCentre(5, 5));
        world->AddUnit(2, world->GetWorld().CellCentre(6, 5));
    }
    AscendoMode& ModeElement() { return world->ElementByNumber<AscendoMode>(kMode); }
    AscendoModeState& State() { return ModeElement().GetAscendoModeState(); }
    // Waits for the next level to run, then brings the units to the exit in one step.
    void PassLevel(std::vector<unsigned int> units) {
        // The bound makes a mode that gets stuck fail the assertion below instead of hanging the
        // test.
        for (int i = 0; i < 100 && State().state != Mode::LevelRunning; ++i) {
            world->Step();
        }
        // A failure here leaves only this helper; the calling test carries on.
        ASSERT_EQ(State().state, Mode::LevelRunning);
        for (unsigned int unit : units) {
            world->PlaceUnit(unit, kGoal.x, kGoal.y);
        }
        // The units are placed before this single step, so the mode sees them all arrive together.
        world->Step();
    }
    Trap& Level(uint32_t index) { return world->TrapByNumber(11 + index); }
    PlayerState Overtake(unsigned int unit) {
        return world->GetWorld()
            .GetUnits()
            .GetUnit(unit)
            .steerable.GetStateManager()
            .GetOvertakeState();
    }

    std::unique_ptr<ElementWorld> world;
};

TEST_F(AscendoRun, ThreeLevelsInOrderThenEveryoneLeaves) {
    Load(3, false);
    world->Step();
    EXPECT_EQ(State().state, Mode::WaitingForFirstLevel);
    for (uint32_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        for (int i = 0; i < 100 && State().state != Mode::LevelRunning; ++i) {
            world->Step();
        }
        EXPECT_EQ(ModeElement().GetCurrentLevelIndex(), level);
        EXPECT_TRUE(Level(level).IsEnabled());
        EXPECT_EQ(Level(level).GetState()->hidden, 0);
        EXPECT_EQ(
            dynamic_cast<MultiScheduledTrap&>(world->TrapByNumber(kSchedules)).GetScheduleIndex(),
            static_cast<int32_t>(level));
        EXPECT_EQ(world->GetWorld().GetUnits().GetUnit(1).steerable.GetPosition(),
                  world->GetWorld().CellCentre(kStart.x, kStart.y))
            << "the level starts with every player at the start";
        // Both units arrive on the same step: only the first counts.
        PassLevel({1, 2});
        EXPECT_FALSE(Level(level).IsEnabled());
        EXPECT_EQ(Level(level).GetState()->hidden, 1);
        EXPECT_EQ(State().levelsPassed, level + 1);
        // Unit 1 alone is credited: after the third level the map is {1: 3}, and unit 2 has no
        // entry at all, not even a zero.
        EXPECT_EQ(State().scores, (std::map<uint32_t, uint32_t>{{1, level + 1}}));
    }
    EXPECT_EQ(State().state, Mode::Finished);
    // The two waits bracket the exit: nothing has happened after 65 steps, and two more show both
    // players leaving, including the one without a score.
    world->Step(65);
    EXPECT_EQ(Overtake(1), PlayerState::None);
    world->Step(2);
    EXPECT_EQ(Overtake(1), PlayerState::Exit);
    EXPECT_EQ(Overtake(2), PlayerState::Exit);
    EXPECT_FALSE(ModeElement().IsEnabled());
}

TEST_F(AscendoRun, AnEndlessModeCyclesItsLevelsForEver) {
    Load(2, true);
    std::vector<uint32_t> levels;
    // Five passes over two levels wrap the level index twice, while levelsPassed and the score
    // keep counting up to 5.
    for (int pass = 0; pass < 5; ++pass) {
        for (int i = 0; i < 100 && State().state != Mode::LevelRunning; ++i) {
            world->Step();
        }
        levels.push_back(ModeElement().GetCurrentLevelIndex());
        PassLevel({2});
    }
    EXPECT_EQ(levels, (std::vector<uint32_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(State().levelsPassed, 5u);
    EXPECT_EQ(State().state, Mode::BetweenLevels);
    EXPECT_EQ(State().scores, (std::map<uint32_t, uint32_t>{{2, 5}}));
}

TEST_F(AscendoRun, AModeWithoutLevelsIsRefusedAtImport) {
    // The world's constructor performs the import, so building it is enough to raise the error.
    EXPECT_EQ(Testing::ErrorText([] { ElementWorld world(AscendoMap(0, false).BuildBytes()); }),
              "element 0 (kind 50002): ascendo mode without levels");
}

} // namespace
} // namespace Zaro
