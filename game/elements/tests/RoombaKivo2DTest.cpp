// The roomba and the unit mirror that moving element sprites share: the heading as an engine
// rotation, the z-order of a player at the unit's place, and a turn that only the picture
// takes.
#include "game/elements/decor/RoombaKivo2D.h"

#include "core/level/grid/GridMap.h"
#include "core/units/Steerable.h"
#include "core/units/SteerableUnit.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/elements/factory/SteerableElementKivo2DBase.h"
#include "game/elements/tests/ElementTestFixture.h"

#include <cmath>

namespace {

// m_zOrders is built on m_grid, so the grid must stay declared before it. The mirror or roomba
// under test reads m_unit through a pointer to its steerable, and tests move the unit through that
// same object.
class RoombaKivo2DTest : public ElementTesting::ElementTest {
protected:
    Zaro::GridMap m_grid{Zaro::MapProperties(1024, 576, 64)};
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Zaro::SteerableUnit m_unit;

    // A unit heads where it steers.
    void SetHeading(float radians) {
        // Sine goes to x and cosine to y, so heading 0 points along +y and a quarter turn along
        // +x. The factor 2 changes the length of the vector, not its direction.
        m_unit.steerable.SetSteering({2 * std::sin(radians), 2 * std::cos(radians)});
    }
};

TEST_F(RoombaKivo2DTest, TheMirrorCopiesTheUnitAndTurnsItsHeadingIntoEngineDegrees) {
    SteerableElementKivo2DBase mirror(m_zOrders);
    // With no unit bound the mirror asks for no updates, and an Update made anyway leaves position
    // and velocity at zero.
    EXPECT_FALSE(mirror.ShouldUpdate());
    mirror.Update(0.03f);
    EXPECT_EQ(mirror.GetPosition(), GeometryLib::FPoint(0, 0));
    EXPECT_EQ(mirror.GetVelocity(), GeometryLib::FPoint(0, 0));

    mirror.SetSteerable(&m_unit.steerable);
    // The rotation is the heading in degrees minus 180: 1.570795 gives 90 - 180 = -90. The
    // shortened pi makes 179.99985 degrees, which the tolerance of 0.001 absorbs.
    const struct {
        float heading;
        float rotation;
    } rows[] = {{0.0f, -180.0f}, {3.14159f, 0.0f}, {1.570795f, -90.0f}};
    for (const auto& row : rows) {
        SetHeading(row.heading);
        mirror.Update(0.03f);
        EXPECT_NEAR(mirror.GetRotation(), row.rotation, 0.001f) << row.heading;
    }
    m_unit.steerable.SetPosition({100, 200});
    m_unit.steerable.SetVelocity({3, 4});
    mirror.Update(0.03f);
    EXPECT_EQ(mirror.GetPosition(), GeometryLib::FPoint(100, 200));
    EXPECT_EQ(mirror.GetVelocity(), GeometryLib::FPoint(3, 4));
    EXPECT_EQ(mirror.GetZOrder(), m_zOrders.GetPlayerZ({100, 200}));
}

TEST_F(RoombaKivo2DTest, TurningInPlaceTurnsOnlyThePicture) {
    RoombaKivo2D* roomba = RoombaKivo2D::create(m_zOrders);
    ASSERT_NE(roomba, nullptr);
    m_map->addChild(roomba);
    roomba->setPosition(50, 60);
    runFrames(1, 0.03f);
    // Before a unit is bound nothing moves it.
    EXPECT_EQ(roomba->getPosition(), Scena::Vec2(50, 60));

    CatKivo2D* rider = CatKivo2D::create();
    // Binding the unit also makes the rider a child of the roomba, so the rider would inherit a
    // rotation of the roomba's own node.
    roomba->InitSteerable(rider, &m_unit.steerable);
    EXPECT_EQ(rider->getParent(), roomba);
    m_unit.steerable.SetPosition({300, 200});
    SetHeading(1.0f);
    runFrames(1, 0.03f);
    EXPECT_EQ(roomba->getPosition(), Scena::Vec2(300, 200));
    // One radian is 57.30 degrees, so the picture stands at about -122.70 while the roomba's node
    // and the rider both stay at 0.
    EXPECT_NEAR(roomba->GetPicture()->getRotation(), 1.0f * 180.0f / 3.14159f - 180.0f, 0.01f);
    EXPECT_EQ(roomba->getRotation(), 0.0f);
    EXPECT_EQ(rider->getRotation(), 0.0f);
    EXPECT_EQ(roomba->getLocalZOrder(), m_zOrders.GetPlayerZ({300, 200}));
    EXPECT_NE(roomba->GetMediator(), nullptr);
}

} // namespace
