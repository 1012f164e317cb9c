// The conveyor tile's picture: the scroll offset over frame times, its wrap, and the turn of
// the arrows for each push direction.
#include "game/elements/conveyors/DynamicConveyor.h"

#include "engine/nodes/ClippingNode.h"
#include "game/elements/tests/ElementTestFixture.h"

namespace {

using ElementTesting::ElementTest;

class DynamicConveyorTest : public ElementTest {
protected:
    DynamicConveyor* Conveyor() {
        DynamicConveyor* conveyor = DynamicConveyor::create();
        EXPECT_NE(conveyor, nullptr);
        m_map->addChild(conveyor);
        return conveyor;
    }
};

TEST_F(DynamicConveyorTest, OffsetFollowsSpeedOverTheAssetScaleAndWrapsOncePerFrame) {
    const struct {
        const char* name;
        float speed;
        float seconds;
        float offset;
    } rows[] = {
        // 150 map units a second are 375 of the tile's own units.
        {"default speed for a fifth of a second", 150, 0.2f, 75},
        {"exactly one tile stays", 64, 1.0f, 160},
        {"just beyond one tile wraps", 64, 1.01f, 1.6f},
        {"beyond two tiles wraps only once", 150, 1.0f, 215},
        {"standing still", 0, 1.0f, 0},
        {"backwards wraps into the tile from its far edge", -64, 0.5f, 80},
        {"backwards by exactly one tile reaches its near edge", -64, 1.0f, 0},
    };
    for (const auto& row : rows) {
        DynamicConveyor* conveyor = Conveyor();
        conveyor->SetSpeed(row.speed);
        conveyor->Play();
        const float baseX = conveyor->GetArrows()->getPositionX();
        runFrames(1, row.seconds);
        EXPECT_NEAR(conveyor->GetOffset(), row.offset, 0.01f) << row.name;
        EXPECT_NEAR(conveyor->GetArrows()->getPositionX(), baseX + row.offset, 0.01f) << row.name;
    }
}

TEST_F(DynamicConveyorTest, UnsetSpeedScrollsAtTheDefaultAndUnplayedArrowsStayPut) {
    DynamicConveyor* playing = Conveyor();
    playing->Play();
    DynamicConveyor* still = Conveyor();
    const Scena::Vec2 start = still->GetArrows()->getPosition();
    runFrames(10, 0.04f);
    EXPECT_NEAR(playing->GetOffset(), 150.0f, 0.01f);
    EXPECT_FALSE(still->IsPlaying());
    EXPECT_EQ(still->GetArrows()->getPosition(), start);
    EXPECT_EQ(still->GetOffset(), 0.0f);
}

TEST_F(DynamicConveyorTest, DirectionTurnsTheArrowHolder) {
    const struct {
        uint8_t direction;
        float rotation;
    } rows[] = {{0, -90}, {1, 90}, {2, -180}, {3, 0}, {4, 0}, {255, 0}};
    for (const auto& row : rows) {
        DynamicConveyor* conveyor = Conveyor();
        conveyor->SetDirection(row.direction);
        EXPECT_EQ(conveyor->GetArrowHolder()->getRotation(), row.rotation) << int{row.direction};
    }
}

TEST_F(DynamicConveyorTest, TileIsOneGridCellWithTheArrowsClippedToIt) {
    DynamicConveyor* conveyor = Conveyor();
    EXPECT_EQ(conveyor->getContentSize(), Scena::Size(160, 160));
    EXPECT_TRUE(conveyor->isCascadeOpacityEnabled());
    // Plate, clip, outline: the border draws over the scrolling arrows.
    ASSERT_EQ(conveyor->getChildrenCount(), 3u);
    auto* clip = dynamic_cast<Scena::ClippingRectangleNode*>(conveyor->getChildren()[1]);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(conveyor->GetArrows()->getParent(), conveyor->GetArrowHolder());
    EXPECT_EQ(conveyor->GetArrowHolder()->getParent(), clip);
    EXPECT_EQ(conveyor->GetArrows()->getColor(), (Scena::Color3B{238, 210, 52}));
}

} // namespace
