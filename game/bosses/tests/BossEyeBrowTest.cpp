// The boss eyebrow and its clamps: the drop and lift times, the shakes of anger, the frames
// the actions show, the clamp's jaws and its mirroring.
#include "game/bosses/boss/BossEyeBrow.h"

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scenes/Director.h"
#include "game/bosses/boss/BossBrowClamp.h"
#include "game/bosses/tests/BossTestFixture.h"

#include <gmock/gmock.h>

namespace {

using BossTesting::BossTest;

// Steps of 5 ms, fine enough to see a shake of a tenth of a second about 20 times.
constexpr float kFrame = 1.0f / 200.0f;

// Holds one eyebrow on the map. Its getters return actions that do nothing over time until a test
// runs them on the eyebrow, though some change its frame as soon as they are called.
class BossEyeBrowTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        m_brow = BossEyeBrow::create();
        ASSERT_NE(m_brow, nullptr);
        m_brow->setPosition(320.0f, 180.0f);
        m_map->addChild(m_brow);
    }

    // Runs an action frame by frame and returns the time it took, which can exceed its real length
    // by about a frame.
    float RunToEnd(Scena::FiniteTimeAction* action) {
        Scena::Action* running = m_brow->runAction(action);
        // The extra reference keeps the action alive after the engine drops it as finished, since
        // isDone is still asked then.
        running->retain();
        const float start = Now();
        // The limit of 10 s turns an action that never ends into a failed length check instead of
        // a hang.
        while (!running->isDone() && Now() - start < 10.0f) {
            Step(kFrame, kFrame);
        }
        running->release();
        return Now() - start;
    }

    std::string BrowFrame() const { return m_brow->GetBrow()->getSpriteFrame()->getName(); }

    BossEyeBrow* m_brow = nullptr;
};

// The move time is (t - 0.1) / 2 but at least 0.6: 2.0 gives 0.95, while 1.0 would give 0.45 and
// so gets 0.6. The action makes two such moves and a pause of 0.1 s, 2.0 s and 1.3 s in these
// cases.
TEST_F(BossEyeBrowTest, DropAndLiftMoveForHalfTheirTimeButNoLessThanSixTenths) {
    struct Row {
        const char* name;
        bool drop;
        float t;
        float m;
    };
    const Row rows[] = {
        {"drop 1.0", true, 1.0f, 0.6f},
        {"lift 1.0", false, 1.0f, 0.6f},
        {"lift 0.3", false, 0.3f, 0.6f},
        {"drop 2.0", true, 2.0f, 0.95f},
    };
    // The rows share one eyebrow, so each starts from the pose the last one left; the second lift
    // begins with the brow already up.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(BossEyeBrow::MoveTime(row.t), row.m);
        const float length = RunToEnd(row.drop ? m_brow->GetDropAction(row.t) : m_brow->GetLiftAction(row.t));
        EXPECT_NEAR(length, 2.0f * row.m + 0.1f, 2 * kFrame);
        EXPECT_EQ(m_brow->GetBrow()->isVisible(), row.drop);
        const Scena::Vec2 rest = m_brow->GetBrowRestPosition();
        // A lifted brow is parked 500 units over its rest place and hidden.
        EXPECT_EQ(m_brow->GetBrow()->getPosition(), row.drop ? rest : rest + Scena::Vec2(0.0f, 500.0f));
        EXPECT_FALSE(m_brow->GetLeftClamp()->isVisible()) << "the clamps leave";
        EXPECT_FALSE(m_brow->GetRightClamp()->isVisible());
        // A drop lets go of the brow, a lift grips it.
        EXPECT_EQ(m_brow->GetLeftClamp()->GetTopJaw()->getRotation(), row.drop ? 90.0f : 115.0f);
    }
}

// Counts how often the brow goes more than 9 units to the right of its rest place. Only the
// crossing counts, so a shake that stays out for several frames is one.
int CountBrowShakes(BossEyeBrow& brow, Scena::FiniteTimeAction* action, float seconds) {
    brow.runAction(action);
    const float restX = brow.GetBrowRestPosition().x;
    int shakes = 0;
    bool out = false;
    for (float t = 0.0f; t < seconds; t += kFrame) {
        Scena::Director::getInstance().mainLoop(kFrame);
        const bool nowOut = brow.GetBrow()->getPositionX() > restX + 9.0f;
        shakes += nowOut && !out ? 1 : 0;
        out = nowOut;
    }
    return shakes;
}

TEST_F(BossEyeBrowTest, AngerShakesOnceATenthOfASecondWithAGrowl) {
    m_brow->ShowDropped();
    // Throws away the sounds so far, so that the list read below holds only the growls.
    TakePlayed();
    // One shake for each tenth of a second and one more: 1.0 s gives 11 and 0.3 s gives 4. The
    // watched time is 0.3 s longer, to catch any extra shake.
    EXPECT_EQ(CountBrowShakes(*m_brow, m_brow->GetAngry(1.0f), 1.3f), 11);
    EXPECT_EQ(CountBrowShakes(*m_brow, m_brow->GetAngry(0.3f), 0.6f), 4);
    const auto played = TakePlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, "sound/boss/eye/angry.mp3");
    EXPECT_EQ(played[0].node, m_map) << "at the eyebrow's parent";
    EXPECT_EQ(BrowFrame(), "boss_brow_normal.png");
}

TEST_F(BossEyeBrowTest, DamageShowsItsFrameUntilTheActionEnds) {
    m_brow->ShowDropped();
    // Asking for the action already changes the frame, so one that is never run would leave the
    // brow looking damaged.
    Scena::FiniteTimeAction* fire = m_brow->GetFireDamage();
    EXPECT_EQ(BrowFrame(), "boss_brow_damaged.png") << "at once, before it runs";
    RunToEnd(fire);
    EXPECT_EQ(BrowFrame(), "boss_brow_normal.png");
    EXPECT_EQ(m_brow->GetBrow()->getPosition(), m_brow->GetBrowRestPosition());
    EXPECT_NEAR(m_brow->GetBrow()->getRotation(), 0.0f, 1e-4);
    Scena::FiniteTimeAction* angry = m_brow->GetAngry(0.5f);
    EXPECT_EQ(BrowFrame(), "boss_brow_angy.png");
    RunToEnd(angry);
    m_brow->runAction(m_brow->GetSpikeDamage(1.0f));
    Step(0.5f, kFrame);
    EXPECT_EQ(BrowFrame(), "boss_brow_damaged.png");
    // 1.1 s in all, just past the end of the 1.0 s action.
    Step(0.6f, kFrame);
    EXPECT_EQ(BrowFrame(), "boss_brow_normal.png");
}

TEST_F(BossEyeBrowTest, ClampJawsOpenAndCloseAboutTheirPivot) {
    BossBrowClamp* clamp = BossBrowClamp::create();
    ASSERT_NE(clamp, nullptr);
    m_map->addChild(clamp);
    EXPECT_EQ(clamp->GetBottomJaw()->getRotation(), 180.0f) << "made open";
    EXPECT_EQ(clamp->GetTopJaw()->getRotation(), 90.0f);
    EXPECT_EQ(clamp->GetTopJaw()->getPosition(), Scena::Vec2(60.0f - 13.0f, 15.0f));
    clamp->SetClosed();
    // The close animation must work from any pose: here it ends on the same angles it starts from,
    // 150 and 115.
    clamp->runAction(clamp->GetCloseAnim());
    Step(0.1f, kFrame);
    EXPECT_EQ(clamp->GetBottomJaw()->getRotation(), 150.0f) << "closing a closed clamp keeps it closed";
    EXPECT_EQ(clamp->GetTopJaw()->getRotation(), 115.0f);
    clamp->runAction(clamp->GetOpenAnim());
    Step(0.1f, kFrame);
    EXPECT_EQ(clamp->GetBottomJaw()->getRotation(), 180.0f);
    // Mirrored, it turns about its left edge.
    clamp->setPosition(100.0f, 100.0f);
    clamp->setScaleX(-1.0f);
    const Scena::Rect box = clamp->getBoundingBox();
    // The box runs from 40 to 100, with the position at its right edge, and its width stays
    // positive under the negative scale.
    EXPECT_EQ(box.origin.x, 100.0f - 60.0f);
    EXPECT_EQ(box.size.width, 60.0f);
}

} // namespace
