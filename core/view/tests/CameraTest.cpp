#include "core/units/SteerableUnitManager.h"
#include "core/view/camera/MapCamera.h"
#include "core/view/camera/ProgrammedCamera.h"
#include "core/view/camera/SpectatorLooker.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using GeometryLib::Rect;

TEST(MapCameraTest, AMapSmallerThanTheViewportIsCentredWithTheWidthBasedVerticalMargin) {
    MapCamera camera(MapProperties(100, 50, 10), 200, 150);
    // The vertical margin is taken from the viewport's width: (200 - 50) / 2, not
    // (150 - 50) / 2. Levels are tuned against it.
    EXPECT_EQ(camera.GetPosition(), FPoint(-50, -75));
    // Margins are only replaced on an axis where the map is at least the viewport's size.
    camera.SetOutOfBoundsMargin(10000, 10000);
    camera.MoveTo(FPoint(-500, 0));
    // A map narrower than the viewport stays at the margin itself, whatever the target.
    EXPECT_EQ(camera.GetPosition().x, 50);
    camera.MoveTo(FPoint(900, 0));
    EXPECT_EQ(camera.GetPosition().x, 50);
}

TEST(MapCameraTest, WithTheScenesMarginsATargetFarOutsideTheMapIsStillFollowed) {
    MapCamera camera(MapProperties(1000, 1000, 10), 200, 150);
    EXPECT_EQ(camera.GetPosition(), FPoint(0, 0));
    camera.MoveTo(FPoint(-5000, 300));
    // Without margins the map's bounds hold the camera.
    EXPECT_EQ(camera.GetPosition(), FPoint(0, 300));
    camera.SetOutOfBoundsMargin(10000, 10000);
    camera.MoveTo(FPoint(-5000, 8000));
    EXPECT_EQ(camera.GetPosition(), FPoint(-5000, 8000));
}

TEST(MapCameraTest, TheAsymptoticFollowClosesATenthOfTheGapPerMove) {
    MapCamera camera(MapProperties(1000, 1000, 10), 200, 150);
    camera.SetOutOfBoundsMargin(10000, 10000);
    camera.TurnOnAsymptoticFollow();
    const FPoint target(100, -200);
    float gapX = 100;
    float gapY = -200;
    for (int move = 0; move < 5; ++move) {
        camera.MoveTo(target);
        gapX *= 0.9f;
        gapY *= 0.9f;
        EXPECT_NEAR(target.x - camera.GetPosition().x, gapX, 1e-3) << move;
        EXPECT_NEAR(target.y - camera.GetPosition().y, gapY, 1e-3) << move;
    }
}

TEST(MapCameraTest, ReinitKeepsTheMarginsAndBoundsThePositionAgain) {
    MapCamera camera(MapProperties(1000, 1000, 10), 200, 150);
    camera.MoveTo(FPoint(500, 500));
    camera.Reinit(MapProperties(1000, 1000, 10), 800, 600);
    // 800 + 500 lies beyond the map's 1000: the right edge holds the view.
    EXPECT_EQ(camera.GetPosition(), FPoint(200, 400));
    EXPECT_EQ(camera.GetViewportWidth(), 800);
    EXPECT_THROW(MapCamera(MapProperties(10, 10, 10), 0, 5), std::runtime_error);
}

// Three regions side by side, 300 pixels each, over a 200 x 150 view at scale 1. The
// transition from the first region into the second reaches into the second, where it overlaps
// the second region's way back.
class ProgrammedCameraFixture : public ::testing::Test {
protected:
    ProgrammedCameraFixture() {
        regions.regions = {Rect(300, 300, Point(0, 300)), Rect(300, 300, Point(300, 300)),
                           Rect(300, 300, Point(600, 300))};
        regions.transitions = {
            {TransitionRegion(1, Rect(40, 300, Point(280, 300)))},
            {TransitionRegion(0, Rect(20, 300, Point(300, 300))),
             TransitionRegion(2, Rect(30, 300, Point(570, 300)))},
            {TransitionRegion(1, Rect(30, 300, Point(600, 300)))},
        };
        camera.SetOutOfBoundsMargin(10000, 10000);
    }

    CameraRegions regions;
    MapCamera camera{MapProperties(900, 300, 30), 200, 150};
    ProgrammedCamera programmed{regions, camera};
};

TEST_F(ProgrammedCameraFixture, AWalkAcrossTheRegionsReframesOncePerRegionEntered) {
    constexpr uint32_t kNone = ProgrammedCamera::kNoRegion;
    struct Step {
        const char* what;
        float x;
        uint32_t region;
        float wantedX;
        bool settled;
        float cameraX;
    };
    // Every point is at y 150, which a 300-high region frames at -75.
    const Step steps[] = {
        {"starts in the first region", 100, 0, -0.0f, true, 0},
        {"walks inside it", 200, 0, -100, false, -100},
        {"enters its transition", 290, 1, -300, true, -300},
        {"walks back through the overlap while still inside the second", 310, 1, -300, true, -300},
        {"stands in the second outside its transitions", 350, 1, -300, false, -300},
        {"walks back through the way back", 310, 0, -100, true, -100},
        {"walks past it into the second region", 330, 1, -300, true, -300},
        {"reaches the next transition before settling", 580, 1, -300, true, -300},
        {"settles in the second", 500, 1, -400, false, -400},
        {"enters the third", 580, 2, -600, true, -600},
        {"meets the third's way back before settling", 620, 2, -600, true, -600},
        {"leaves every region, and is centred", 1000, kNone, -600, true, -900},
    };
    for (const Step& step : steps) {
        programmed.LookAt(FPoint(step.x, 150));
        EXPECT_EQ(programmed.GetVisibleCurrentRegion(), step.region) << step.what;
        EXPECT_EQ(programmed.GetLastWantedOffset(), FPoint(step.wantedX, -75)) << step.what;
        EXPECT_EQ(programmed.IsSettled(), step.settled) << step.what;
        EXPECT_EQ(camera.GetPosition(), FPoint(step.cameraX, -75)) << step.what;
    }
    EXPECT_EQ(programmed.GetLastTransitionRegion(), &regions.transitions[1][1]);
}

TEST_F(ProgrammedCameraFixture, ARegionSmallerThanTheViewIsCentredAndTheScaleApplies) {
    regions.regions = {Rect(100, 100, Point(50, 250))};
    regions.transitions = {{}};
    programmed.LookAt(FPoint(60, 200));
    // Bottom 150, height 100 in a view 150 high; left 50, width 100 in a view 200 wide.
    EXPECT_EQ(programmed.GetLastWantedOffset(), FPoint(0, -125));
    programmed.SetScale(2);
    EXPECT_EQ(programmed.CenterCurRegion(Point(60, 200)), FPoint(0, -250));
}

class SpectatorFixture : public ::testing::Test {
protected:
    SpectatorFixture() {
        for (unsigned int id : {1u, 2u, 3u}) {
            units.Create(id);
            units.GetUnit(id).steerable.SetPosition(FPoint(10.0f * id, 5));
        }
    }

    SteerableUnitManager units;
    SpectatorLooker looker{units, 2};
};

TEST_F(SpectatorFixture, NextAndPrevWalkTheUnitsInOrderAndWrapAround) {
    EXPECT_EQ(looker.GetPosition(), FPoint(20, 5));
    EXPECT_FALSE(looker.IsSpectating());
    const unsigned int nexts[] = {3, 1, 2};
    for (unsigned int expected : nexts) {
        looker.Next();
        EXPECT_EQ(looker.GetFollowedClientID(), expected);
    }
    EXPECT_TRUE(looker.IsSpectating());
    const unsigned int prevs[] = {1, 3, 2};
    for (unsigned int expected : prevs) {
        looker.Prev();
        EXPECT_EQ(looker.GetFollowedClientID(), expected);
    }
}

TEST_F(SpectatorFixture, WhenTheFollowedPlayerLeavesTheFirstUnitIsFollowed) {
    looker.Next();
    EXPECT_EQ(looker.GetPosition(), FPoint(30, 5));
    units.Remove(3);
    EXPECT_EQ(looker.GetPosition(), FPoint(10, 5));
    EXPECT_EQ(looker.GetFollowedClientID(), 1u);
    EXPECT_TRUE(looker.IsSpectating());

    // The own unit removed by the server: the position last read stays the default.
    EXPECT_EQ(looker.GetDefaultPosition(), FPoint(20, 5));
    units.Remove(2);
    EXPECT_EQ(looker.GetDefaultPosition(), FPoint(20, 5));
    units.Remove(1);
    looker.Next();
    EXPECT_EQ(looker.GetPosition(), FPoint(20, 5));
    EXPECT_THROW(looker.Prev(), std::runtime_error);
}

} // namespace
} // namespace Zaro
