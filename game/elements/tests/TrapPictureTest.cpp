// Traps drawn offscreen as a level shows them: spikes up and down and a trap door open, each
// probed where its picture differs, and the whole frame kept as a golden picture.
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scenes/Scene.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/RedGreenSignKivo2D.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gtest/gtest.h>

namespace TrapTesting {
namespace {

using Scena::Testing::matchesGolden;
using Scena::Testing::near;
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
    // The pixel under a point of a node, in the node's own units.
    static Scena::Color4B On(const Scena::Image& image, const Scena::Node& node, float x, float y) {
        return Scena::Testing::pixelAt(image, node.convertToWorldSpace(Scena::Vec2(x, y)));
    }
    // One trap on a 16 x 9 map of 64-pixel cells over a dark backdrop, placed.
    Scena::Node* PlaceAlone(std::unique_ptr<Zaro::TrapElement> record) {
        Zaro::MapBuilder map = Zaro::Testing::CellMap(16, 9, 64);
        map.AddTrap(std::move(record));
        Load(map.BuildBytes());
        m_scene->addChild(Scena::LayerColor::create({40, 48, 64, 255}), -1);
        m_map->setScale(2.0f);
        m_map->setPosition(Scena::Vec2(-300.0f, -300.0f));
        return Place(1);
    }
};

bool Reddish(const Scena::Color4B& c) {
    return c.r > 150 && c.g < 90 && c.b < 90;
}
bool Greenish(const Scena::Color4B& c) {
    return c.g > 150 && c.r < 90 && c.b < 120;
}

// A trap resting off shows the green man and a full green bar; leaving idle it turns to the
// red hand just before its live phase, the bar drained to red. Both faces and the bar lie on
// the sign's own picture.
TEST_F(TrapPicture, TheRedGreenSignGoesFromTheGreenManToTheRedHand) {
    auto* sign = dynamic_cast<RedGreenSignKivo2D*>(
        PlaceAlone(MakeTrapRecord(10015, 1, {5, 4}, {0.0f, 1.0f, 0.4f})));
    ASSERT_NE(sign, nullptr);
    runFrames(2, kDt);
    const RedGreenSign& face = *sign->GetSign();
    const Scena::Size base = face.getContentSize();
    // Inside both figures, a little right of and above the picture's middle.
    const float x = base.width / 2 + 5;
    const float y = base.height / 2 + 5;
    const Scena::Node& bar = *face.GetBar()->GetTimer();
    const float barX = bar.getContentSize().width / 2;
    const float barY = bar.getContentSize().height / 2;

    const Scena::Image green = Draw();
    EXPECT_TRUE(Greenish(On(green, face, x, y)));
    EXPECT_GT(On(green, bar, barX, barY).g, On(green, bar, barX, barY).r);

    SetIntervalState(1, 0);
    runFrames(20, kDt);
    const Scena::Image red = Draw();
    EXPECT_TRUE(Reddish(On(red, face, x, y)));
    EXPECT_GT(On(red, bar, barX, barY).r, On(red, bar, barX, barY).g);
}

// A vortex that rests on whirls from the start: purple in its pit and a faint orange disc
// over the floor around it, out to its 40-unit reach.
TEST_F(TrapPicture, AnActiveVortexShowsItsWhirlAndItsReach) {
    auto record = MakeTrapRecord<Zaro::RadialTrapElement>(10014, 1, {5, 4}, {0.0f, 1.0f, 0.4f});
    record->radius = 40.0f;
    record->initiallyOn = 1;
    PlaceAlone(std::move(record));
    runFrames(10, kDt);
    const Scena::Image image = Draw();
    const float cx = 5 * 64 + 32;
    const float cy = 4 * 64 + 32;
    // The large vortex's ring, between its arms, where a plain pit is near black.
    const Scena::Color4B whirl = At(image, cx, cy + 24);
    EXPECT_GT(whirl.b, 80) << static_cast<int>(whirl.b);
    EXPECT_GT(whirl.b, whirl.g + 30);
    // Beyond the cell, inside the reach: the backdrop warmed by the disc; beyond the reach,
    // the backdrop.
    EXPECT_TRUE(near(At(image, cx + 36, cy), {61, 60, 66, 255}, 6));
    EXPECT_TRUE(near(At(image, cx + 46, cy), {40, 48, 64, 255}));
}

// The rat trap's node spans its two cells; each board lies flat on its own one.
TEST_F(TrapPicture, EachRatTrapBoardLiesOnItsOwnCell) {
    auto record = MakeTrapRecord<Zaro::RatTrapElement>(10009, 1, {5, 4}, {0.0f, 0.5f, 0.2f});
    record->coveredGrids.insert({6, 4});
    Scena::Node* rat = PlaceAlone(std::move(record));
    runFrames(2, kDt);
    const Scena::Image image = Draw();
    const Scena::Color4B board{200, 150, 80, 255};
    // Low on each half of the 320-unit node, between the board's grooves.
    EXPECT_TRUE(near(On(image, *rat, 80, 25), board, 12));
    EXPECT_TRUE(near(On(image, *rat, 240, 25), board, 12));
}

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
