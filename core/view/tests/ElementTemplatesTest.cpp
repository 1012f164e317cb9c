#include "core/elements/floors/Floor.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/view/elements/Checkpoint2D.h"
#include "core/view/elements/Element2DInstances.h"
#include "core/view/elements/Lever2D.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/units/TestWorld.h"
#include "testsupport/view/RecordingSpriteMediator.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Calls = std::vector<std::string>;
using Testing::RecordingSpriteMediator;

const GeometryLib::Point kCell(2, 3);

// A room of 10 by 10 cells of 32 pixels with two floor nodes tracked on cell (2, 3), the cell
// the elements under test stand on.
class ElementFixture : public ::testing::Test {
protected:
    ElementFixture() {
        tracker.AddNode(kCell, &floorA);
        tracker.AddNode(kCell, &floorB);
    }

    Calls FloorCalls() {
        Calls calls = floorA.TakeCalls();
        for (const std::string& call : floorB.TakeCalls()) {
            calls.push_back("B " + call);
        }
        return calls;
    }

    std::unique_ptr<Testing::TestWorld> world = Testing::TestWorld::WalledRoom(10, 10, 32);
    ZOrderCalculator zOrders{world->GetGrid()};
    NodeGridTracker tracker;
    RecordingSpriteMediator floorA;
    RecordingSpriteMediator floorB;
    RecordingSpriteMediator sprite;
};

TEST_F(ElementFixture, ADoorSnapsInItsFirst29UpdatesAndAnimatesFromThe30th) {
    DoorElement record;
    record.closed = 1;
    Door door(&record, world->GetGrid(), world->GetBlockables());
    Door2D presentation(&door, sprite);
    presentation.Init();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 0", "SetState 1"}));
    EXPECT_TRUE(sprite.scheduled);

    // A state that never changes plays nothing.
    for (int update = 1; update <= 5; ++update) {
        presentation.Update();
    }
    EXPECT_TRUE(sprite.TakeCalls().empty());

    for (int update = 6; update <= 29; ++update) {
        update % 2 == 0 ? door.Open() : door.Close();
        presentation.Update();
    }
    const Calls snaps = sprite.TakeCalls();
    ASSERT_EQ(snaps.size(), 24u);
    EXPECT_EQ(snaps.front(), "SetState 0");
    EXPECT_EQ(snaps.back(), "SetState 1");

    door.Open();
    presentation.Update();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"PlayStateAnimation 1 0"}));
    door.GetDoorState().hidden = 1;
    presentation.Update();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"PlayVisualStateAnimation 0 1"}));
}

TEST_F(ElementFixture, AVisibleTrapHidesItsCellsFloorsAtInitAndAHiddenOneLeavesThem) {
    for (const uint8_t hidden : {uint8_t{0}, uint8_t{1}}) {
        auto record = Testing::MakeTrapRecord(10003, 1, kCell, {0.5f, 1.0f, 0.4f});
        record->zOrderOffset = 7;
        IntervalTrap trap(record.get(), nullptr);
        trap.GetState()->hidden = hidden;
        IntervalTrap2D presentation(&trap, sprite, tracker, zOrders);
        presentation.Init();
        EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState " + std::to_string(hidden)}));
        EXPECT_EQ(sprite.contentSize, GeometryLib::FPoint(160, 160));
        // On the floor: the floor base of row 3 of 10 and the record's offset.
        EXPECT_EQ(sprite.zOrder, (10 - 1 - 3) * 500 + 7);
        const Calls expected =
            hidden == 0 ? Calls{"SetVisualState 1", "B SetVisualState 1"} : Calls{};
        EXPECT_EQ(FloorCalls(), expected) << "hidden " << int{hidden};
    }
}

TEST_F(ElementFixture, ATrapOffTheFloorAndItsUpperNodeTakeTheElementLayer) {
    auto record = Testing::MakeTrapRecord(10003, 1, kCell, {0.5f, 1.0f, 0.4f});
    IntervalTrap trap(record.get(), nullptr);
    RecordingSpriteMediator upper;
    {
        IntervalTrap2D onFloor(&trap, sprite, tracker, zOrders);
        onFloor.SetUpperNode(&upper);
        onFloor.Init();
        EXPECT_EQ(sprite.zOrder, 3000);
        EXPECT_EQ(upper.zOrder, 1003000);
    }
    IntervalTrap2D raised(&trap, sprite, tracker, zOrders);
    raised.SetOnFloor(false);
    raised.SetTrackFloorNodes(false);
    FloorCalls();
    raised.Init();
    EXPECT_EQ(sprite.zOrder, 1003000);
    EXPECT_TRUE(FloorCalls().empty());
}

TEST_F(ElementFixture, ATileElementThatAppearsSwapsItselfWithTheFloorOfItsCell) {
    TileNumberedMapElement record;
    record.gridPosition = kCell;
    Floor tile(&record, nullptr);
    tile.GetState()->hidden = 1;
    PlainTileElement2D presentation(&tile, sprite, tracker, zOrders);
    presentation.Init();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 1"}));
    EXPECT_TRUE(FloorCalls().empty());
    // The first update plays the difference from the default (shown) state.
    presentation.Update();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"PlayVisualStateAnimation 0 1"}));
    EXPECT_EQ(FloorCalls(),
              (Calls{"PlayVisualStateAnimation 1 0", "B PlayVisualStateAnimation 1 0"}));

    tile.GetState()->hidden = 0;
    presentation.Update();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"PlayVisualStateAnimation 1 0"}));
    EXPECT_EQ(FloorCalls(),
              (Calls{"PlayVisualStateAnimation 0 1", "B PlayVisualStateAnimation 0 1"}));

    // On a cell without floor nodes only the element itself animates.
    TileNumberedMapElement elsewhere;
    elsewhere.gridPosition = GeometryLib::Point(5, 5);
    Floor lone(&elsewhere, nullptr);
    PlainTileElement2D alone(&lone, sprite, tracker, zOrders);
    alone.Init();
    lone.GetState()->hidden = 1;
    alone.Update();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 0", "PlayVisualStateAnimation 0 1"}));
    EXPECT_TRUE(FloorCalls().empty());
}

TEST_F(ElementFixture, ALeverThatStartsOnPlaysOneAnimationAtInit) {
    SwitchElement record;
    record.on = 1;
    Lever lever(&record, nullptr, world->GetGrid());
    Lever2D presentation(&lever, sprite);
    presentation.Init();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 0", "PlayStateAnimation 1 0"}));
    presentation.Update();
    EXPECT_TRUE(sprite.TakeCalls().empty());

    SwitchElement offRecord;
    Lever off(&offRecord, nullptr, world->GetGrid());
    Lever2D offPresentation(&off, sprite);
    offPresentation.Init();
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 0"}));
}

TEST_F(ElementFixture, ACheckpointLiesJustUnderItsRowsFloorMiddle) {
    TileNumberedMapElement record;
    record.gridPosition = kCell;
    record.zOrderOffset = 3;
    Checkpoint checkpoint(&record, nullptr);
    Checkpoint2D presentation(&checkpoint, sprite, tracker, zOrders);
    presentation.Init();
    EXPECT_EQ(sprite.zOrder, 3000 + 250 + 3 - 10);
    EXPECT_EQ(FloorCalls(), (Calls{"SetVisualState 1", "B SetVisualState 1"}));
}

TEST(NodeGridTrackerTest, ACellWithoutNodesGivesAnEmptyListAndAddsNoEntry) {
    NodeGridTracker tracker;
    RecordingSpriteMediator node;
    EXPECT_TRUE(tracker.GetNodes(GeometryLib::Point(1, 1)).empty());
    tracker.AddNode(GeometryLib::Point(2, 2), &node);
    EXPECT_TRUE(tracker.GetNodes(GeometryLib::Point(1, 1)).empty());
    EXPECT_EQ(tracker.GetNodes(GeometryLib::Point(2, 2)), NodeGridTracker::Nodes{&node});
}

TEST_F(ElementFixture, APresentationOfTheWrongStateOrRecordClassIsRefused) {
    DoorElement record;
    Door door(&record, world->GetGrid(), world->GetBlockables());
    try {
        SimpleElement2D<Door, OnOffState> wrong(&door, sprite);
        FAIL() << "a door state is no on/off state";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "element state is not of the presentation's state class");
    }
    WholeTileMapElement plain;
    Floor floor(&plain, nullptr);
    EXPECT_THROW(PlainTileElement2D(&floor, sprite, tracker, zOrders), std::runtime_error);
}

} // namespace
} // namespace Zaro
