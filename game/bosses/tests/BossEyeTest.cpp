// The boss eye: its rise and its sounds on the clock, the pupil's following, the moods'
// shakes, the fire damage's explosions and the cannon form's floor.
#include "game/bosses/boss/BossEye.h"

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scenes/Director.h"
#include "game/bosses/tests/BossTestFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace {

using BossTesting::BossTest;
using BossTesting::TimesOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// The length and sound checks allow two of these steps, about 17 ms, for the frame in which an
// action starts or ends.
constexpr float kFrame = 1.0f / 120.0f;

// The eye is a child of a boss node at (200, 200), which is itself a child of the map. The eye's
// places are therefore in the boss's space, while its explosions are in the map's and lie 200
// units further each way.
class BossEyeTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        m_boss = Scena::Node::create();
        m_boss->setPosition(200.0f, 200.0f);
        m_map->addChild(m_boss);
        m_eye = BossEye::create(1);
        ASSERT_NE(m_eye, nullptr);
        // The point given is the lowered place; the shown one is a tile of 160 units higher, at
        // (80, 80).
        m_eye->SetPositionTileAligned(Scena::Vec2(80.0f, -80.0f), 160.0f);
        m_boss->addChild(m_eye);
    }

    // Runs the action on the eye until it is done (or `limit` seconds); returns its length.
    float RunToEnd(Scena::FiniteTimeAction* action, float limit = 10.0f) {
        Scena::Action* running = m_eye->runAction(action);
        // The engine drops a finished action, so this reference is what keeps isDone callable at
        // the end of the loop.
        running->retain();
        const float start = Now();
        while (!running->isDone() && Now() - start < limit) {
            Step(kFrame, kFrame);
        }
        running->release();
        return Now() - start;
    }

    std::string ShutterFrame() const {
        return m_eye->GetShutter()->getSpriteFrame()->getName();
    }

    Scena::Node* m_boss = nullptr;
    BossEye* m_eye = nullptr;
};

// A new eye is lowered and hides its moving parts; the two floor tiles cover its place, the top
// one 160 units above the eye's origin.
TEST_F(BossEyeTest, StartsLoweredWithOnlyItsFloorTilesShowing) {
    EXPECT_EQ(m_eye->getPosition(), Scena::Vec2(80.0f, -80.0f));
    EXPECT_EQ(m_eye->GetShownPosition(), Scena::Vec2(80.0f, 80.0f));
    EXPECT_FALSE(m_eye->GetBulb()->isVisible());
    EXPECT_FALSE(m_eye->GetClipper()->isVisible());
    EXPECT_TRUE(m_eye->GetBottomFloor()->isVisible());
    EXPECT_TRUE(m_eye->GetTopFloor()->isVisible());
    EXPECT_EQ(m_eye->GetTopFloor()->getPosition(), Scena::Vec2(0.0f, 160.0f));
    EXPECT_FALSE(m_eye->IsFollowing());
}

// The 0.6 s given covers a wait of 0.15 s and a rise of 0.45 s. The shutter's opening, pause and
// closing come on top, about 1.52 s in all, so the argument is not the length of the action.
TEST_F(BossEyeTest, SpawnRisesThenDilatesWithItsSoundsOnTime) {
    TakePlayed();
    const float length = RunToEnd(m_eye->PlaySpawn(0.6f));
    EXPECT_NEAR(length, 0.15f + 0.45f + 4.0f / 24.0f + 0.5f + 3.0f / 12.0f, 2 * kFrame);
    const auto played = TakePlayed();
    // Times count from the start of the spawn: the raise sounds after the wait at 0.15 s, the
    // opening at 0.6 s as the rise ends, and the closing at about 1.27 s.
    EXPECT_THAT(TimesOf(played, "sound/boss/eye/raise.mp3"), Pointwise(FloatNear(2 * kFrame), {0.15f}));
    EXPECT_THAT(TimesOf(played, "sound/boss/eye/shutter_open.mp3"), Pointwise(FloatNear(2 * kFrame), {0.6f}));
    EXPECT_THAT(TimesOf(played, "sound/boss/eye/shutter_close.mp3"),
                Pointwise(FloatNear(2 * kFrame), {0.6f + 4.0f / 24.0f + 0.5f}));
    ASSERT_EQ(played.size(), 3u);
    // The sound is placed at the eye's parent, not at the eye.
    EXPECT_EQ(played[0].node, m_boss);
    EXPECT_EQ(m_eye->getPosition(), m_eye->GetShownPosition());
    EXPECT_TRUE(m_eye->GetBulb()->isVisible());
    EXPECT_FALSE(m_eye->GetTopFloor()->isVisible());
    EXPECT_EQ(ShutterFrame(), "Eye_Cannon_Shutter_1.png");
}

// The rows sit on both sides of the half second, and the silent ones must still reach their end
// position. The second hide starts from an eye that is already lowered and sounds all the same.
TEST_F(BossEyeTest, ShowAndHideSoundOnlyFromHalfASecond) {
    struct Row {
        const char* name;
        bool show;
        float t;
        std::vector<std::string> sounds;
    };
    const Row rows[] = {
        {"show 0.4 is silent", true, 0.4f, {}},
        {"show 0.5 raises", true, 0.5f, {"sound/boss/eye/raise.mp3"}},
        {"hide 0.45 is silent", false, 0.45f, {}},
        {"hide 0.6 lowers", false, 0.6f, {"sound/boss/eye/lower.mp3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TakePlayed();
        RunToEnd(row.show ? m_eye->PlayShow(row.t) : m_eye->PlayHide(row.t));
        EXPECT_EQ(TakePlayedPaths(), row.sounds);
        EXPECT_EQ(m_eye->getPosition(),
                  row.show ? m_eye->GetShownPosition() : m_eye->GetHiddenPosition());
    }
}

TEST_F(BossEyeTest, PupilFollowsAPointFortyUnitsAwayOrMore) {
    m_eye->ShowSpawned();
    // Taken after ShowSpawned, because follow points are in world space and have to be measured
    // from where the eye stands once it is up.
    const Scena::Vec2 rest = m_eye->convertToWorldSpace(Scena::Vec2(0.0f, 0.0f));
    struct Row {
        const char* name;
        Scena::Vec2 offset;
        Scena::Vec2 placed;
        float rotation;
    };
    // Nearer than 40 units the pupil is centred; from there on it sits exactly 40 units from the
    // centre towards the point. Down and left that is 40 / 1.41421 = 28.28427 on each axis, at an
    // angle of -135 degrees.
    const Row rows[] = {
        {"39 units away centres the pupil", Scena::Vec2(39.0f, 0.0f), Scena::Vec2(0.0f, 0.0f), 0.0f},
        {"41 units to the right", Scena::Vec2(41.0f, 0.0f), Scena::Vec2(40.0f, 0.0f), 0.0f},
        {"far above", Scena::Vec2(0.0f, 300.0f), Scena::Vec2(0.0f, 40.0f), 90.0f},
        {"down and left", Scena::Vec2(-300.0f, -300.0f), Scena::Vec2(-28.28427f, -28.28427f), -135.0f},
    };
    m_eye->StartFollow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_eye->SetFollowPos(rest + row.offset);
        Step(kFrame, kFrame);
        // The shutter, glow and stencil have to move as one, or the pupil would come apart.
        for (Scena::Node* part : {static_cast<Scena::Node*>(m_eye->GetShutter()),
                                  static_cast<Scena::Node*>(m_eye->GetGlow()),
                                  static_cast<Scena::Node*>(m_eye->GetStencil())}) {
            EXPECT_NEAR(part->getPositionX(), row.placed.x, 1e-3);
            EXPECT_NEAR(part->getPositionY(), row.placed.y, 1e-3);
        }
        EXPECT_NEAR(m_eye->GetShutter()->getRotation(), row.rotation, 1e-3);
        // Only the shutter turns towards the point.
        EXPECT_EQ(m_eye->GetGlow()->getRotation(), 0.0f);
    }
    m_eye->StopFollow();
    // This point would centre the pupil if it were still followed, so an unchanged place proves
    // the stop.
    m_eye->SetFollowPos(rest);
    Step(kFrame, kFrame);
    EXPECT_NEAR(m_eye->GetShutter()->getPositionX(), -28.28427f, 1e-3) << "kept when stopped";
}

// The number of times the pupil reached the right of its shake.
int CountShakes(BossEye& eye, Scena::FiniteTimeAction* action,
                float seconds) {
    eye.runAction(action);
    int shakes = 0;
    bool out = false;
    // Steps of 2.5 ms, so that no swing of a shake falls between two samples.
    for (float t = 0.0f; t < seconds; t += 1.0f / 400.0f) {
        Scena::Director::getInstance().mainLoop(1.0f / 400.0f);
        const bool nowOut = eye.GetShutter()->getPositionX() > 9.0f;
        // Counts only the frame in which the pupil passes 9 units, not each frame it stays out
        // there.
        shakes += nowOut && !out ? 1 : 0;
        out = nowOut;
    }
    return shakes;
}

TEST_F(BossEyeTest, TrapSpawningShakesTheWholePupilOnceATenthOfASecond) {
    m_eye->ShowSpawned();
    // As with the eyebrow's anger, one shake per tenth of a second and one more: 0.5 s gives 6 and
    // 1.0 s gives 11. The watched time runs 0.7 s longer, past the end of the action.
    EXPECT_EQ(CountShakes(*m_eye, m_eye->PlaySpawningTraps(0.5f), 1.2f), 6);
    EXPECT_EQ(CountShakes(*m_eye, m_eye->PlaySpawningTraps(1.0f), 1.7f), 11);
    EXPECT_EQ(m_eye->GetGlow()->getPosition(), m_eye->GetStencil()->getPosition());
    EXPECT_EQ(m_eye->GetShutter()->getPosition(), Scena::Vec2(0.0f, 0.0f));
    EXPECT_EQ(ShutterFrame(), "Eye_Cannon_Shutter_1.png");
}

TEST_F(BossEyeTest, MoodsAndDamageEndOnTheRestingPose) {
    m_eye->ShowSpawned();
    // Put down on purpose: the happy hops have to end on the shown place even when they start from
    // the hidden one.
    m_eye->setPosition(m_eye->GetHiddenPosition());
    TakePlayed();
    RunToEnd(m_eye->PlayHappy());
    EXPECT_EQ(m_eye->getPosition(), m_eye->GetShownPosition()) << "the hops end on the shown place";
    RunToEnd(m_eye->PlaySpawningBombs());
    EXPECT_EQ(m_eye->GetShutter()->getPosition(), Scena::Vec2(0.0f, 0.0f));
    EXPECT_EQ(m_eye->GetStencil()->getScale(), 1.0f);
    RunToEnd(m_eye->PlaySpikeDamage());
    EXPECT_EQ(m_eye->GetShutter()->getScale(), 1.0f);
    EXPECT_NEAR(m_eye->GetShutter()->getRotation(), 0.0f, 1e-3);
    // The sounds of all three actions in one list, so their order is checked across the actions
    // too.
    EXPECT_THAT(TakePlayedPaths(),
                ElementsAre("sound/boss/eye/happy.mp3", "sound/boss/eye/shutter_rise.mp3",
                            "sound/boss/eye/shutter_close.mp3", "sound/boss/eye/shutter_close.mp3",
                            "sound/boss/eye/crack.mp3", "sound/boss/eye/shutter_shrink.mp3",
                            "sound/boss/eye/crack.mp3", "sound/boss/eye/shutter_shrink.mp3"));
    // The inner catch checks the message and throws the exception on, so that the outer check
    // still sees its type.
    EXPECT_THROW(
        {
            try {
                m_eye->PlayExplodeDamage();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "not implemented");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(BossEyeTest, FireDamagePutsTwoExplosionsBesideTheEyeInTheLayerOverTheBoss) {
    m_eye->ShowSpawned();
    const std::size_t before = m_map->getChildrenCount();
    // The explosions are added to the map when the action is made, not when it runs, and stay
    // invisible until then.
    Scena::FiniteTimeAction* damage = m_eye->PlayFireDamage();
    ASSERT_EQ(m_map->getChildrenCount(), before + 2);
    const auto& children = m_map->getChildren();
    // New children go to the end of the list, the left explosion first.
    Scena::Node* left = children[before];
    Scena::Node* right = children[before + 1];
    for (Scena::Node* blast : {left, right}) {
        EXPECT_FALSE(blast->isVisible());
        EXPECT_EQ(blast->getScale(), 0.4f);
    }
    // Beside the bottom floor tile (160 wide), 50 units up, in the boss's space shifted by (200, 200).
    const Scena::Vec2 eyeAt = m_eye->getPosition() + Scena::Vec2(200.0f, 200.0f);
    // Half a tile, 80, and 120 more to each side: with the eye at (280, 280) in the map, the
    // explosions are at (80, 330) and (480, 330).
    EXPECT_EQ(left->getPosition(), eyeAt + Scena::Vec2(-(80.0f + 120.0f), 50.0f));
    EXPECT_EQ(right->getPosition(), eyeAt + Scena::Vec2(80.0f + 120.0f, 50.0f));
    EXPECT_TRUE(static_cast<Scena::Sprite*>(right)->isFlippedX());
    TakePlayed();
    RunToEnd(damage);
    // The action must take away what making it added, or each hit would leave two more nodes on
    // the map.
    EXPECT_EQ(m_map->getChildrenCount(), before) << "both explosions removed themselves";
    EXPECT_EQ(TakePlayedPaths(), std::vector<std::string>{"sound/boss/eye/fire.mp3"});
    EXPECT_EQ(m_eye->getPosition(), m_eye->GetShownPosition()) << "the jolt comes back";
}

TEST_F(BossEyeTest, CannonFormKeepsTheTopFloorShowingWithoutTheBottomOne) {
    m_eye->HideBottomFloor();
    const float up = RunToEnd(m_eye->PlayCannonPopUp(1.0f));
    // Of the 1.0 s given, 0.7 s goes to the rise; the six frames at 18 a second and the last 0.1 s
    // follow, about 1.13 s in all.
    EXPECT_NEAR(up, 0.7f + 6.0f / 18.0f + 0.1f, 2 * kFrame);
    EXPECT_TRUE(m_eye->GetTopFloor()->isVisible());
    // The top floor tile stays visible in this form, at 110 units instead of its usual 160.
    EXPECT_EQ(m_eye->GetTopFloor()->getPosition(), Scena::Vec2(0.0f, 80.0f + 30.0f));
    EXPECT_NEAR(m_eye->GetStencil()->getScale(), 1.6f, 1e-4);
    EXPECT_EQ(m_eye->GetGlow()->getOpacity(), 0);
    EXPECT_EQ(ShutterFrame(), "blank.png");
    // With 0.2 s the rise adds nothing to the length: only the change of form is left, about 0.43
    // s.
    EXPECT_NEAR(RunToEnd(m_eye->PlayCannonPopUp(0.2f)), 6.0f / 18.0f + 0.1f, 2 * kFrame)
        << "a short pop-up rises and transforms at once";
    // The way down has to restore what the pop-up changed, here the tile's height, the shutter's
    // frame and the glow.
    RunToEnd(m_eye->PlayCannonPopDown(1.0f));
    EXPECT_EQ(m_eye->getPosition(), m_eye->GetHiddenPosition());
    EXPECT_EQ(m_eye->GetTopFloor()->getPosition(), Scena::Vec2(0.0f, 160.0f));
    EXPECT_EQ(ShutterFrame(), "Eye_Cannon_Shutter_1.png");
    EXPECT_EQ(m_eye->GetGlow()->getOpacity(), 255);
}

TEST_F(BossEyeTest, ASoundWithoutPositionalAudioFailsWhenItIsDue) {
    UnpublishPositionalAudio();
    // Stepped by hand: an exception thrown through the director's frame would leave it
    // half-way through its action list.
    Scena::FiniteTimeAction* spawn = m_eye->PlaySpawn(0.6f);
    // No runAction owns this action, so the test holds the reference itself and has to start, stop
    // and release it.
    spawn->retain();
    spawn->startWithTarget(m_eye);
    // Ends before the 0.15 s at which the raise sound is due, so nothing may be thrown yet.
    spawn->step(0.1f);
    try {
        // This step passes 0.15 s and asks for the sound, which throws because no positional audio
        // is published.
        spawn->step(0.1f);
        ADD_FAILURE() << "the raise sound played";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "positionAudioEngine not instantiated!");
    }
    // The exception left the action unfinished, so it is stopped by hand before its reference is
    // given back.
    spawn->stop();
    spawn->release();
}

} // namespace
