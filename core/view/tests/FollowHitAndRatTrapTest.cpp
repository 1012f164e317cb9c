#include "core/elements/traps/bombs/RatTrap.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/level/grid/GridMap.h"
#include "core/view/elements/FollowHitTrap2D.h"
#include "core/view/elements/RatTrap2D.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/view/RecordingSpriteMediator.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Calls = std::vector<std::string>;
using Testing::RecordingSpriteMediator;

// 10 rows of 32-pixel cells.
class TrapPresentationFixture : public ::testing::Test {
protected:
    GridMap grid{MapProperties(320, 320, 32)};
    ZOrderCalculator zOrders{grid};
    NodeGridTracker tracker;
    RecordingSpriteMediator sprite;
};

TEST_F(TrapPresentationFixture, TheArmAimsAtTheLastFollowedPointAndRestsTwoRowsUp) {
    auto record =
        Testing::MakeTrapRecord<DelayedTrapElement>(10027, 1, GeometryLib::Point(4, 3), {});
    FollowHitTrap arm(record.get(), nullptr);
    FollowHitTrap2D presentation(&arm, sprite, zOrders);
    presentation.Init();
    // The floor base of row 5.
    EXPECT_EQ(sprite.zOrder, (10 - 1 - 5) * 500);

    FollowHitTrapState& state = *arm.GetFollowHitTrapState();
    state.state = EFollowHitTrapState::Following;
    state.armPoint = GeometryLib::Point(100, 200);
    presentation.Update();
    EXPECT_EQ(presentation.GetArmPos(), GeometryLib::Point(100, 200));
    const int overPlayer = zOrders.GetPlayerZ(GeometryLib::FPoint(100, 200)) + 100;
    EXPECT_EQ(sprite.zOrder, overPlayer);

    // Coming down, the arm keeps the point it followed last.
    state.state = EFollowHitTrapState::Waiting;
    state.armPoint = GeometryLib::Point(10, 10);
    presentation.Update();
    EXPECT_EQ(presentation.GetArmPos(), GeometryLib::Point(100, 200));
    EXPECT_EQ(sprite.zOrder, overPlayer);

    state.state = EFollowHitTrapState::Reset;
    presentation.Update();
    EXPECT_EQ(sprite.zOrder, 2000);
    EXPECT_EQ(sprite.TakeCalls(), (Calls{"SetVisualState 0", "PlayStateAnimation 0 2",
                                         "PlayStateAnimation 2 1", "PlayStateAnimation 1 0"}));
}

// The engine rat trap's two flip sprites.
class RecordingRatTrap2D : public RatTrap2D {
public:
    using RatTrap2D::RatTrap2D;

    RecordingSpriteMediator left;
    RecordingSpriteMediator right;

protected:
    SpriteMediator* CreateLeftFlipAnimation() override { return &left; }
    SpriteMediator* CreateRightFlipAnimation() override { return &right; }
};

TEST_F(TrapPresentationFixture, APanelIsRaisedOverThePlayersAndLoweredWithoutAnimation) {
    auto record = Testing::MakeTrapRecord<RatTrapElement>(10009, 1, GeometryLib::Point(2, 3), {});
    record->zOrderOffset = 5;
    RatTrap trap(record.get(), nullptr);
    RecordingRatTrap2D presentation(&trap, sprite, tracker, zOrders, grid);
    presentation.Init();
    EXPECT_EQ(sprite.contentSize, GeometryLib::FPoint(320, 350));
    EXPECT_EQ(sprite.children,
              (std::vector<NodeMediator*>{&presentation.left, &presentation.right}));
    EXPECT_EQ(presentation.left.zOrder, 0);
    EXPECT_EQ(presentation.right.zOrder, 0);

    const int raised = 1003000 + 499 + 5;
    trap.GetRatTrapState()->state = static_cast<ERatTrapState>(1);
    presentation.Update();
    EXPECT_EQ(presentation.left.zOrder, raised);
    EXPECT_EQ(presentation.left.TakeCalls(), (Calls{"PlayStateAnimation 0 1"}));

    trap.GetRatTrapState()->state = static_cast<ERatTrapState>(0);
    presentation.Update();
    EXPECT_EQ(presentation.left.zOrder, 0);
    EXPECT_EQ(presentation.right.zOrder, 0);
    EXPECT_TRUE(presentation.left.TakeCalls().empty());

    trap.GetRatTrapState()->state = static_cast<ERatTrapState>(2);
    presentation.Update();
    EXPECT_EQ(presentation.right.zOrder, raised);
    EXPECT_EQ(presentation.right.TakeCalls(), (Calls{"PlayStateAnimation 0 2"}));
    EXPECT_EQ(presentation.GetPlayerZMod().GetBaseZOrder(), raised - 100);
}

TEST_F(TrapPresentationFixture, ARatTrapSwapsTheFloorOfBothItsCellsWhateverTheTrackingFlag) {
    RecordingSpriteMediator leftFloor;
    RecordingSpriteMediator rightFloor;
    tracker.AddNode(GeometryLib::Point(2, 3), &leftFloor);
    tracker.AddNode(GeometryLib::Point(3, 3), &rightFloor);
    auto record = Testing::MakeTrapRecord<RatTrapElement>(10009, 1, GeometryLib::Point(2, 3), {});
    RatTrap trap(record.get(), nullptr);
    RecordingRatTrap2D presentation(&trap, sprite, tracker, zOrders, grid);
    presentation.SetTrackFloorNodes(false);
    presentation.Init();
    trap.GetRatTrapState()->hidden = 1;
    presentation.Update();
    EXPECT_EQ(leftFloor.TakeCalls(), (Calls{"PlayVisualStateAnimation 1 0"}));
    EXPECT_EQ(rightFloor.TakeCalls(), (Calls{"PlayVisualStateAnimation 1 0"}));
}

TEST_F(TrapPresentationFixture, APlayerOnARaisedPanelStandsAtThePanelsHeight) {
    RatTrapState state;
    RatTrapPlayerZOrderMod modifier(state, GeometryLib::Point(2, 3), grid, 1000);
    struct Row {
        uint8_t state;
        int onLeft;
        int onRight;
    };
    // -1: the player's own z-order is kept.
    const Row rows[] = {
        {0, -1, -1},     {1, 1003, 1001}, {2, 1001, 1003}, {3, 1003, 1001}, {4, 1001, 1003},
        {5, 1003, 1001}, {6, 1001, 1003}, {7, 1001, 1001}, {8, 1001, 1001}, {9, -1, -1},
    };
    const GeometryLib::FPoint left(2 * 32 + 5, 3 * 32 + 5);
    const GeometryLib::FPoint right(3 * 32 + 5, 3 * 32 + 5);
    const GeometryLib::FPoint elsewhere(5 * 32 + 5, 3 * 32 + 5);
    for (const Row& row : rows) {
        state.state = static_cast<ERatTrapState>(row.state);
        EXPECT_EQ(modifier.GetZOrder(left, -1), row.onLeft) << "state " << int{row.state};
        EXPECT_EQ(modifier.GetZOrder(right, -1), row.onRight) << "state " << int{row.state};
        EXPECT_EQ(modifier.GetZOrder(elsewhere, -1), -1) << "state " << int{row.state};
    }
    EXPECT_EQ(modifier.GetCells(), (std::vector<GeometryLib::Point>{GeometryLib::Point(2, 3),
                                                                    GeometryLib::Point(3, 3)}));

    // Registered, it changes the players' z-order on its cells only.
    zOrders.AddPlayerModifier(&modifier);
    state.state = static_cast<ERatTrapState>(1);
    EXPECT_EQ(zOrders.GetPlayerZ(left), 1003);
    EXPECT_EQ(zOrders.GetPlayerZ(elsewhere), zOrders.GetDefaultPlayerZ(elsewhere.y));
}

} // namespace
} // namespace Zaro
