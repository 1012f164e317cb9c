/*
 * Checks where the marker of a player points when the unit is inside, outside or missing from the
 * camera's view. The fixture fixes the camera and creates unit 4; each case moves that unit and
 * asks the marker code for its pointer.
 */
#include "core/units/SteerableUnitManager.h"
#include "core/view/camera/MapCamera.h"
#include "core/view/camera/PlayerMarkerHUD.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

// A 200 x 150 view whose camera stands at (-100, -50): at the map scale of 1.25 the view
// spans x 80 to 280 and y 40 to 190 of the map, centred on (180, 115).
class MarkerFixture : public ::testing::Test {
protected:
    MarkerFixture() {
        camera.SetOutOfBoundsMargin(10000, 10000);
        camera.MoveTo(FPoint(-100, -50));
        markers.SetViewportScale(1.25f);
        units.Create(4);
    }

    // Moves the unit before asking, so a later IsPlayerInView(4) judges this same position.
    PlayerMarkerHUD::PointerPosition PointerAt(const FPoint& position) {
        units.GetUnit(4).steerable.SetPosition(position);
        return markers.GetPointerPosition(4);
    }

    // The units and the camera come before markers, which is constructed from both.
    SteerableUnitManager units;
    MapCamera camera{MapProperties(1000, 1000, 10), 200, 150};
    PlayerMarkerHUD markers{units, camera};
};

TEST_F(MarkerFixture, APlayerOutsideTheViewGetsAPointerOnItsEdge) {
    struct Row {
        const char* what;
        FPoint position;
        bool inView;
        FPoint pointer;
        float degrees;
    };
    // Inside the view, borders included, the pointer is the unit's own map position. Outside, it
    // lies on the edge of the view in screen pixels, 200 * 1.25 = 250 wide and 150 * 1.25 = 187.5
    // high, with its centre at (125, 93.75). Degrees run clockwise from straight up, so left is
    // -90.
    const Row rows[] = {
        {"on the view's lower-left corner", FPoint(80, 40), true, FPoint(80, 40), 0},
        {"on its upper-right corner", FPoint(280, 190), true, FPoint(280, 190), 0},
        {"straight to the right", FPoint(500, 115), false, FPoint(250, 93.75f), 90},
        {"straight above", FPoint(180, 1000), false, FPoint(125, 187.5f), 0},
        {"straight below", FPoint(180, -1000), false, FPoint(125, 0), 180},
        {"straight to the left", FPoint(-300, 115), false, FPoint(0, 93.75f), -90},
    };
    for (const Row& row : rows) {
        const PlayerMarkerHUD::PointerPosition pointer = PointerAt(row.position);
        EXPECT_EQ(markers.IsPlayerInView(4), row.inView) << row.what;
        EXPECT_TRUE(pointer.shown) << row.what;
        EXPECT_NEAR(pointer.position.x, row.pointer.x, 1e-3) << row.what;
        EXPECT_NEAR(pointer.position.y, row.pointer.y, 1e-3) << row.what;
        EXPECT_NEAR(pointer.degrees, row.degrees, 1e-3) << row.what;
    }
}

TEST_F(MarkerFixture, APlayerWithoutAUnitOrAPositionThatIsNoNumberHasNoMarker) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(PointerAt(FPoint(nan, 100)).shown);
    EXPECT_FALSE(markers.IsPlayerInView(4));
    EXPECT_FALSE(PointerAt(FPoint(std::numeric_limits<float>::infinity(), 100)).shown);
    // No unit 9 was created, so both queries must answer false instead of failing on the lookup.
    EXPECT_FALSE(markers.GetPointerPosition(9).shown);
    EXPECT_FALSE(markers.IsPlayerInView(9));
    // The next good position shows the marker again.
    EXPECT_TRUE(PointerAt(FPoint(500, 115)).shown);
}

} // namespace
} // namespace Zaro
