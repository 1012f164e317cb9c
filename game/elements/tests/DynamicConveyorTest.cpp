// The conveyor tile's picture: the scroll offset over frame times, its wrap, and the turn of
// the arrows for each push direction.
#include "game/elements/conveyors/DynamicConveyor.h"

#include "engine/assets/TextureCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "game/elements/tests/ElementTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <vector>

namespace {

using ElementTesting::ElementTest;

// Checks how far the arrows of a conveyor tile scroll, which way they face and what is drawn.
// Conveyors come from the fixture's helper, which hangs them on the map node, and they scroll only
// after Play. Speeds are in map units while offsets are in the tile's own units, 2.5 of them to a
// map unit at the asset scale of 0.4. The last test draws a frame and counts its pixels.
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
    // Each offset is speed / 0.4 x seconds, with at most one tile of 160 added or taken off in a
    // frame. So 64 for 1.01 s gives 161.6 and wraps to 1.6, while 150 for 1 s gives 375 and is
    // left at 215. Exactly 160 is not beyond the tile and stays.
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
    // Ten frames of 0.04 s at 375 units a second make 150, still short of the wrap.
    EXPECT_NEAR(playing->GetOffset(), 150.0f, 0.01f);
    EXPECT_FALSE(still->IsPlaying());
    EXPECT_EQ(still->GetArrows()->getPosition(), start);
    EXPECT_EQ(still->GetOffset(), 0.0f);
}

TEST_F(DynamicConveyorTest, DirectionTurnsTheArrowHolder) {
    // The values beyond 3 leave the holder unturned, as 3 does.
    const struct {
        uint8_t direction;
        float rotation;
    } rows[] = {{0, -90}, {1, 90}, {2, -180}, {3, 0}, {4, 0}, {255, 0}};
    for (const auto& row : rows) {
        DynamicConveyor* conveyor = Conveyor();
        conveyor->SetDirection(row.direction);
        // The braces widen the byte to an int, so a failure prints a number and not a character.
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
    // The holder turns inside the clip, so the clip rectangle stays put while the arrows slide
    // along the holder's own x in whichever direction it faces.
    EXPECT_EQ(conveyor->GetArrowHolder()->getParent(), clip);
    EXPECT_EQ(conveyor->GetArrows()->getColor(), (Scena::Color3B{238, 210, 52}));
}

// Wherever the slide has taken the arrows they fill the tile alike: the picture is one tile
// long, and its copies either side fill what it leaves.
TEST_F(DynamicConveyorTest, TheArrowsFillTheTileAtEveryOffset) {
    const float offsets[] = {0, 40, 80, 120};
    std::vector<DynamicConveyor*> conveyors;
    for (std::size_t k = 0; k < std::size(offsets); ++k) {
        DynamicConveyor* conveyor = Conveyor();
        conveyor->setPosition(120.0f + 200.0f * float(k), 288.0f);
        // 64 map units a second slide the arrows 160 of the tile's units a second.
        conveyor->SetSpeed(offsets[k] == 0 ? 0.0f : 64.0f * offsets[k] / 40.0f);
        conveyor->Play();
        conveyors.push_back(conveyor);
    }
    // A quarter of a second brings each conveyor to its own offset: 80 gets speed 128, which is
    // 320 units a second.
    runFrames(1, 0.25f);
    const Scena::Image frame = Scena::Testing::sharedOffscreen(1024, 576).draw(*m_scene);
    std::vector<int> arrows;
    for (std::size_t k = 0; k < conveyors.size(); ++k) {
        EXPECT_NEAR(conveyors[k]->GetOffset(), offsets[k], 0.01f);
        int tinted = 0;
        // The counted square reaches 76 to each side of the conveyor's position, 4 short of half a
        // tile.
        const int left = 120 + 200 * int(k) - 76, bottom = 288 - 76;
        for (int y = bottom; y < bottom + 152; ++y) {
            for (int x = left; x < left + 152; ++x) {
                // Image rows start at the top while y counts up from the bottom, and a pixel takes
                // four bytes.
                const uint8_t* p =
                    &frame.pixels[(std::size_t(frame.height - 1 - y) * frame.width + x) * 4];
                tinted += p[0] > 200 && p[1] > 170 && p[2] < 120;
            }
        }
        arrows.push_back(tinted);
    }
    for (std::size_t k = 1; k < arrows.size(); ++k) {
        EXPECT_NEAR(arrows[k], arrows[0], arrows[0] / 6) << "at offset " << offsets[k];
    }
    // Four tiles without arrows would agree with each other above, so the first must show a good
    // number of tinted pixels.
    EXPECT_GT(arrows[0], 2000);
    // The drawn sheet leaves the renderer with the test.
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    Scena::Testing::sharedOffscreen(1024, 576).renderer().releaseUnusedTextures();
}

} // namespace
