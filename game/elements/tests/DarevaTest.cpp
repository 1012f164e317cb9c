// Dareva's animations by the element's state number, and what leaves them running.
#include "game/elements/dareva/Dareva.h"

#include "engine/assets/SpriteFrame.h"
#include "game/elements/tests/ElementTestFixture.h"

namespace {

class DarevaTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_dareva = Dareva::create();
        ASSERT_NE(m_dareva, nullptr);
        m_map->addChild(m_dareva);
        m_visual = std::make_unique<DarevaVisualMediator>(nullptr, m_dareva);
    }
    // The mediator is built on the sprite, so it goes before the fixture takes the scene down.
    void TearDown() override {
        m_visual.reset();
        ElementTest::TearDown();
    }
    std::string Frame() const { return m_dareva->getSpriteFrame()->getName(); }

    Dareva* m_dareva = nullptr;
    std::unique_ptr<DarevaVisualMediator> m_visual;
};

TEST_F(DarevaTest, StartsOnTheMicrophonesLastFrameAndEachStateRunsItsAnimation) {
    EXPECT_EQ(Frame(), "Dareva_Transformation9.png");
    // The last row is 0x102, whose low byte is 2, so it must show the idle animation just as the
    // first row does.
    const struct {
        unsigned int state;
        const char* firstFrame;
    } rows[] = {{2, "Dareva_Idle1.png"},
                {6, "Dareva_Transformation1.png"},
                {7, "Dareva_Transformation_B1.png"},
                {8, "Dareva_Dance1.png"},
                {9, "Dareva_Talking1.png"},
                // Only the low byte counts.
                {0x102, "Dareva_Idle1.png"}};
    // The rows run one after another on one sprite, so a single running action also shows that
    // each state replaced the animation before it.
    for (const auto& row : rows) {
        m_visual->PlayStateAnimation(0, row.state);
        runFrames(1, 0.01f);
        EXPECT_EQ(Frame(), row.firstFrame) << row.state;
        EXPECT_EQ(m_dareva->getNumberOfRunningActions(), 1u) << row.state;
    }
}

TEST_F(DarevaTest, ATransformationHoldsItsLastFrame) {
    m_visual->SetState(7);
    // One second is enough for the seven frames to finish. With no action left, the last picture
    // stays because nothing changes it.
    runFrames(10, 0.1f);
    EXPECT_EQ(Frame(), "Dareva_Transformation_B7.png");
    EXPECT_EQ(m_dareva->getNumberOfRunningActions(), 0u);
}

TEST_F(DarevaTest, TheDanceTurnsAroundAfterEveryCycle) {
    m_visual->PlayStateAnimation(6, 8);
    EXPECT_FALSE(m_dareva->isFlippedX());
    // The two runs end at 0.63 s and 1.255 s, each just past a turn of a cycle of about 0.625 s,
    // so the flip goes on and then off again.
    runFrames(1, 0.63f);
    EXPECT_TRUE(m_dareva->isFlippedX());
    runFrames(1, 0.625f);
    EXPECT_FALSE(m_dareva->isFlippedX());
}

TEST_F(DarevaTest, OtherStatesLeaveTheCurrentAnimationRunning) {
    m_visual->PlayStateAnimation(0, 9);
    // Moves some way into the talking animation, so that a restart would show as a different
    // picture.
    runFrames(1, 0.2f);
    const std::string frame = Frame();
    for (unsigned int state : {0u, 1u, 3u, 4u, 5u, 10u}) {
        m_visual->PlayStateAnimation(9, state);
        EXPECT_EQ(m_dareva->getNumberOfRunningActions(), 1u) << state;
    }
    // No time has passed since the frame was noted, so a difference could only come from the state
    // calls themselves.
    EXPECT_EQ(Frame(), frame);
}

} // namespace
