// The lever's flip through its frames, its quieter sounds and its pop-in base.
#include "game/elements/levers/LeverVisualMediator.h"

#include "engine/assets/SpriteFrame.h"
#include "game/elements/tests/ElementTestFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Flips a lever sprite through its mediator and reads the shown frame, the played clips with their
// volumes and the running actions. The lever stands at the screen's centre, where position takes
// nothing off the volume, so the 0.50 in the tests is the mediator's own. State 1 after 0 flips it
// on and 0 after 1 flips it off.
class LeverVisualMediatorTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_lever = CentredSprite("lever_0001.png");
        m_visual = std::make_unique<LeverVisualMediator>(m_lever);
    }
    std::string Frame() const { return m_lever->getSpriteFrame()->getName(); }

    void TearDown() override {
        m_visual.reset();
        ElementTest::TearDown();
    }

    Scena::Sprite* m_lever = nullptr;
    std::unique_ptr<LeverVisualMediator> m_visual;
};

TEST_F(LeverVisualMediatorTest, OnFlipsToTheSixthFrameInASixthOfASecondAndOffBack) {
    m_visual->PlayStateAnimation(1, 0);
    EXPECT_THAT(playedClipsWithVolumes(), ElementsAre("sound/lever/on1.mp3 volume=0.50"));
    runFrames(1, 1.0f / 12.0f);
    EXPECT_NE(Frame(), "lever_0006.png");
    // The extra millisecond carries the total past a sixth of a second despite rounding.
    runFrames(1, 1.0f / 12.0f + 0.001f);
    EXPECT_EQ(Frame(), "lever_0006.png");
    // Half a second more shows that the flip neither loops nor returns to the first frame.
    runFrames(5, 0.1f);
    EXPECT_EQ(Frame(), "lever_0006.png");

    m_visual->PlayStateAnimation(0, 1);
    EXPECT_THAT(playedClipsWithVolumes(), ElementsAre("sound/lever/off1.mp3 volume=0.50"));
    runFrames(2, 0.1f);
    EXPECT_EQ(Frame(), "lever_0001.png");
}

TEST_F(LeverVisualMediatorTest, ASwitchBeforeTheLastEndedTakesOver) {
    m_visual->PlayStateAnimation(1, 0);
    runFrames(1, 0.05f);
    m_visual->PlayStateAnimation(0, 1);
    runFrames(3, 0.1f);
    EXPECT_EQ(Frame(), "lever_0001.png");
    EXPECT_EQ(m_lever->getNumberOfRunningActions(), 0u);
}

TEST_F(LeverVisualMediatorTest, OtherStatesAndMissingAudioStartNothing) {
    m_visual->PlayStateAnimation(0, 2);
    EXPECT_TRUE(playedClips().empty());
    EXPECT_EQ(m_lever->getNumberOfRunningActions(), 0u);
    PositionAudioEngine::m_default = nullptr;
    EXPECT_THROW(m_visual->PlayStateAnimation(1, 0), std::runtime_error);
    // The throw comes before any flip is started, so the lever is left still.
    EXPECT_EQ(m_lever->getNumberOfRunningActions(), 0u);
    PositionAudioEngineImpl::GetDefault();
}

TEST_F(LeverVisualMediatorTest, ShowPopsInWithTheBubble) {
    m_visual->SetVisualState(1);
    EXPECT_FALSE(m_lever->isVisible());
    m_visual->PlayVisualStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre("sound/cutscene/bubble.mp3"));
    runFrames(1, 0.3f);
    EXPECT_TRUE(m_lever->isVisible());
    // The fixture sets no scale on the lever, so the 0.4 comes from the mediator.
    EXPECT_FLOAT_EQ(m_lever->getScale(), 0.4f);
}

} // namespace
