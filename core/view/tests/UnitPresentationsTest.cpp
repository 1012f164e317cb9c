/*
 * Runs the unit presentations against recording nodes and animation controllers. The first fixture
 * changes one unit or its character, calls Update, and compares the node's position and turn and
 * the controller's calls; the calls are cleared between steps so that each check sees the latest
 * change. The second fixture drives the manager that creates presentations, hangs their nodes
 * under a parent and forwards Update to them. It needs a parent before anything can be added or
 * removed.
 */
#include "core/level/grid/GridMap.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/view/RecordingSteerableXDManager.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Calls = std::vector<std::string>;
using GeometryLib::FPoint;
using Testing::RecordingNodeMediator;
using Testing::RecordingPlayerAnimController;

// One unit of client 1 on a map of 10 rows of 32 pixels, presented on a recording node.
class UnitFixture : public ::testing::Test {
protected:
    // The presentation binds to the unit by reference, so the unit has to be created first; that
    // is why it is made here and not in its member declaration.
    UnitFixture() {
        units.Create(1);
        unit().SetPosition(FPoint(40, 80));
        presentation =
            std::make_unique<SteerableXD>(&node, unit(), character, &animations, zOrders);
    }

    Steerable& unit() { return units.GetUnit(1).steerable; }

    GridMap grid{MapProperties(320, 320, 32)};
    ZOrderCalculator zOrders{grid};
    SteerableUnitManager units;
    Character character;
    RecordingNodeMediator node;
    RecordingPlayerAnimController animations;
    // Declared last so that it is destroyed before the node, the controller and the z-orders it
    // points to.
    std::unique_ptr<SteerableXD> presentation;
};

TEST_F(UnitFixture, ASteeringSpeedAboveTenWalksAndTenOrLessStands) {
    struct Row {
        FPoint steering;
        Calls calls;
    };
    // The rows build on each other, since the walk or idle animation of one row is still playing
    // in the next. (6, 8) has length sqrt(36 + 64) = 10, which is not above the limit, so it stops
    // the walk begun at 10.01.
    const Row rows[] = {
        {FPoint(10, 0), {"idle"}}, {FPoint(10.01f, 0), {"stop idle", "walk"}},
        {FPoint(0, 20), {}},       {FPoint(6, 8), {"stop walk", "idle"}},
        {FPoint(0, 0), {}},
    };
    for (const Row& row : rows) {
        unit().SetSteering(row.steering);
        presentation->Update();
        EXPECT_EQ(animations.calls, row.calls) << row.steering.x << ", " << row.steering.y;
        animations.calls.clear();
    }
    EXPECT_EQ(node.position, FPoint(40, 80));
    EXPECT_EQ(animations.zOrder, zOrders.GetPlayerZ(FPoint(40, 80)));
}

TEST_F(UnitFixture, ANodeTurnsWithItsUnitOrWithRotationDisabledOnlyFlipsPast180) {
    unit().SetSteering(FPoint(20, 0));
    presentation->Update();
    // The turn is the unit's rotation in degrees, negated, plus 180. The rounded 3.14159 has to
    // match the one in the presentation.
    EXPECT_FLOAT_EQ(*node.rotation, unit().GetRotation() * 180.0f / -3.14159f + 180.0f);
    // A trapped unit keeps its node's turn.
    unit().GetStateManager().Add(PlayerState::RatTrapped);
    unit().SetSteering(FPoint(-20, 0));
    // Read after the steering has changed but before Update, so an equal value afterwards means
    // that the node was not turned.
    const float before = *node.rotation;
    presentation->Update();
    EXPECT_EQ(*node.rotation, before);
    unit().GetStateManager().RemoveState(PlayerState::RatTrapped);

    // The turn is set to zero at once, without an Update, and later updates flip the node instead.
    presentation->DisableRotation();
    EXPECT_EQ(*node.rotation, 0.0f);
    struct Row {
        const char* what;
        FPoint steering;
        bool flipped;
    };
    // Up gives exactly 180, and the flip needs more than 180, so it counts as unflipped. Left
    // appears twice to show that the flip is also taken back and made again.
    const Row rows[] = {
        {"facing left", FPoint(-20, 0), true},
        {"facing right", FPoint(20, 0), false},
        {"facing up, exactly 180", FPoint(0, 20), false},
        {"facing left again", FPoint(-20, 0), true},
        {"facing down", FPoint(0, -20), false},
    };
    for (const Row& row : rows) {
        unit().SetSteering(row.steering);
        presentation->Update();
        EXPECT_EQ(node.flippedX, row.flipped) << row.what;
        EXPECT_EQ(*node.rotation, 0.0f) << row.what;
    }
}

TEST_F(UnitFixture, PlayerStatesStartAndEndTheirAnimationsOnce) {
    presentation->Update();
    animations.calls.clear();
    // Each change is followed by two updates; the second must add no call, because the state is
    // already among those shown.
    unit().GetStateManager().Add(PlayerState::SugarRush);
    presentation->Update();
    presentation->Update();
    unit().GetStateManager().RemoveState(PlayerState::SugarRush);
    presentation->Update();
    presentation->Update();
    EXPECT_EQ(animations.calls, (Calls{"state 0 24", "state 24 0"}));
}

TEST_F(UnitFixture, AnOvertakeFreezesZOrderAndFacingButNotThePosition) {
    unit().SetSteering(FPoint(20, 0));
    presentation->Update();
    animations.calls.clear();
    const int z = animations.zOrder;
    const float rotation = *node.rotation;

    unit().GetStateManager().SetOvertakeState(PlayerState::SpikeDeath);
    presentation->Update();
    // The overtake starts in the same Update that stops the walk, so the standing animation is not
    // started in between.
    EXPECT_EQ(animations.calls, (Calls{"stop walk", "overtake 0 3"}));
    animations.calls.clear();
    // Both the direction and the row change here, so a z-order or turn that followed the unit
    // would show up below.
    unit().SetSteering(FPoint(0, -20));
    unit().SetPosition(FPoint(200, 250));
    presentation->Update();
    EXPECT_EQ(node.position, FPoint(200, 250));
    EXPECT_EQ(animations.zOrder, z);
    EXPECT_EQ(*node.rotation, rotation);
    EXPECT_TRUE(animations.calls.empty());

    unit().GetStateManager().ClearOvertakeState();
    presentation->Update();
    // The reset comes first in Update, so the same call can already walk again and take the new
    // z-order. The steering (0, -20) has speed 20, hence a walk.
    EXPECT_EQ(animations.calls, (Calls{"reset", "walk"}));
    EXPECT_EQ(animations.zOrder, zOrders.GetPlayerZ(FPoint(200, 250)));

    // A stopped presentation leaves its node where it is.
    presentation->StopUpdate();
    unit().SetPosition(FPoint(10, 10));
    presentation->Update();
    EXPECT_EQ(node.position, FPoint(200, 250));
}

TEST_F(UnitFixture, ANewHatUpdatesTheCharacterAndANewKindReplacesIt) {
    presentation->Update();
    animations.calls.clear();
    character.hat = static_cast<Hat>(4);
    presentation->Update();
    character.colour = 2;
    presentation->Update();
    character.characterType = 1;
    character.hat = static_cast<Hat>(0);
    presentation->Update();
    presentation->Update();
    // The numbers are kind, hat and colour. The last change alters both kind and hat, yet gives a
    // single replacement, and the final Update adds nothing.
    EXPECT_EQ(animations.calls,
              (Calls{"update 0 0 0 to 0 4 0", "update 0 4 0 to 0 4 2", "replace 1 0 2"}));
}

TEST_F(UnitFixture, APositionThatIsNoNumberLeavesTheNodeWhereItWas) {
    presentation->Update();
    // One bad coordinate is enough to skip the move: y = 3 is not applied on its own.
    unit().SetPosition(FPoint(std::numeric_limits<float>::quiet_NaN(), 3));
    presentation->Update();
    EXPECT_EQ(node.position, FPoint(40, 80));
}

class ManagerFixture : public ::testing::Test {
protected:
    ManagerFixture() {
        // Created in descending order, so the expected order of 1 before 3 shows that AddAll does
        // not follow creation order.
        for (unsigned int id : {3u, 1u}) {
            units.Create(id);
            players.Create(id);
        }
    }

    GridMap grid{MapProperties(320, 320, 32)};
    ZOrderCalculator zOrders{grid};
    SteerableUnitManager units;
    PlayerInfoManager players;
    Testing::RecordingSteerableXDManager manager{units, players, zOrders};
    RecordingNodeMediator parent;
};

TEST_F(ManagerFixture, EveryUnitGetsOnePresentationUnderTheParent) {
    // The failed call must leave nothing behind; otherwise the calls compared after AddAll would
    // contain more than one entry for client 1.
    EXPECT_THROW(manager.Add(1), std::runtime_error);
    try {
        manager.Remove(1);
        // Reached if nothing was thrown. The catch form is used because the message is checked
        // too.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "steerable3D parent is nullptr");
    }
    manager.SetParent(&parent);
    manager.AddAll();
    EXPECT_EQ(manager.calls, (Calls{"add 1", "add 3"}));
    EXPECT_EQ(parent.children,
              (std::vector<NodeMediator*>{&manager.SpriteOf(1).node, &manager.SpriteOf(3).node}));
    units.GetUnit(3).steerable.SetPosition(FPoint(7, 9));
    manager.Update();
    EXPECT_EQ(manager.SpriteOf(3).node.position, FPoint(7, 9));

    manager.Remove(1);
    EXPECT_EQ(parent.children, (std::vector<NodeMediator*>{&manager.SpriteOf(3).node}));
    // The unit of client 1 still exists; what is missing is its presentation, and looking that up
    // throws.
    try {
        manager.GetSteerableXD(1);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "not valid visual steerable client");
    }
}

TEST_F(ManagerFixture, ASecondAddOrARemovalOfNoPresentationChangesNothing) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    manager.SetParent(&parent);
    manager.Add(1);
    manager.Add(1);
    // Client 3 has a unit but was not added, so this reaches the warning with a parent set instead
    // of the exception for a missing parent.
    manager.Remove(3);
    EXPECT_EQ(manager.calls, (Calls{"add 1"}));
    EXPECT_EQ(parent.children.size(), 1u);
    // Counts the sprites made for client 1: the second Add is refused before another one is built.
    EXPECT_EQ(manager.sprites.at(1).size(), 1u);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"WARN: Client 1 already has a unit presentation",
                                        "WARN: Client 3 has no unit presentation to remove"}));
}

} // namespace
} // namespace Zaro
