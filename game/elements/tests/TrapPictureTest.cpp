// Traps drawn offscreen as a level shows them: spikes up and down and a trap door open, each
// probed where its picture differs, and the whole frame kept as a golden picture.
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/assets/TextureCache.h"
#include "engine/scenes/Scene.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gtest/gtest.h>

namespace TrapTesting {
namespace {

using Scena::Testing::matchesGolden;
using Scena::Testing::sharedOffscreen;
using Zaro::Testing::MakeTrapRecord;

constexpr int kWidth = 1024;
constexpr int kHeight = 576;
constexpr float kDt = 1.0f / 60.0f;

class TrapPicture : public TrapTest {
protected:
    void TearDown() override {
        m_map->removeAllChildren();
        director().end();
        m_map = nullptr;
        Scena::TextureCache::getInstance().removeAllTextures();
        sharedOffscreen(kWidth, kHeight).renderer().releaseUnusedTextures();
        TrapTest::TearDown();
    }

    Scena::Image Draw() { return sharedOffscreen(kWidth, kHeight).draw(*m_scene); }
    // The pixel under a point of the map node.
    Scena::Color4B At(const Scena::Image& image, float x, float y) {
        const Scena::Vec2 world = m_map->convertToWorldSpace(Scena::Vec2(x, y));
        return Scena::Testing::pixelAt(image, world);
    }
};

// Four traps on cells of 64 pixels, the map drawn at twice its size: spikes standing (trap
// 1), spikes down (trap 2), an open trap door (trap 3) and a closed one (trap 4).
TEST_F(TrapPicture, SpikesUpAndDownAndAnOpenDoor) {
    Zaro::MapBuilder map = Zaro::Testing::CellMap(16, 9, 64);
    map.AddTrap(MakeTrapRecord<Zaro::DelayedTrapElement>(10006, 1, {5, 4}, {0.0f, 5.0f, 1.0f}));
    map.AddTrap(MakeTrapRecord<Zaro::DelayedTrapElement>(10006, 2, {7, 4}, {0.0f, 5.0f, 1.0f}));
    map.AddTrap(
        MakeTrapRecord<Zaro::FourPanelTrapDoorElement>(10039, 3, {9, 4}, {0.0f, 5.0f, 0.2f}));
    map.AddTrap(
        MakeTrapRecord<Zaro::FourPanelTrapDoorElement>(10039, 4, {11, 4}, {0.0f, 5.0f, 0.2f}));
    Load(map.BuildBytes());
    m_scene->addChild(Scena::LayerColor::create({40, 48, 64, 255}), -1);
    m_map->setScale(2.0f);
    m_map->setPosition(Scena::Vec2(-600.0f, -300.0f));
    for (unsigned int trap : {1u, 2u, 3u, 4u}) {
        Place(trap);
    }
    SetIntervalState(1, 1);
    SetIntervalState(3, 1);
    runFrames(30, kDt);

    const Scena::Image image = Draw();
    using Scena::Testing::near;
    // A spike's tip where the lowered spikes show only their grill.
    const Scena::Color4B grill{82, 82, 92, 255};
    EXPECT_TRUE(near(At(image, 5 * 64 + 20, 4 * 64 + 8), {205, 210, 222, 255}, 12));
    EXPECT_TRUE(near(At(image, 7 * 64 + 20, 4 * 64 + 8), grill, 12));
    // Both spikes keep their grill, which covers the whole cell (plates and bars).
    EXPECT_TRUE(near(At(image, 5 * 64 + 44, 4 * 64 + 20), grill, 12));
    EXPECT_TRUE(near(At(image, 7 * 64 + 44, 4 * 64 + 20), grill, 12));
    EXPECT_TRUE(near(At(image, 7 * 64 + 60, 4 * 64 + 60), grill, 12));
    // The open door shows its pit where the closed one shows a panel.
    EXPECT_TRUE(near(At(image, 9 * 64 + 10, 4 * 64 + 20), {30, 24, 40, 255}, 12));
    EXPECT_TRUE(near(At(image, 11 * 64 + 10, 4 * 64 + 20), {150, 120, 90, 255}, 12));
    EXPECT_TRUE(matchesGolden(image, "traps_spikes_and_door", 8, "game/elements/tests/golden/"));
}

} // namespace
} // namespace TrapTesting
