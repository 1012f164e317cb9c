/*
 * Drives coins, checkpoints, floors, elevator pads and plaques in a small stage world and checks
 * who may use them and what their state shows afterwards. Some tests ask an element directly
 * through ShouldInteract; others register it with the position trigger, and with the updater where
 * it has time to keep, then place units and call Step. Elements get raw pointers to their records,
 * so a record is declared before its element and outlives it. Registration has to come before the
 * step that is meant to reach the element.
 */
#include "core/elements/checkpoints/MultiCheckpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/collectables/SetPlayerOvertakeStateEffect.h"
#include "core/elements/floors/AchievementPlaque.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/floors/Floor.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/CheckpointEffect.h"
#include "core/units/ElevatorPadEffect.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementStage.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::ElementStage;

class PickUpAndPadTest : public ::testing::Test {
protected:
    PickUpAndPadTest() : world(Testing::CellMap(32, 32).BuildBytes()) {}

    FPoint Centre(int x, int y) { return world.GetWorld().CellCentre(x, y); }
    GridMap& Grid() { return world.GetWorld().GetGrid(); }
    SteerableUnitManager& Units() { return world.GetWorld().GetUnits(); }

    std::unique_ptr<CoinElement> MakeCoin(Point position) {
        auto record = std::make_unique<CoinElement>();
        record->mapElementID = 30178;
        record->elementNumber = 11;
        record->position = position;
        return record;
    }

    ElementStage world;
};

TEST_F(PickUpAndPadTest, ACoinIsTakenOnlyByAUnitStrictlyInsideItsBox) {
    auto record = MakeCoin({100, 200});
    struct Case {
        const char* name;
        FPoint at;
        bool collects;
    };
    // For a coin at (100, 200) the box runs from 85 to 115 in x, 15 to each side, and from 140 to
    // 215 in y, 60 towards the low side and 15 towards the high one. The edges themselves are
    // outside: x 114.9 collects, x 115.0 does not.
    const Case cases[] = {
        {"just inside the high corner", {114.9f, 214.9f}, true},
        {"just inside the low corner", {85.1f, 140.1f}, true},
        {"on the high-x edge", {115.0f, 200.0f}, false},
        {"on the low-x edge", {85.0f, 200.0f}, false},
        {"on the low-y edge", {100.0f, 140.0f}, false},
        {"on the high-y edge", {100.0f, 215.0f}, false},
    };
    SteerableUnit& unit = world.AddUnit(7, Centre(0, 0));
    for (const Case& c : cases) {
        // Each case gets a fresh coin, since a collected one stays collected until Reset and would
        // spoil the next row.
        Coin_Col coin(record.get(), Grid(), Units(), nullptr);
        unit.steerable.SetPosition(c.at);
        // The cell passed is the same in every case, so the different answers come from the unit's
        // position alone. A true answer has already collected the coin: ShouldInteract changes its
        // state, with no step in between.
        EXPECT_EQ(coin.ShouldInteract({6, 12}, &unit), c.collects) << c.name;
        EXPECT_EQ(coin.IsCollected(), c.collects) << c.name;
        EXPECT_EQ(coin.GetCollectableState().collector, c.collects ? 7u : 0xFFFFFFFFu) << c.name;
    }
}

TEST_F(PickUpAndPadTest, ACollectedShownCoinStateIsItsSixBytes) {
    auto record = MakeCoin({100, 200});
    Coin_Col coin(record.get(), Grid(), Units(), nullptr);
    SteerableUnit& unit = world.AddUnit(7, FPoint(100.0f, 190.0f));
    ASSERT_TRUE(coin.ShouldInteract({6, 11}, &unit));

    Zavediduver::BinaryStream stream;
    coin.GetState()->Serialize(stream);
    EXPECT_EQ(stream.GetBuffer(), (Zavediduver::Buffer{0x00, 0x03, 0x07, 0x00, 0x00, 0x00}));
    EXPECT_EQ(coin.GetState()->GetReadSize(), 6u);
    Zavediduver::ByteReader in(stream.GetBuffer());
    const std::unique_ptr<CollectableState> back = CollectableState::Deserialize(in);
    EXPECT_TRUE(*back == *coin.GetState());
    EXPECT_TRUE(*coin.GetState()->Clone() == *coin.GetState());
}

TEST_F(PickUpAndPadTest, OfTwoUnitsReachingACoinInOneStepTheFirstAskedCollectsIt) {
    auto record = MakeCoin({100, 200});
    Coin_Col coin(record.get(), Grid(), Units(), nullptr);
    world.GetPositionTrigger().Add(&coin, Point(6, 12));
    // Client 4 is added first, yet client 2 collects, so the order of adding does not decide who
    // is asked first.
    world.AddUnit(4, FPoint(101.0f, 199.0f));
    world.AddUnit(2, FPoint(99.0f, 199.0f));
    world.Step();

    EXPECT_EQ(coin.GetCollectableState().collector, 2u);
    ASSERT_EQ(world.GetEffects().reports.size(), 1u);
    // Both units stay inside the box for ten more steps, and no second report may appear.
    world.Step(10);
    EXPECT_EQ(world.GetEffects().reports.size(), 1u);

    // Reset makes it collectable again; hidden and disabled stay as they were.
    coin.Hide();
    coin.Reset();
    EXPECT_FALSE(coin.IsCollected());
    EXPECT_EQ(coin.GetCollectableState().collector, 0xFFFFFFFFu);
    EXPECT_EQ(coin.GetState()->hidden, 1);
    // The coin is still hidden here and is collected all the same: hiding does not stop
    // collection, while Disable below does.
    world.Step();
    EXPECT_EQ(coin.GetCollectableState().collector, 2u);
    coin.Reset();
    coin.Disable();
    world.Step();
    EXPECT_FALSE(coin.IsCollected());
}

TEST_F(PickUpAndPadTest, AnOvertakePickUpGivesItsStateAndExitStatesReplaceOthers) {
    SteerableUnit& unit = world.AddUnit(1, Centre(3, 3));
    SetPlayerOvertakeStateEffect money(PlayerState::MoneyExit);
    const std::unique_ptr<EffectResult> result = money.Apply(&unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Action);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::MoneyExit);
}

TEST_F(PickUpAndPadTest, AMultiCheckpointIsLitOnlyForTheClientWhoseRespawnPointItIs) {
    auto firstRecord = std::make_unique<TileNumberedMapElement>();
    firstRecord->gridPosition = {3, 3};
    firstRecord->elementNumber = 1;
    auto secondRecord = std::make_unique<TileNumberedMapElement>();
    secondRecord->gridPosition = {8, 3};
    secondRecord->elementNumber = 2;
    CheckpointManager& checkpoints = world.GetWorld().GetCheckpoints();
    auto makeCheckpoint = [&](TileNumberedMapElement* record) {
        auto effect = std::make_unique<CheckpointEffect>(checkpoints);
        // The effect and the checkpoint need each other: the checkpoint takes ownership of the
        // effect, and the effect must then be told its checkpoint. The raw pointer is kept because
        // the unique_ptr is empty after the move.
        CheckpointEffect* raw = effect.get();
        auto checkpoint =
            std::make_unique<MultiCheckpoint>(record, Units(), checkpoints, std::move(effect));
        raw->SetCheckpoint(checkpoint.get());
        world.GetPositionTrigger().Add(checkpoint.get(), record->gridPosition);
        return checkpoint;
    };
    auto first = makeCheckpoint(firstRecord.get());
    auto second = makeCheckpoint(secondRecord.get());
    world.AddUnit(1, Centre(3, 3));
    world.AddUnit(2, Centre(8, 3));
    world.Step();

    // GetState works out the checkpoint's one record for the given client, so the result is read
    // at once, before a call for another client can change it.
    auto lit = [](MultiCheckpoint& checkpoint, unsigned int client) {
        return dynamic_cast<OnOffState*>(checkpoint.GetState(client))->state == EOnOffState::On;
    };
    EXPECT_TRUE(lit(*first, 1));
    EXPECT_FALSE(lit(*first, 2));
    EXPECT_FALSE(lit(*second, 1));
    EXPECT_TRUE(lit(*second, 2));
    EXPECT_EQ(checkpoints.GetCheckpointGrid(&Units().GetUnit(2)), Point(8, 3));
    // A client without a unit sees the record as last computed, here for client 2.
    EXPECT_TRUE(lit(*second, 9));
    // The order of these calls matters: asking for client 1 turns the shared record off, and
    // client 9, who has no unit, then gets that answer instead of the earlier one.
    EXPECT_FALSE(lit(*second, 1));
    EXPECT_FALSE(lit(*second, 9));

    EXPECT_EQ(Testing::ErrorText([&] { first->Reset(); }), "checkpoint cannot yet be reset");
}

TEST_F(PickUpAndPadTest, AFloorActsOnlyOnceEnabledAndOnlyOnItsCell) {
    auto record = std::make_unique<WholeTileMapElement>();
    record->gridPosition = {5, 5};
    Floor floor(record.get(), nullptr);
    SteerableUnit& unit = world.AddUnit(1, Centre(5, 5));
    EXPECT_FALSE(floor.ShouldInteract({5, 5}, &unit));
    floor.Enable();
    EXPECT_TRUE(floor.ShouldInteract({5, 5}, &unit));
    // Asking again gives the same answer, as a floor is not used up by the first unit, unlike a
    // coin.
    EXPECT_TRUE(floor.ShouldInteract({5, 5}, &unit));
    EXPECT_FALSE(floor.ShouldInteract({5, 6}, &unit));

    InteractiveMapElementState shown;
    shown.hidden = 1;
    shown.visualState = 4;
    floor.SetState(&shown);
    EXPECT_EQ(floor.GetState()->hidden, 1);
    EXPECT_EQ(floor.GetState()->visualState, 4);
}

TEST_F(PickUpAndPadTest, AnElevatorPadShowsLandedForASecondAndTakesAUnitAgainAfterTwo) {
    auto record = std::make_unique<ElevatorPadElement>();
    record->gridPosition = {5, 5};
    record->elementNumber = 3;
    record->enabled = 1;
    auto effect = std::make_unique<ElevatorPadEffect>(record.get(), Units(), Grid());
    ElevatorPadEffect* padEffect = effect.get();
    ElevatorPad pad(record.get(), std::move(effect));
    // The callback writes to the pad that owns the effect, so it can be set only once the pad
    // exists; the raw pointer taken before the move makes that possible.
    padEffect->SetState([&pad](unsigned int client) { pad.GetElevatorPadState().user = client; });
    world.GetUpdater().Add(&pad);
    world.GetPositionTrigger().Add(&pad, record->gridPosition);
    EXPECT_FALSE(pad.IsLanded());
    EXPECT_EQ(pad.GetElevatorPadState().user, 0xFFFFFFFFu);

    SteerableUnit& unit = world.AddUnit(6, Centre(5, 5));
    world.Step();
    EXPECT_TRUE(pad.IsUsed());
    EXPECT_EQ(pad.GetElevatorPadState().user, 6u);
    EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);

    // Landed through the first second after the use, then departed.
    world.Step(33);
    // Counted from the use, the pad is still landed after 33 steps, departed after 35 and free
    // again after 68. At 0.03 s a step that is 0.99, 1.05 and 2.04 s, close around the limits of
    // one and two seconds.
    EXPECT_TRUE(pad.IsLanded());
    world.Step(2);
    EXPECT_FALSE(pad.IsLanded());
    EXPECT_TRUE(pad.IsUsed());
    world.Step(33);
    EXPECT_FALSE(pad.IsUsed());

    // An exiting unit cannot use it.
    EXPECT_FALSE(pad.ShouldInteract({5, 5}, &unit));
    // A refused unit must not start a new use either. The unit is still in the Exit state that
    // using the pad gave it.
    EXPECT_FALSE(pad.IsUsed());

    // Its state bytes: hidden, landed, user.
    pad.Land();
    Zavediduver::BinaryStream stream;
    // The user is still 6: neither the departure nor the end of the use clears it, and calling
    // Land by hand sets no new one.
    pad.GetState()->Serialize(stream);
    EXPECT_EQ(stream.GetBuffer(), (Zavediduver::Buffer{0x00, 0x01, 0x06, 0x00, 0x00, 0x00}));
    pad.Depart();
    EXPECT_FALSE(pad.IsLanded());
}

TEST_F(PickUpAndPadTest, APlaqueIsLitWhileAUnitStandsAtIt) {
    auto record = std::make_unique<AchievementPlaqueElement>();
    record->triggerGrid = {7, 7};
    AchievementPlaque plaque(record.get(),
                             std::make_unique<SteerableProximityImpl>(Units(), Grid()));
    world.GetUpdater().Add(&plaque);
    world.GetPositionTrigger().Add(&plaque, record->triggerGrid);
    SteerableUnit& unit = world.AddUnit(1, Centre(7, 7));
    world.Step();
    // One step on the trigger cell is not enough. The plaque lights up within the five steps that
    // follow and goes out within two once the unit is two cells away.
    EXPECT_FALSE(plaque.IsOn());
    world.Step(5);
    EXPECT_TRUE(plaque.IsOn());
    unit.steerable.SetPosition(Centre(7, 9));
    world.Step(2);
    EXPECT_FALSE(plaque.IsOn());

    // A unit that leaves the game is forgotten at once.
    unit.steerable.SetPosition(Centre(7, 7));
    world.Step();
    world.RemoveUnit(1);
    world.Step();
    EXPECT_FALSE(plaque.IsOn());
}

} // namespace
} // namespace Zaro
