#include "core/elements/checkpoints/MultiCheckpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/Door.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/PathFindingSteerer.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <typeindex>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::ElementWorld;

// One row of a level, left to right: spawn (2, 2), checkpoint (4, 2), spikes (6, 2), lever
// (8, 2), a door filling column 10, a coin by (12, 2) and the goal (14, 2). The spikes are
// switched on by a timer at the start and stay up; the lever opens the door.
enum class Goal { ExitEvent, ElevatorPad };

Zavediduver::Buffer LevelBytes(Goal goal) {
    MapBuilder map = Testing::CellMap(16, 8);
    map.SetSpawnPoint({40, 40});
    map.AddTrap(Testing::MakeTrapRecord(10022, 1, {6, 2}, {0.0f, 1000.0f, 0.1f}));
    map.AddMapEvent(Testing::MakeEvent(1, Testing::TimerTrigger(0.0f, 1),
                                       Testing::MakeActions(Testing::NumberAction(0, 1))));

    auto checkpoint = std::make_unique<TileNumberedMapElement>();
    checkpoint->mapElementID = 20011;
    checkpoint->gridPosition = {4, 2};
    checkpoint->elementNumber = 10;
    map.AddMapElement(std::move(checkpoint));

    auto lever = std::make_unique<SwitchElement>();
    lever->mapElementID = 20006;
    lever->position = {136, 40};
    lever->elementNumber = 11;
    lever->onActions = Testing::MakeActions(Testing::NumberAction(10, 12));
    map.AddMapElement(std::move(lever));

    auto door = std::make_unique<DoorElement>();
    door->mapElementID = 20008;
    door->position = {160, 0};
    door->width = 16;
    door->height = 128;
    door->closed = 1;
    door->elementNumber = 12;
    map.AddMapElement(AsElement(std::move(door)));

    auto coin = std::make_unique<CoinElement>();
    coin->mapElementID = 30178;
    coin->position = {200, 50};
    coin->elementNumber = 13;
    coin->value = 5;
    map.AddMapElement(AsElement(std::move(coin)));

    if (goal == Goal::ExitEvent) {
        map.AddMapEvent(Testing::MakeEvent(2, Testing::PositionTrigger({14, 2}, 1),
                                           Testing::MakeActions(Testing::NumberAction(37, 0))));
    } else {
        auto pad = std::make_unique<ElevatorPadElement>();
        pad->mapElementID = 20021;
        pad->gridPosition = {14, 2};
        pad->elementNumber = 14;
        pad->enabled = 1;
        map.AddMapElement(std::move(pad));
    }
    return map.BuildBytes();
}

PlayerState Overtake(const SteerableUnit& unit) {
    return unit.steerable.GetStateManager().GetOvertakeState();
}

// The player's inputs, as the server applies them: a held key, or a tap that the unit walks to
// along a found path.
class Player {
public:
    Player(ElementWorld& world, SteerableUnit& unit) : m_world(world), m_unit(unit) {}

    // Steps until the condition holds, at most `limit` steps.
    void StepUntil(const std::function<bool()>& done, int limit = 300) {
        for (int steps = 0; !done() && steps < limit; ++steps) {
            m_world.Step();
        }
    }
    void HoldRight(const std::function<bool()>& done) {
        m_unit.steerer.GetStepper().StepRight();
        StepUntil(done);
        m_unit.steerer.GetStepper().CancelStepRight();
    }
    // Taps the centre of the cell and waits until the unit stands on it, or `limit` steps.
    void TapCell(int x, int y, int limit = 300) {
        PathFindingSteerer(m_unit, m_world.GetMap().gridMapComponents,
                           m_world.GetWorld().GetBlockables())
            .MoveTo(m_world.GetWorld().CellCentre(x, y));
        StepUntil([&] { return Cell() == Point(static_cast<int16_t>(x), static_cast<int16_t>(y)); },
                  limit);
    }
    Point Cell() const {
        return m_world.GetWorld().GetGrid().GetGridFromPosition(
            GeometryLib::FPointToPoint(m_unit.steerable.GetPosition()));
    }
    const FPoint& At() const { return m_unit.steerable.GetPosition(); }

private:
    ElementWorld& m_world;
    SteerableUnit& m_unit;
};

// Walks the unit from the spawn to the pad or the goal: dies on the spikes, comes back at the
// checkpoint, finds the door shut, goes round the spikes onto the lever and through the door.
void PlayToTheGoal(ElementWorld& world, SteerableUnit& unit) {
    Player player(world, unit);
    auto& checkpoint = world.ElementByNumber<MultiCheckpoint>(10);
    auto& door = world.ElementByNumber<Door>(12);
    auto& lever = world.ElementByNumber<Lever>(11);

    player.HoldRight([&] { return Overtake(unit) != PlayerState::None; });
    ASSERT_EQ(Overtake(unit), PlayerState::SpikeDeath);
    EXPECT_EQ(player.Cell(), Point(6, 2));
    EXPECT_EQ(dynamic_cast<OnOffState*>(checkpoint.GetState(1))->state, EOnOffState::On);

    // Two seconds later it is back at the checkpoint.
    world.Step(66);
    EXPECT_EQ(Overtake(unit), PlayerState::SpikeDeath);
    world.Step();
    EXPECT_EQ(Overtake(unit), PlayerState::None);
    EXPECT_EQ(player.At(), world.GetWorld().CellCentre(4, 2));

    // Round the spikes to the door, which holds the unit back.
    player.TapCell(4, 5);
    player.TapCell(9, 5);
    EXPECT_EQ(player.Cell(), Point(9, 5));
    player.TapCell(12, 5, 100);
    EXPECT_LT(player.At().x, 160.0f);
    EXPECT_FALSE(door.IsOpened());

    // Down onto the lever: the door opens.
    player.TapCell(8, 5);
    player.TapCell(8, 2);
    EXPECT_TRUE(lever.IsOn());
    EXPECT_TRUE(door.IsOpened());
    world.Step(10);
    EXPECT_TRUE(lever.IsOn());

    player.TapCell(14, 2);
    player.StepUntil([&] { return Overtake(unit) == PlayerState::Exit; }, 10);
    EXPECT_EQ(Overtake(unit), PlayerState::Exit);
}

TEST(LevelPlaythroughTest, AUnitPlaysTheLevelToItsExit) {
    const Zavediduver::Buffer bytes = LevelBytes(Goal::ExitEvent);
    ElementWorld world(bytes);
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(2, 2));
    PlayToTheGoal(world, unit);

    auto& coin = world.ElementByNumber<Coin_Col>(13);
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(coin.GetCollectableState().collector, 1u);
    EXPECT_EQ(world.GetMoney().GetMoney(&unit), 5);
    EXPECT_EQ(world.GetWorld().GetGrid().GetGridFromPosition(
                  GeometryLib::FPointToPoint(unit.steerable.GetPosition())),
              Point(14, 2));
    world.Step(30);
    EXPECT_EQ(Overtake(unit), PlayerState::Exit);
    EXPECT_EQ(world.GetMoney().GetMoney(&unit), 5);

    // Played again by a player who took the coin before, the coin is there but out of play.
    CollectableData collected;
    collected.coins = {13};
    ElementWorld again(bytes, ElementWorld::Side::Server, collected);
    auto& taken = again.ElementByNumber<Coin_Col>(13);
    EXPECT_FALSE(taken.IsEnabled());
    EXPECT_EQ(taken.GetState()->hidden, 1);
}

TEST(LevelPlaythroughTest, TheSameLevelEndsOnAnElevatorPad) {
    ElementWorld world(LevelBytes(Goal::ElevatorPad));
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(2, 2));
    PlayToTheGoal(world, unit);
    auto& pad = world.ElementByNumber<ElevatorPad>(14);
    EXPECT_TRUE(pad.IsUsed());
    EXPECT_EQ(pad.GetElevatorPadState().user, 1u);
    world.Step();
    EXPECT_TRUE(pad.IsLanded());

    // The pad walks the unit to its middle.
    world.Step(60);
    const FPoint middle = world.GetWorld().CellCentre(14, 2);
    EXPECT_NEAR(unit.steerable.GetPosition().x, middle.x, 4.0f);
    EXPECT_NEAR(unit.steerable.GetPosition().y, middle.y, 4.0f);
    EXPECT_EQ(Overtake(unit), PlayerState::Exit);
}

TEST(LevelPlaythroughTest, AClientWorldBuiltFromTheSameBytesHoldsEqualRecords) {
    for (const Goal goal : {Goal::ExitEvent, Goal::ElevatorPad}) {
        const Zavediduver::Buffer bytes = LevelBytes(goal);
        ElementWorld server(bytes);
        ElementWorld client(bytes, ElementWorld::Side::Client);
        const auto& serverElements = server.GetElements().GetElements();
        const auto& clientElements = client.GetElements().GetElements();
        ASSERT_EQ(serverElements.size(), clientElements.size());
        for (const auto& [number, element] : serverElements) {
            SCOPED_TRACE(number);
            InteractiveMapElement* other = client.GetElements().GetElement(number);
            EXPECT_EQ(std::type_index(typeid(*element)), std::type_index(typeid(*other)));
            EXPECT_TRUE(*element->GetState(1) == *other->GetState(1));
            EXPECT_EQ(element->IsEnabled(), other->IsEnabled());
        }
        ASSERT_EQ(server.GetComponents().traps.size(), client.GetComponents().traps.size());
        for (std::size_t i = 0; i < server.GetComponents().traps.size(); ++i) {
            EXPECT_TRUE(*server.GetComponents().traps[i]->GetState() ==
                        *client.GetComponents().traps[i]->GetState());
        }
    }
}

} // namespace
} // namespace Zaro
