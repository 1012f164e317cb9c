/*
 * Checks secondary units: the manager's index from cells to units, the distances at which a unit
 * is in range, touches or pushes, and elements that apply an effect to players on contact. A
 * trigger is given a player and its cell, looks for units through the manager, and reports the
 * effects that were applied. The index keeps its cells until UpdateUnitGridPositions, and
 * cool-downs run down in the element's Update, so a test has to call both itself for time to pass.
 * The last test covers a tracker of nearby players on its own.
 */
#include "core/elements/secondary/SecondarySteerableIMETrigger.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/secondary/SteerableCollide.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/level/elements/CombinedElement.h"
#include "core/units/Kill.h"
#include "core/units/VectorMath.h"
#include "testsupport/elements/RecordingTriggers.h"
#include "testsupport/units/TestWorld.h"

#include <gtest/gtest.h>
#include <set>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::TestWorld;

std::set<Point> Cells(const std::unordered_set<Point>& cells) {
    return {cells.begin(), cells.end()};
}

// Both ends are included and x and y share one range: Square(1, 3) has 9 cells. last must stay
// below 32767, or the int16_t counters wrap and the loops do not end.
std::set<Point> Square(int16_t first, int16_t last) {
    std::set<Point> cells;
    for (int16_t x = first; x <= last; ++x) {
        for (int16_t y = first; y <= last; ++y) {
            cells.emplace(x, y);
        }
    }
    return cells;
}

class SecondaryUnitTest : public ::testing::Test {
protected:
    SecondaryUnitTest() : world(TestWorld::WalledRoom(32, 32)), units(world->GetGrid()) {}

    // Radius and position are set before Add, which enters the unit's cells at once. The manager
    // then owns the unit, and the returned pointer is good until Remove. With an id in use, the
    // existing unit comes back and the new one is destroyed here.
    SecondarySteerableUnit* AddSecondary(unsigned int id, FPoint at, float radius = 16.0f) {
        auto unit = std::make_unique<SecondarySteerableUnit>();
        unit->SetRadius(radius);
        unit->SetTileWidth(16);
        unit->GetUnit().steerable.SetPosition(at);
        return units.Add(id, unit);
    }

    std::unique_ptr<TestWorld> world;
    SecondarySteerableUnitManager units;
    Testing::RecordingEffectTrigger effects;
};

TEST_F(SecondaryUnitTest, TheCellIndexCoversTheUnitsCircleAndMovesWithTheStepsEnd) {
    SecondarySteerableUnit* unit = AddSecondary(1, FPoint(40.0f, 40.0f));
    // The circle spans 40 - 16 = 24 to 40 + 16 = 56; divided by the cell size of 16 that is cells
    // 1 to 3 on both axes.
    EXPECT_EQ(Cells(unit->GetOccupiedGrids(world->GetGrid())), Square(1, 3));
    for (const Point& cell : Square(1, 3)) {
        EXPECT_EQ(units.GetUnitsAtGridPos(cell), SecondarySteerableUnitManager::Units{unit});
    }
    EXPECT_EQ(units.GetUnitsAtPosition({40, 40}), SecondarySteerableUnitManager::Units{unit});

    unit->GetUnit().steerable.SetPosition(FPoint(100.0f, 100.0f));
    // Until the step ends the index keeps the old cells.
    EXPECT_EQ(units.GetUnitsAtGridPos({1, 1}).size(), 1u);
    units.UpdateUnitGridPositions();
    EXPECT_TRUE(units.GetUnitsAtGridPos({1, 1}).empty());
    EXPECT_TRUE(units.GetUnitsAtGridPos({3, 3}).empty());
    // At 100 the circle spans 84 to 116, cells 5 to 7, so no old cell is covered any more.
    for (const Point& cell : Square(5, 7)) {
        EXPECT_EQ(units.GetUnitsAtGridPos(cell).size(), 1u);
    }
}

TEST_F(SecondaryUnitTest, UnitsSharingACellAreAllFoundAndRemovedOneByOne) {
    // Both units cover cell (2, 2): the one at x = 44 spans 28 to 60, which is columns 1 to 3 as
    // well.
    SecondarySteerableUnit* second = AddSecondary(2, FPoint(40.0f, 40.0f));
    SecondarySteerableUnit* first = AddSecondary(1, FPoint(44.0f, 40.0f));
    // In id order, whatever the order of addition.
    EXPECT_EQ(units.GetUnitsAtGridPos({2, 2}),
              (SecondarySteerableUnitManager::Units{first, second}));

    // An id already present keeps its unit; the new one stays with the caller.
    auto other = std::make_unique<SecondarySteerableUnit>();
    EXPECT_EQ(units.Add(1, other), first);
    EXPECT_NE(other, nullptr);

    units.Remove(1);
    EXPECT_FALSE(units.HasUnit(1));
    EXPECT_EQ(units.GetUnitsAtGridPos({2, 2}), SecondarySteerableUnitManager::Units{second});
    units.Remove(2);
    EXPECT_TRUE(units.GetUnitsAtGridPos({2, 2}).empty());
    EXPECT_THROW(units.Remove(2), std::out_of_range);
    EXPECT_THROW(units.RemoveUnitGrids(5), std::out_of_range);
}

TEST_F(SecondaryUnitTest, TouchingRangeAndAvoidanceDirectionFollowTheRadius) {
    SecondarySteerableUnit* unit = AddSecondary(1, FPoint(100.0f, 100.0f));
    struct Case {
        float distance;
        bool inRange;
        bool touching;
    };
    // The limits are exclusive: with radius 16 the point at 16.0 is already out of range, and
    // touching, which allows the contact margin on top, ends at 18.0.
    const Case cases[] = {
        {15.9f, true, true}, {16.0f, false, true}, {17.9f, false, true}, {18.0f, false, false}};
    for (const Case& c : cases) {
        const FPoint at(100.0f + c.distance, 100.0f);
        EXPECT_EQ(unit->IsInRange(at), c.inRange) << c.distance;
        EXPECT_EQ(unit->IsTouching(at, SteerableIME::kContactMargin), c.touching) << c.distance;
    }
    // The answer is a vector of length 1 from the unit's centre to the point. At the centre itself
    // there is no direction, and the answer is zero rather than a division by a zero length.
    EXPECT_EQ(unit->GetAvoidanceDirection(FPoint(), FPoint(100.0f, 90.0f)), FPoint(0.0f, -1.0f));
    EXPECT_EQ(unit->GetAvoidanceDirection(FPoint(), FPoint(100.0f, 100.0f)), FPoint());
}

TEST_F(SecondaryUnitTest, APlayerCloseToASecondaryUnitIsPushedAwayAtItsOwnSpeed) {
    AddSecondary(1, FPoint(104.0f, 104.0f));
    SteerableUnit& player = world->AddUnit(1, FPoint());
    SteerableCollide collide(player.steerable, units);
    struct Case {
        FPoint at;
        FPoint avoidance;
    };
    // 0.9 of the radius is 14.4.
    const Case cases[] = {
        {{114.0f, 104.0f}, {100.0f, 0.0f}},
        {{104.0f, 94.0f}, {0.0f, -100.0f}},
        {{119.0f, 104.0f}, {0.0f, 0.0f}},
    };
    // The unit is at (104, 104). At (114, 104) the distance is 10, below 14.4, so the player is
    // pushed along +x with its own speed of 100, though it moves along +y. At (119, 104) the
    // distance is 15: inside the radius but past 14.4, so nothing happens.
    for (const Case& c : cases) {
        player.steerable.SetPosition(c.at);
        player.steerable.SetVelocity(FPoint(0.0f, 100.0f));
        const SteeringForces forces = collide.Steer(TestWorld::kStep);
        EXPECT_NEAR(forces.avoidance.x, c.avoidance.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(forces.avoidance.y, c.avoidance.y, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_EQ(forces.steering, FPoint());
    }
    EXPECT_FALSE(collide.ShouldRemove());
    EXPECT_EQ(collide.CloneTo(player.steerable), nullptr);
}

class CountingEffect : public Effect {
public:
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override {
        ++applied;
        return EffectResult::CreateApplied(EffectID::Action, unit);
    }
    int applied = 0;
};

TEST_F(SecondaryUnitTest, EachPlayerGetsTheContactEffectAtMostOnceASecond) {
    SecondarySteerableUnit* unit = AddSecondary(1, FPoint(104.0f, 104.0f));
    auto record = std::make_unique<CircleNumberedElement>();
    std::unique_ptr<Effect> effect = std::make_unique<CountingEffect>();
    // Fetched before the effect is handed to the element; it stays usable while the element lives.
    auto* counter = dynamic_cast<CountingEffect*>(effect.get());
    SteerableIME element(record.get(), unit, effect);
    SecondarySteerableIMETrigger trigger(units, effects);
    trigger.Add(&element);
    EXPECT_FALSE(trigger.Empty());
    SteerableUnit& first = world->AddUnit(1, FPoint(110.0f, 104.0f));
    SteerableUnit& second = world->AddUnit(2, FPoint(104.0f, 110.0f));

    auto step = [&](SteerableUnit* who, unsigned int id) {
        // Time passes for the element's cool-downs first, whichever player is then reported. Both
        // players stand in cell (6, 6): 110 / 16 = 6.9 and 104 / 16 = 6.5.
        element.Update(TestWorld::kStep);
        trigger.Update({6, 6}, id, who);
    };
    step(&first, 1);
    EXPECT_EQ(counter->applied, 1);
    // 32 steps are 0.96 s, short of the cool-down of one second. The step for second brings it to
    // 0.99 s, and the next one for first to 1.02 s, which gives the third effect.
    for (int i = 0; i < 32; ++i) {
        step(&first, 1);
    }
    EXPECT_EQ(counter->applied, 1);
    // Another player meanwhile gets it at once.
    step(&second, 2);
    EXPECT_EQ(counter->applied, 2);
    step(&first, 1);
    EXPECT_EQ(counter->applied, 3);
    EXPECT_EQ(element.GetInteractions(), 3u);
    EXPECT_EQ(element.GetSecondaryUnitState().interactions, 3u);
    EXPECT_EQ(effects.reports.size(), 3u);
    EXPECT_EQ(effects.reports.back().element, &element);

    // Reset lets every player trigger again at once.
    element.Reset();
    step(&first, 1);
    step(&second, 2);
    EXPECT_EQ(counter->applied, 5);

    // A player who leaves the game takes its cool-down with it.
    trigger.OnUnitRemoved(&first);
    step(&first, 1);
    EXPECT_EQ(counter->applied, 6);

    // Dead players get nothing, and their contact starts no cool-down.
    element.Reset();
    // The Reset above removes the cool-down from the last contact, so the count stays at 6 because
    // first is dead and for no other reason.
    first.steerable.GetStateManager().SetOvertakeState(PlayerState::SpikeDeath);
    step(&first, 1);
    EXPECT_EQ(counter->applied, 6);
    first.steerable.GetStateManager().ClearOvertakeState();
    step(&first, 1);
    EXPECT_EQ(counter->applied, 7);

    trigger.Remove(&element);
    EXPECT_TRUE(trigger.Empty());
}

TEST_F(SecondaryUnitTest, AWanderingKillerKillsATouchingPlayerOnceAndNeverADeadOne) {
    SecondarySteerableUnit* unit = AddSecondary(1, FPoint(200.0f, 200.0f));
    auto record = std::make_unique<CircleNumberedElement>();
    std::unique_ptr<Effect> kill = std::make_unique<Kill>(world->GetCheckpoints(), world->GetGrid(),
                                                          PlayerState::ExplodeDeath, 2.0f);
    SteerableIME element(record.get(), unit, kill);
    SecondarySteerableIMETrigger trigger(units, effects);
    trigger.Add(&element);
    world->GetSimulator().AddSecondarySteerableUnit(&unit->GetUnit());
    SteerableUnit& player = world->AddUnit(1, FPoint(210.0f, 200.0f));

    // A second and a half: the kill comes once, and the dying player is never hit again.
    for (int i = 0; i < 50; ++i) {
        // The loop outlasts the cool-down of one second, so it is the player's dying state that
        // prevents a second report.
        world->Step();
        element.Update(TestWorld::kStep);
        const Point cell = world->GetGrid().GetGridFromPosition(
            GeometryLib::FPointToPoint(player.steerable.GetPosition()));
        trigger.Update(cell, 1, &player);
        // Without this the index would keep the cells from the start while the killer wanders off.
        units.UpdateUnitGridPositions();
    }
    ASSERT_EQ(effects.reports.size(), 1u);
    EXPECT_EQ(effects.reports[0].id, EffectID::Kill);
    EXPECT_EQ(player.steerable.GetStateManager().GetOvertakeState(), PlayerState::ExplodeDeath);
}

TEST_F(SecondaryUnitTest, ADisabledElementFreezesItsUnitAndItsStateMirrorsTheUnit) {
    SecondarySteerableUnit* unit = AddSecondary(1, FPoint(200.0f, 200.0f));
    auto record = std::make_unique<CircleNumberedElement>();
    SteerableIME element(record.get(), unit);
    unit->GetUnit().steerable.SetVelocity(FPoint(30.0f, 0.0f));
    element.Update(TestWorld::kStep);
    EXPECT_EQ(element.GetSecondaryUnitState().position, FPoint(200.0f, 200.0f));
    EXPECT_EQ(element.GetSecondaryUnitState().velocity, FPoint(30.0f, 0.0f));

    element.Disable();
    EXPECT_TRUE(unit->GetUnit().steerer.IsPaused());
    EXPECT_EQ(unit->GetUnit().steerable.GetVelocity(), FPoint());
    EXPECT_FALSE(element.ShouldInteract({12, 12}, nullptr));
    element.Enable();
    EXPECT_FALSE(unit->GetUnit().steerer.IsPaused());

    // A received state puts the unit where it says.
    SecondarySteerableUnitState received;
    received.position = FPoint(50.0f, 60.0f);
    received.velocity = FPoint(1.0f, 2.0f);
    received.genericState = 3;
    element.SetState(&received);
    EXPECT_EQ(unit->GetPosition(), FPoint(50.0f, 60.0f));
    EXPECT_EQ(element.GetSecondaryUnitState().genericState, 3);
    // No state means no change: the unit stays where the last one put it.
    element.SetState(nullptr);
    EXPECT_EQ(unit->GetPosition(), FPoint(50.0f, 60.0f));
}

TEST_F(SecondaryUnitTest, ProximityKeepsAUnitWithinItsCellAndDropsOneThatLeftItOrTheGame) {
    SteerableProximityImpl proximity(world->GetUnits(), world->GetGrid());
    SteerableUnit& stays = world->AddUnit(1, world->CellCentre(4, 4));
    SteerableUnit& moves = world->AddUnit(2, world->CellCentre(6, 4));
    SteerableUnit& leaves = world->AddUnit(3, world->CellCentre(8, 4));
    proximity.Track(&stays, {4, 4});
    proximity.Track(&moves, {6, 4});
    proximity.Track(&leaves, {8, 4});
    EXPECT_TRUE(proximity.IsInRange(&stays, {4, 4}));
    EXPECT_FALSE(proximity.IsInRange(&stays, {4, 5}));

    // Cell (4, 4) covers 64 to 80, so (65, 78) is a move within it, while moves crosses from (6,
    // 4) into (7, 4).
    stays.steerable.SetPosition(FPoint(65.0f, 78.0f));
    moves.steerable.SetPosition(world->CellCentre(7, 4));
    proximity.Update();
    // Unit 3 leaves after Update has run, so the tracked list has to be without it even though no
    // other Update follows.
    world->RemoveUnit(3);
    ASSERT_EQ(proximity.GetTrackedSteerables().size(), 1u);
    EXPECT_EQ(proximity.GetTrackedSteerables()[0].first, &stays);
    (void)leaves;
}

} // namespace
} // namespace Zaro
