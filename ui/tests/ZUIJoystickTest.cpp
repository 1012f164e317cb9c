/*
 * Drives the joystick overlay with scripted touches and checks what it reports and where the stick
 * stands. The overlay's callbacks append directions to m_moves and count presses in m_presses.
 * Touch points are written in overlay units and turned into world points by World() before they
 * reach input(), while positions are read back in overlay units, so both sides of a check share
 * one scale.
 */
#include "ui/controls/ZUIJoystick.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "ui/controls/ZUIJoystickOverlay.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <vector>

namespace UITesting {
namespace {

// The overlay as the play scene adds it, at scale 0.4: one overlay unit is 0.4 world units.
// The ring is 300 units across and the nub 130, so the radius is 85 and the dead zone 25.5.
class ZUIJoystickTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_overlay = ZUIJoystickOverlay::create();
        m_overlay->setScale(0.4f);
        m_overlay->SetOnMoveCallback([this](GeometryLib::FPoint d) { m_moves.push_back(d); });
        m_overlay->SetOnButtonPress([this] { ++m_presses; });
        m_scene->addChild(m_overlay, 10);
    }
    // World point of an overlay point.
    static Scena::Vec2 World(float x, float y) { return {x * 0.4f, y * 0.4f}; }
    ZUIJoystick& Stick() { return *m_overlay->GetJoystick(); }
    // Where the nub's centre is, in overlay units.
    Scena::Vec2 NubInOverlay() {
        // The nub's position is relative to the stick, so it goes up to world space and down into
        // the overlay. The trip back also undoes the 0.4 scale: world x 274 comes out as 685.
        return m_overlay->convertToNodeSpace(
            Stick().convertToWorldSpace(Stick().GetNub()->getPosition()));
    }

    ZUIJoystickOverlay* m_overlay = nullptr;
    std::vector<GeometryLib::FPoint> m_moves;
    int m_presses = 0;
};

TEST_F(ZUIJoystickTest, TheStickIsARingWithANubThatReachesItsEdge) {
    EXPECT_EQ(Stick().getContentSize(), Scena::Size(300, 300));
    EXPECT_EQ(Stick().GetCentre(), Scena::Vec2(150, 150));
    // (300 - 130) / 2 = 85: with its centre that far out, the nub, 65 units in half-width, just
    // touches the ring's edge at 150.
    EXPECT_EQ(Stick().GetRadius(), 85.0f);
    EXPECT_FALSE(Stick().isVisible()) << "hidden until a finger drives it";
}

TEST_F(ZUIJoystickTest, WithinThirtyPercentOfTheRadiusTheDirectionIsZeroAndBeyondAUnitVector) {
    input().touchBegan(1, World(500, 500));
    EXPECT_TRUE(Stick().isVisible());
    EXPECT_EQ(Stick().getPosition(), Scena::Vec2(500, 500)) << "under the finger";
    struct Row {
        const char* name;
        Scena::Vec2 to;
        GeometryLib::FPoint direction;
    };
    // Distances from 500, 500 are 12.5, 25, 27.5, 70, 14.1 and 70.7 units, against a dead zone of
    // 25.5. None passes the 85 radius, so the stick stays where the finger went down and each row
    // is measured from the same centre. The last row is (-50, -50) / 70.7, which gives -0.7071 on
    // both axes.
    const Row rows[] = {
        {"a little to the right", {512.5f, 500}, {0, 0}},
        {"on the dead zone's edge", {525, 500}, {0, 0}},
        {"just beyond it", {527.5f, 500}, {1, 0}},
        {"far up: still length one", {500, 570}, {0, 1}},
        {"back into the dead zone", {510, 490}, {0, 0}},
        {"diagonally down and left", {450, 450}, {-0.70710677f, -0.70710677f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        input().touchMoved(1, World(row.to.x, row.to.y));
        ASSERT_FALSE(m_moves.empty());
        EXPECT_NEAR(m_moves.back().x, row.direction.x, 1e-4);
        EXPECT_NEAR(m_moves.back().y, row.direction.y, 1e-4);
    }
    EXPECT_EQ(m_moves.size(), std::size(rows)) << "one report a move";
}

TEST_F(ZUIJoystickTest, AFarDragKeepsTheNubOnTheRimAndDragsTheStickAfterTheFinger) {
    input().touchBegan(1, World(500, 500));
    // The finger ends 250 units from the centre. The stick follows until it is 150 behind, at 750
    // - 150 = 600, and the nub sits 85 further on, at 685.
    input().touchMoved(1, World(750, 500));
    EXPECT_NEAR(Stick().getPositionX(), 600, 1e-3) << "half a box-width behind the finger";
    EXPECT_NEAR(Stick().getPositionY(), 500, 1e-3);
    EXPECT_NEAR(NubInOverlay().x, 685, 1e-3) << "the nub on the rim, towards the finger";
    EXPECT_NEAR(NubInOverlay().y, 500, 1e-3);
    // 100 units from the new centre is past the nub's reach of 85 but inside the 150 half-width,
    // so the stick stays and the direction is still full right.
    input().touchMoved(1, World(700, 500));
    EXPECT_NEAR(Stick().getPositionX(), 600, 1e-3) << "a finger on the stick does not move it";
    EXPECT_NEAR(m_moves.back().x, 1, 1e-4);
}

TEST_F(ZUIJoystickTest, LiftingOrLosingTheFingerReportsZeroOnceAndHidesTheStick) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        m_moves.clear();
        input().touchBegan(1, World(500, 500));
        input().touchMoved(1, World(600, 500));
        if (cancel) {
            input().touchCancelled(1, World(600, 500));
        } else {
            input().touchEnded(1, World(600, 500));
        }
        // One report for the move and one zero for the end; the touch going down reports nothing.
        ASSERT_EQ(m_moves.size(), 2u);
        EXPECT_EQ(m_moves.back(), GeometryLib::FPoint(0, 0));
        EXPECT_FALSE(Stick().isVisible());
        EXPECT_FALSE(m_overlay->IsJoystickHeld());
        EXPECT_EQ(Stick().GetNub()->getPosition(), Stick().GetCentre());
    }
    input().touchBegan(2, World(1200, 300));
    EXPECT_TRUE(Stick().isVisible());
    EXPECT_EQ(Stick().getPosition(), Scena::Vec2(1200, 300)) << "under the new finger";
}

TEST_F(ZUIJoystickTest, TwoFingersInOneEventGiveTheStickAndOneButtonPress) {
    // Finger 7 is listed before finger 3, so the check below fails if the stick goes to the lowest
    // id.
    input().touchesBegan({{7, World(500, 500)}, {3, World(2000, 400)}});
    EXPECT_EQ(Stick().getPosition(), Scena::Vec2(500, 500)) << "the first finger";
    EXPECT_EQ(m_presses, 1);
    ASSERT_NE(m_overlay->GetButtonRing(), nullptr);
    EXPECT_EQ(m_overlay->GetButtonRing()->getPosition(), Scena::Vec2(2000, 400));

    // Listed the other way round this time: each finger must be matched by its id, not by its
    // place in the event.
    input().touchesMoved({{3, World(2300, 400)}, {7, World(500, 600)}});
    EXPECT_NEAR(m_moves.back().y, 1, 1e-4) << "the stick follows its own finger only";
    EXPECT_EQ(m_moves.size(), 1u);

    input().touchBegan(9, World(1500, 900));
    EXPECT_EQ(m_presses, 1) << "a third finger does nothing";
    input().touchEnded(9, World(1500, 900));

    input().touchEnded(3, World(2300, 400));
    EXPECT_EQ(m_overlay->GetButtonRing(), nullptr);
    EXPECT_EQ(m_presses, 1) << "a release presses nothing";
    EXPECT_TRUE(Stick().isVisible()) << "the stick's finger is still down";
    input().touchBegan(4, World(1800, 300));
    EXPECT_EQ(m_presses, 2);
    ASSERT_NE(m_overlay->GetButtonRing(), nullptr);
    EXPECT_EQ(m_overlay->GetButtonRing()->getPosition(), Scena::Vec2(1800, 300));
}

TEST_F(ZUIJoystickTest, TheOverlayTakesItsListenerWithItWhenItGoes) {
    const std::size_t with = input().listenerCount();
    m_overlay->removeFromParent();
    runFrames(1, 0.0f);
    EXPECT_EQ(input().listenerCount(), with - 1);
    ZUIJoystick* loose = ZUIJoystick::create();
    loose->Follow({100, 100});
    EXPECT_EQ(loose->GetNub()->getPosition(), loose->GetCentre()) << "no parent, no move";
}

} // namespace
} // namespace UITesting
