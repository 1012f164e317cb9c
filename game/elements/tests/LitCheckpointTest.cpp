// The lit checkpoint: its colour schemes and their clamp, the light that moves once into the
// map layer above the players and pulses, and the mediator's sounds and show and hide.
#include "game/elements/checkpoints/LitCheckpoint.h"

#include "core/level/grid/GridMap.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/elements/checkpoints/CheckpointVisualMediator.h"
#include "game/elements/tests/ElementTestFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Drives a lit checkpoint both directly and through its mediator, and reads back part colours, the
// light's parent, depth, opacity and actions, and the clips played. The checkpoint sits in an
// outer sprite scaled to 0.4, which is also the light's parent until the first switch-on takes it
// to the map node. From then on the light is no longer below the checkpoint, so scale, hiding and
// depth have to reach it separately. The audio state is shared with the base fixture, so the order
// in which clips are read matters.
class LitCheckpointTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_outer = CentredSprite("checkpoint_base.png");
        m_outer->setScale(0.4f);
        m_lit = LitCheckpoint::create(m_zOrders);
        ASSERT_NE(m_lit, nullptr);
        m_lit->SetLightParent(m_outer);
        m_outer->addChild(m_lit);
        m_visual = std::make_unique<CheckpointVisualMediator>(m_lit, CreateShowHideAnim());
        m_visual->SetNode(m_outer);
    }
    void TearDown() override {
        // The mediator was given raw node pointers, so it goes before the base fixture takes down
        // what it set up.
        m_visual.reset();
        ElementTest::TearDown();
    }

    Zaro::GridMap m_grid{Zaro::MapProperties(1024, 576, 64)};
    // Built from m_grid, so it must stay declared after it.
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Scena::Sprite* m_outer = nullptr;
    LitCheckpoint* m_lit = nullptr;
    std::unique_ptr<CheckpointVisualMediator> m_visual;
};

TEST_F(LitCheckpointTest, SchemesDifferInTheFloorOnlyAndOutOfRangeIndexesAreClamped) {
    const struct {
        int index;
        // The index after clamping to 0 to 3: -1 becomes 0, while 4 and 99 both become 3.
        int used;
        Scena::Color4B floor;
    } rows[] = {{0, 0, {245, 240, 223, 255}},
                {3, 3, {224, 101, 106, 255}},
                {-1, 0, {245, 240, 223, 255}},
                {4, 3, {224, 101, 106, 255}},
                {99, 3, {224, 101, 106, 255}}};
    for (const auto& row : rows) {
        m_lit->SetColorScheme(row.index);
        EXPECT_EQ(m_lit->GetColorScheme(), row.used) << row.index;
        EXPECT_EQ(LitCheckpoint::Schemes()[static_cast<std::size_t>(row.used)].floor, row.floor);
    }
    const auto& schemes = LitCheckpoint::Schemes();
    for (const auto& scheme : schemes) {
        EXPECT_EQ(scheme.outlineOff, schemes[0].outlineOff);
        EXPECT_EQ(scheme.triangleOn, (Scena::Color3B{252, 192, 96}));
    }
}

TEST_F(LitCheckpointTest, OnTintsThePartsAndOffTakesThemBack) {
    m_lit->TurnOn();
    EXPECT_EQ(m_lit->GetOutline()->getColor(), (Scena::Color3B{255, 255, 255}));
    EXPECT_EQ(m_lit->GetTriangle()->getColor(), (Scena::Color3B{252, 192, 96}));
    EXPECT_TRUE(m_lit->GetLight()->isVisible());
    m_lit->TurnOff();
    EXPECT_EQ(m_lit->GetOutline()->getColor(), (Scena::Color3B{219, 143, 33}));
    EXPECT_EQ(m_lit->GetStem()->getColor(), (Scena::Color3B{250, 173, 31}));
    EXPECT_FALSE(m_lit->GetLight()->isVisible());
    // A hidden light must not keep an action running, or the next switch-on would add a second
    // one.
    EXPECT_EQ(m_lit->GetLight()->getNumberOfRunningActions(), 0u);
}

TEST_F(LitCheckpointTest, TheLightMovesOnceIntoTheMapLayerAboveThePlayersAndPulses) {
    // The new state comes first and the old one second, so 1, 0 switches on and 0, 1 switches off.
    m_visual->PlayStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre("sound/checkpoint/checkpoint1.mp3"));
    Scena::Sprite* light = m_lit->GetLight();
    ASSERT_EQ(light->getParent(), m_map);
    EXPECT_TRUE(m_lit->HasLightMoved());
    const int z = light->getLocalZOrder();
    // Depth is that of a player standing 60 units below the light.
    EXPECT_EQ(z, m_zOrders.GetPlayerZ({0.0f, light->getPositionY() - 60.0f}));
    EXPECT_FLOAT_EQ(light->getScale(), 0.4f);
    runFrames(1, 1.0f);
    EXPECT_EQ(light->getColor(), (Scena::Color3B{255, 217, 161}));

    m_visual->PlayStateAnimation(0, 1);
    EXPECT_THAT(playedClips(), ElementsAre("sound/checkpoint/off1.mp3"));
    EXPECT_FALSE(light->isVisible());
    m_visual->PlayStateAnimation(1, 0);
    EXPECT_EQ(light->getParent(), m_map);
    EXPECT_EQ(light->getLocalZOrder(), z);
    EXPECT_TRUE(light->isVisible());
    // Exactly one action after the second switch-on shows that repeated switching does not stack
    // them.
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);
}

TEST_F(LitCheckpointTest, OnBeforeTheCheckpointIsInTheTreeColoursThePostButShowsNoLight) {
    LitCheckpoint* loose = LitCheckpoint::create(m_zOrders);
    Scena::Sprite* parent = Scena::Sprite::create();
    loose->SetLightParent(parent);
    loose->TurnOn();
    EXPECT_EQ(loose->GetOutline()->getColor(), (Scena::Color3B{255, 255, 255}));
    EXPECT_FALSE(loose->HasLightMoved());
    EXPECT_EQ(loose->GetLight()->getParent(), nullptr);
}

TEST_F(LitCheckpointTest, HidingMakesTheLightTransparentToo) {
    m_visual->PlayStateAnimation(1, 0);
    // Drops the switch-on clip so that the later check sees the hide clip alone.
    takeSounds();
    m_visual->SetVisualState(1);
    // The light hangs on the map node by now, so the checkpoint's own visibility does not cover
    // it.
    EXPECT_EQ(m_lit->GetLight()->getOpacity(), 0);
    EXPECT_FALSE(m_lit->isVisible());
    m_visual->SetVisualState(0);
    EXPECT_EQ(m_lit->GetLight()->getOpacity(), 255);
    // Here the old state comes first: 0, 1 goes from shown to hidden, the reverse of
    // PlayStateAnimation's order.
    m_visual->PlayVisualStateAnimation(0, 1);
    EXPECT_THAT(playedClips(), ElementsAre("sound/element/hide1.mp3"));
    EXPECT_EQ(m_lit->GetLight()->getOpacity(), 0);
}

TEST_F(LitCheckpointTest, WithoutPositionalAudioTheColoursStayAsTheyWere) {
    PositionAudioEngine::m_default = nullptr;
    EXPECT_THROW(m_visual->PlayStateAnimation(1, 0), std::runtime_error);
    // The sound is needed before any colour changes, so a throw leaves the checkpoint off.
    EXPECT_FALSE(m_lit->IsOn());
    PositionAudioEngineImpl::GetDefault();
}

} // namespace
