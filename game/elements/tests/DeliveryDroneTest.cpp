// The delivery drone: its arms' joint angles in and out of reach, the reach test, the carried
// item kept upright and put down, the scripted states, and the sprite's turn and run by the
// unit's velocity.
#include "game/elements/drone/DeliveryDrone.h"

#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/grid/GridMap.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/actions/Action.h"
#include "game/elements/drone/DeliveryDroneKivo2D.h"
#include "game/elements/tests/ElementTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Turns radians into degrees, the unit of the arm's angles.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

class DeliveryDroneArmTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_arm = DeliveryDroneArm::create();
        ASSERT_NE(m_arm, nullptr);
        // The x of 60 matters: the expected slides below are counted from it.
        m_arm->setPosition(60, 100);
        m_map->addChild(m_arm);
    }
    // A world point at (dx, dy) from the arm's origin.
    Scena::Vec2 From(float dx, float dy) const { return m_arm->convertToWorldSpace({dx, dy}); }

    DeliveryDroneArm* m_arm = nullptr;
};

// With d as the hypotenuse the elbow is square, and alpha is the angle between the first segment
// and the line to the target. In the back arm's angles 0 points left, 90 up and 180 right. To the
// right and upwards the arm bends by taking alpha off that direction; to the left it bends the
// other way, adding alpha, with the forearm at 270 instead of 90. With equal segments alpha would
// be 45, giving 135, 45 and 45.
TEST_F(DeliveryDroneArmTest, ReachablePointsBendTheElbowByTheTriangle) {
    const float l1 = m_arm->GetL1();
    const float l2 = m_arm->GetL2();
    // At the hypotenuse of the two segments the elbow is a right angle.
    const float d = std::sqrt(l1 * l1 + l2 * l2);
    const float alpha = std::atan2(l2, l1) * kDegrees;
    const struct {
        const char* name;
        Scena::Vec2 target;
        float forearm;
        float backArm;
    } rows[] = {
        {"to the right", {d, 0}, 90.0f, 180.0f - alpha},
        {"to the left", {-d, 0}, 270.0f, alpha},
        {"straight up", {0, d}, 90.0f, 90.0f - alpha},
    };
    for (const auto& row : rows) {
        const DeliveryDroneArm::Angles angles = m_arm->GetAngles(From(row.target.x, row.target.y));
        EXPECT_NEAR(angles.forearm, row.forearm, 0.05f) << row.name;
        EXPECT_NEAR(angles.backArm, row.backArm, 0.05f) << row.name;
        EXPECT_FLOAT_EQ(angles.x, 60.0f) << row.name;
    }
}

// Past its reach the arm is straight, so the forearm's angle is 0, and the arm slides sideways to
// make up the difference. From 60, an excess of 20 to the right moves it to 80, while an excess of
// 500 stops at 90, or at 40 to the left. A target straight above gives nothing to slide towards.
TEST_F(DeliveryDroneArmTest, OutOfReachTheArmStretchesAndSlidesWithinItsBounds) {
    const float reach = m_arm->GetL1() + m_arm->GetL2();
    const struct {
        const char* name;
        Scena::Vec2 target;
        float backArm;
        float x;
    } rows[] = {
        {"exactly at the reach", {reach, 0}, 180.0f, 60.0f},
        {"a little beyond to the right", {reach + 20, 0}, 180.0f, 80.0f},
        {"far to the right", {reach + 500, 0}, 180.0f, 90.0f},
        {"far to the left", {-reach - 500, 0}, 0.0f, 40.0f},
        {"far above", {0, reach + 500}, 90.0f, 60.0f},
    };
    for (const auto& row : rows) {
        const DeliveryDroneArm::Angles angles = m_arm->GetAngles(From(row.target.x, row.target.y));
        EXPECT_FLOAT_EQ(angles.forearm, 0.0f) << row.name;
        // Brings equal directions to one number before comparing: -180 becomes 180 and 360 becomes
        // 0.
        EXPECT_NEAR(std::fmod(angles.backArm + 360.0f, 360.0f), row.backArm, 0.05f) << row.name;
        EXPECT_NEAR(angles.x, row.x, 0.01f) << row.name;
    }
}

// The target is the arm's own origin, at distance 0, which gives no direction and no triangle to
// solve. The two odd angles are set first so that keeping them can be told from falling back to 0.
TEST_F(DeliveryDroneArmTest, AnImpossibleTriangleKeepsTheCurrentJoints) {
    m_arm->GetForearm()->setRotation(12.0f);
    m_arm->GetBackArm()->setRotation(34.0f);
    const DeliveryDroneArm::Angles angles = m_arm->GetAngles(From(0, 0));
    EXPECT_FLOAT_EQ(angles.forearm, 12.0f);
    EXPECT_FLOAT_EQ(angles.backArm, 34.0f);
}

// The range is a circle around the point (0, 65) in the arm's coordinates, with the two segments
// plus 25 as its radius. The first two points lie 1 inside and 1 outside; the third lies exactly
// on the circle and counts as outside.
TEST_F(DeliveryDroneArmTest, ReachIsTheSegmentsAndAMarginAroundItsHand) {
    const float reach = m_arm->GetL1() + m_arm->GetL2() + 25.0f;
    EXPECT_TRUE(m_arm->IsInRange(From(0, 65 + reach - 1)));
    EXPECT_FALSE(m_arm->IsInRange(From(0, 65 + reach + 1)));
    EXPECT_FALSE(m_arm->IsInRange(From(reach, 65)));
}

TEST_F(DeliveryDroneArmTest, ACarriedItemStaysUprightAndIsPutDownWhereAsked) {
    Scena::Sprite* parcel = CentredSprite("p2_coffee_cup.png");
    parcel->setPosition(From(20, 10));
    m_arm->runAction(m_arm->PlayPickUp(parcel));
    // The extra 0.01 s takes the run past the end of the action, where the parcel has changed
    // hands.
    runFrames(1, g_animDuration + 0.01f);
    ASSERT_EQ(m_arm->GetCarried(), parcel);
    EXPECT_EQ(parcel->getParent(), m_arm->GetForearm());
    // One more frame lets the arm update the parcel's rotation after it has been attached.
    runFrames(1, 0.01f);
    // The parcel turns with both joints, so it is kept upright by the negative of their sum:
    // joints at 90 and 45 would need -135.
    EXPECT_NEAR(parcel->getRotation(),
                -(m_arm->GetForearm()->getRotation() + m_arm->GetBackArm()->getRotation()), 0.01f);

    m_arm->runAction(m_arm->PlayDrop(From(25, 5), m_map));
    runFrames(1, g_animDuration + 0.01f);
    // Putting down has to undo all that carrying did: the arm forgets the parcel, the map becomes
    // its parent and its rotation returns to 0.
    EXPECT_EQ(m_arm->GetCarried(), nullptr);
    EXPECT_EQ(parcel->getParent(), m_map);
    EXPECT_EQ(parcel->getRotation(), 0.0f);
    // Nothing carried: the drop is an empty moment.
    Scena::FiniteTimeAction* empty = m_arm->PlayDrop(From(25, 5), m_map);
    EXPECT_EQ(empty->getDuration(), 0.0f);
}

// The sprite over a scripted unit of a client world.
class DeliveryDroneKivo2DTest : public ElementTesting::ElementTest {
protected:
    // The order matters: the z orders need the world's grid, and the sprite needs the element and
    // the z orders. The element is found again by its number, 5, because the world is built from
    // the map's bytes and not from the unit made here. The list of props is still empty and is
    // filled by the tests after the sprite exists.
    void SetUp() override {
        ElementTest::SetUp();
        Zaro::MapBuilder map = Zaro::Testing::CellMap(32, 32);
        auto unit = std::make_unique<Zaro::ScriptedSteerableElement>();
        unit->mapElementID = 30131;
        unit->elementNumber = 5;
        unit->position = {200, 200};
        unit->SetRadius(8.0f);
        map.AddMapElement(Zaro::AsElement(std::move(unit)));
        m_world = std::make_unique<Zaro::Testing::ElementWorld>(
            map.BuildBytes(), Zaro::Testing::ElementWorld::Side::Client);
        m_zOrders.emplace(m_world->GetWorld().GetGrid());
        m_element = &m_world->ElementByNumber<Zaro::SteerableIME>(5);
        m_sprite = DeliveryDroneKivo2D::create(m_element, *m_zOrders, m_pickups);
        ASSERT_NE(m_sprite, nullptr);
        m_map->addChild(m_sprite);
    }
    // The sprite picks up the velocity in its own update, so a frame has to run before it is
    // checked.
    void Move(float vx, float vy) {
        m_element->GetSecondaryUnit()->GetUnit().steerable.SetVelocity({vx, vy});
        runFrames(1, 0.03f);
    }

    std::unique_ptr<Zaro::Testing::ElementWorld> m_world;
    std::optional<ElementTesting::LevelZOrders> m_zOrders;
    std::vector<Scena::Node*> m_pickups;
    Zaro::SteerableIME* m_element = nullptr;
    DeliveryDroneKivo2D* m_sprite = nullptr;
};

TEST_F(DeliveryDroneKivo2DTest, TurnsAndRunsByTheUnitsVelocityAtATenth) {
    // Each step starts from the state the one before it left, so their order is part of the test.
    // In the first, 0.05 on both axes has a length of about 0.07, below a tenth. Exactly a tenth
    // is tried once while standing and once while running, and each time keeps what was there, so
    // the switch does not flicker at the limit. Only a sideways speed beyond a tenth turns the
    // drone.
    const struct {
        const char* name;
        float vx, vy;
        bool facingRight;
        bool running;
    } steps[] = {
        {"below a tenth on both axes and in length", 0.05f, 0.05f, false, false},
        {"a fifth to the right", 0.2f, 0.0f, true, true},
        {"slow leftwards keeps the facing", -0.05f, 0.0f, true, false},
        {"exactly a tenth keeps the running state", 0.1f, 0.0f, true, false},
        {"leftwards beyond a tenth", -0.2f, 0.0f, false, true},
        {"exactly a tenth while running", 0.0f, 0.1f, false, true},
        {"standing", 0.0f, 0.0f, false, false},
    };
    for (const auto& step : steps) {
        Move(step.vx, step.vy);
        EXPECT_EQ(m_sprite->GetDrone()->IsFacingRight(), step.facingRight) << step.name;
        EXPECT_EQ(m_sprite->IsRunning(), step.running) << step.name;
    }
}

TEST_F(DeliveryDroneKivo2DTest, FollowsTheUnitAboveThePlayersOfItsRow) {
    m_element->GetSecondaryUnit()->GetUnit().steerable.SetPosition({230, 140});
    runFrames(1, 0.03f);
    EXPECT_EQ(m_sprite->getPosition(), Scena::Vec2(230, 140));
    // The depth follows the unit's place on the map, with 255 added to lift the drone over the
    // players there.
    EXPECT_EQ(m_sprite->getLocalZOrder(), m_zOrders->GetPlayerZ({230, 140}) + 255);
}

TEST_F(DeliveryDroneKivo2DTest, PicksTheFirstPropInReachAndNothingWithoutOne) {
    DeliveryDrone* drone = m_sprite->GetDrone();
    m_element->GetSecondaryUnit()->GetUnit().steerable.SetPosition({200, 200});
    runFrames(1, 0.03f);
    Scena::Sprite* far = CentredSprite("p2_coffee_cup.png");
    far->setPosition(900, 500);
    m_pickups.push_back(far);
    // State 6 makes the drone reach for a prop. With the only one far off, the animation still
    // runs but must end with an empty hand.
    m_sprite->GetMediator()->PlayStateAnimation(0, 6);
    runFrames(1, g_animDuration + 0.01f);
    EXPECT_EQ(drone->GetInnerArm()->GetCarried(), nullptr);

    Scena::Sprite* first = CentredSprite("p2_coffee_cup.png");
    Scena::Sprite* second = CentredSprite("p2_coffee_cup.png");
    // Both props lie at the same spot, 5 from the centre of the arm's range, so only their order
    // in the list can decide. The distant one is still at the front and has to be passed over.
    for (Scena::Sprite* prop : {first, second}) {
        prop->setPosition(drone->GetInnerArm()->convertToWorldSpace({0, 60}));
        m_pickups.push_back(prop);
    }
    // Entering state 6 from itself must try again, now that something is in reach.
    m_sprite->GetMediator()->PlayStateAnimation(6, 6);
    runFrames(1, g_animDuration + 0.01f);
    EXPECT_EQ(drone->GetInnerArm()->GetCarried(), first);
}

} // namespace
