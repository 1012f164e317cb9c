/*
 * Runs an event that fires when enough players stand on its cells, through a whole world and not
 * the trigger alone. A test builds map bytes holding that single event, loads them into an
 * ElementWorld, puts units on cells and steps the world. Firings are not observed directly but
 * worked out from how far the event's remaining count has dropped, so Build has to come before
 * anything else.
 */
#include "core/elements/arrivals/MultiArrivalEventTrigger.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/TriggerData.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;

constexpr uint32_t kEvent = 1;
constexpr uint32_t kAllPlayers = MultiArrivalEventTrigger::kAllPlayers;

// An event that needs `required` players on the cells, with `count` firings; its one action
// is harmless (every unit's steering stays enabled).
Zavediduver::Buffer MapWithEvent(std::vector<Point> cells, uint32_t required, uint32_t count,
                                 uint8_t enabled = 1) {
    MapBuilder map = Testing::CellMap(16, 16);
    std::unique_ptr<TriggerData> trigger;
    // One cell makes a position trigger and several make an area trigger, so the choice of cells
    // in a test also decides which record type it covers.
    if (cells.size() == 1) {
        auto position = Testing::MakeTrigger<MultiArrivalPositionTrigger>(21, count);
        position->requiredCount = required;
        position->gridPosition = cells.front();
        trigger = std::move(position);
    } else {
        auto area = Testing::MakeTrigger<MultiArrivalAreaTrigger>(22, count);
        area->requiredCount = required;
        area->grids = PointSet(cells.begin(), cells.end());
        trigger = std::move(area);
    }
    map.AddMapEvent(Testing::MakeEvent(kEvent, std::move(trigger),
                                       Testing::MakeActions(std::make_unique<ActionData>(44)),
                                       enabled));
    return map.BuildBytes();
}

class MultiArrivalTest : public ::testing::Test {
protected:
    void Build(std::vector<Point> cells, uint32_t required, uint32_t count, uint8_t enabled = 1) {
        world = std::make_unique<ElementWorld>(
            MapWithEvent(std::move(cells), required, count, enabled));
        m_count = count;
    }
    void Place(unsigned int client, int x, int y) {
        // A client's first placement adds its unit; later ones move the same unit, so tests can
        // call Place repeatedly for one client.
        if (!world->GetWorld().GetUnits().HasClient(client)) {
            world->AddUnit(client, world->GetWorld().CellCentre(x, y));
        }
        world->PlaceUnit(client, x, y);
    }
    // Firings so far.
    uint32_t Fired() const { return m_count - world->GetEvents().GetTriggerCountLeft(kEvent); }

    std::unique_ptr<ElementWorld> world;

private:
    // The count the current world started with. Fired subtracts the count left from it, so with
    // 1000 at the start and 998 left it gives 2.
    uint32_t m_count = 0;
};

TEST_F(MultiArrivalTest, TwoRequiredPlayersFireAOneCountEventOnceBothStandThere) {
    Build({{5, 5}}, 2, 1);
    Place(1, 5, 5);
    Place(2, 9, 9);
    world->Step(5);
    EXPECT_EQ(Fired(), 0u);
    Place(2, 5, 5);
    world->Step();
    EXPECT_EQ(Fired(), 1u);
    world->Step(5);
    EXPECT_EQ(Fired(), 1u);
}

TEST_F(MultiArrivalTest, EveryPlayerIsNeededUntilOneLeavesTheGame) {
    Build({{5, 5}}, kAllPlayers, 1000);
    Place(1, 5, 5);
    Place(2, 5, 5);
    Place(3, 9, 9);
    world->Step(3);
    EXPECT_EQ(Fired(), 0u);
    Place(3, 5, 5);
    world->Step();
    const uint32_t withAll = Fired();
    EXPECT_GT(withAll, 0u);

    Place(3, 9, 9);
    // Takes the baseline after the move has gone through, so the next three steps show that two
    // players out of three fire nothing.
    world->Step(2);
    const uint32_t afterMove = Fired();
    world->Step(3);
    EXPECT_EQ(Fired(), afterMove);
    // With unit 3 gone, the two units still on the cell are all the players there are, and firing
    // resumes without anyone moving.
    world->RemoveUnit(3);
    world->Step();
    EXPECT_GT(Fired(), afterMove);
}

TEST_F(MultiArrivalTest, ARequiredCountOfZeroFiresForAnyOnePlayer) {
    Build({{5, 5}}, 0, 1);
    Place(1, 5, 5);
    world->Step();
    EXPECT_EQ(Fired(), 1u);
}

TEST_F(MultiArrivalTest, PlayersOnDifferentCellsOfAnAreaCountTogether) {
    Build({{3, 3}, {7, 7}}, 2, 1);
    Place(1, 3, 3);
    Place(2, 9, 9);
    world->Step(2);
    EXPECT_EQ(Fired(), 0u);
    Place(2, 7, 7);
    world->Step();
    EXPECT_EQ(Fired(), 1u);
}

TEST_F(MultiArrivalTest, APlayerWhoLeavesTheCellStopsCountingAtOnce) {
    Build({{5, 5}}, 2, 1000);
    Place(1, 5, 5);
    Place(2, 5, 5);
    world->Step();
    // Both counted in both updates of the step after the first.
    world->Step();
    // The large count keeps the event alive, so a standstill later means too few players and not a
    // spent event. No step runs between this baseline and the move, so even one late firing would
    // fail the test.
    const uint32_t before = Fired();
    EXPECT_GT(before, 0u);
    Place(1, 9, 9);
    world->Step(3);
    EXPECT_EQ(Fired(), before);
}

TEST_F(MultiArrivalTest, ADisabledEventKeepsItsEntriesAndFiresOnceEnabled) {
    Build({{5, 5}}, 1, 1, 0);
    Place(1, 5, 5);
    world->Step(3);
    EXPECT_EQ(Fired(), 0u);
    // The arrival is remembered while the event is disabled, so enabling it is enough and the
    // player need not step on the cell again. The single firing then uses up the count, and the
    // entries go with it.
    EXPECT_FALSE(world->GetTriggers().GetMultiArrivalEventTrigger().Empty());
    world->GetEvents().EnableEvent(kEvent);
    world->Step();
    EXPECT_EQ(Fired(), 1u);
    EXPECT_TRUE(world->GetTriggers().GetMultiArrivalEventTrigger().Empty());
}

} // namespace
} // namespace Zaro
