// The bases under every element and trap visual: the prepared-action records and their
// reference counts, the do-nothing defaults, and the two standard element visuals with their
// sounds and their refusal without a positional audio engine.
#include "app/PositionAudioEngineImpl.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/base/MapElement2DVisualMediator.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/elements/base/SimpleFreeVisualMediator.h"
#include "testsupport/app/AppTestFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using AppTesting::AppTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An element sprite on the running scene's map node, with the positional audio engine
// published and following that map node.
class VisualMediatorBases : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Scena::Scene* scene = runScene();
        m_map = Scena::Node::create();
        scene->addChild(m_map);
        m_sprite = Scena::Sprite::create();
        m_sprite->setPosition(512.0f, 288.0f);
        m_map->addChild(m_sprite);
        PositionAudioEngineImpl::GetDefault().SetMapNode(m_map);
        // Empties the log of anything the setup started, so a test body sees only its own sounds.
        takeSounds();
    }
    void TearDown() override {
        // The engine object outlives the test, so it lets go of the map node before the base class
        // tears the scene down.
        PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
        AppTest::TearDown();
    }

    // The clip names of the sounds played since the last call.
    std::vector<std::string> playedClips() {
        std::vector<std::string> clips;
        for (const std::string& line : takeSounds()) {
            if (line.find("play") != std::string::npos) {
                // The whole log line is kept, not just the file name, which is why the tests match
                // it with HasSubstr.
                clips.push_back(line);
            }
        }
        return clips;
    }

    Scena::Node* m_map = nullptr;
    Scena::Sprite* m_sprite = nullptr;
};

// Records the calls that reach the overridable animation.
class RecordingMediator final : public KivoVisualNodeMediator {
public:
    void PlayStateAnimation(unsigned int from, unsigned int to) override {
        calls.emplace_back(from, to);
    }
    std::vector<std::pair<unsigned int, unsigned int>> calls;
};

// Follows one reference count through a copied set: 1 from create, 2 after the test's own retain,
// 3 after copy.retain() and 2 again after copy.release(). Six of the nine actions stay unset, so
// both calls also have to pass over missing ones.
TEST_F(VisualMediatorBases, RetainingAndReleasingACopyLeavesEveryCountAsItWas) {
    TrapAnimations set;
    set.showAnim = Scena::FadeIn::create(0.1f);
    set.stateAnim1 = Scena::FadeOut::create(0.1f);
    set.stateAnim5 = Scena::DelayTime::create(0.1f);
    std::vector<Scena::FiniteTimeAction*> present{set.showAnim, set.stateAnim1, set.stateAnim5};
    for (Scena::FiniteTimeAction* action : present) {
        action->retain();
    }
    // Copying shares the action pointers and adds no reference by itself; if it did, the count
    // below would read 4.
    const TrapAnimations copy = set;
    copy.retain();
    for (Scena::FiniteTimeAction* action : present) {
        EXPECT_EQ(action->referenceCount(), 3u) << "a trap set covers all nine actions";
    }
    copy.release();
    for (Scena::FiniteTimeAction* action : present) {
        EXPECT_EQ(action->referenceCount(), 2u);
        action->release();
    }

    // A set with no action at all must survive both calls.
    const MapElementAnimations empty;
    empty.retain();
    empty.release();
}

TEST_F(VisualMediatorBases, TheBaseDoesNothingAndTheImmediateStateIsTheAnimationToItself) {
    RecordingMediator mediator;
    mediator.SetVisualState(1);
    mediator.PlayVisualStateAnimation(0, 1);
    mediator.SetState(3);
    // A single entry proves two things: SetState(3) arrives as an animation from 3 to 3, and the
    // two visual-state calls before it never reach PlayStateAnimation.
    EXPECT_THAT(mediator.calls, ElementsAre(std::make_pair(3u, 3u)));
    EXPECT_EQ(mediator.GetNode(), nullptr);

    KivoVisualNodeMediator plain;
    // This mediator gets a real sprite, so that doing nothing can be seen in its opacity, its
    // running actions and the sound log.
    plain.SetNode(m_sprite);
    plain.SetVisualState(1);
    plain.SetState(0);
    plain.PlayVisualStateAnimation(0, 1);
    EXPECT_EQ(m_sprite->getOpacity(), 255);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    EXPECT_THAT(playedClips(), IsEmpty());
}

TEST_F(VisualMediatorBases, AnElementShowsAndHidesAtOnceByTheLowByte) {
    MapElement2DVisualMediator mediator(m_sprite, CreateShowHideAnim());
    const struct {
        unsigned int state;
        uint8_t opacity;
    } rows[] = {{1, 0}, {0, 255}, {0x101, 0}, {7, 0}, {0x100, 255}, {2, 255}};
    // One sprite goes through all rows in order. 0x101 has the low byte 1 and hides like 1, while
    // 0x100 has the low byte 0 and shows like 0. Hiding is not tied to 1 alone, since 7 hides too,
    // whereas 2 shows.
    for (const auto& row : rows) {
        mediator.SetVisualState(row.state);
        EXPECT_EQ(m_sprite->getOpacity(), row.opacity) << "visual state " << row.state;
    }
    // This visual animates through PlayVisualStateAnimation only; the plain state animation is
    // refused with an exception.
    EXPECT_THROW(mediator.PlayStateAnimation(0, 1), std::runtime_error);
}

TEST_F(VisualMediatorBases, AnElementHidesWithItsSoundAndACopyOfThePreparedAction) {
    // The test keeps its own copy of the set, so it can inspect the prepared action after the
    // mediator has used it.
    const MapElementAnimations animations = CreateShowHideAnim();
    MapElement2DVisualMediator mediator(m_sprite, animations);
    runFrames(1, 0.0f);

    mediator.PlayVisualStateAnimation(0, 1);
    EXPECT_THAT(playedClips(), ElementsAre(HasSubstr("sound/element/hide1.mp3")));
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 1u);
    runFor(0.4f, 1.0f / 60.0f);
    EXPECT_FALSE(m_sprite->isVisible());
    // Hiding ends at a fifth of the 0.4 scale that showing restores, not at zero.
    EXPECT_NEAR(m_sprite->getScale(), 0.08f, 1e-4f);

    // Starts from the hidden, shrunken sprite the first half left behind, so the two halves cannot
    // change places.
    mediator.PlayVisualStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre(HasSubstr("sound/element/show1.mp3")));
    runFor(0.4f, 1.0f / 60.0f);
    EXPECT_TRUE(m_sprite->isVisible());
    EXPECT_NEAR(m_sprite->getScale(), 0.4f, 1e-4f);
    EXPECT_EQ(m_sprite->getOpacity(), 255);
    // The prepared actions stayed with the mediator: the copies ran, and both are reusable.
    EXPECT_EQ(animations.showAnim->referenceCount(), 1u);
    // A null target means the prepared action is not attached to the sprite, so it can be copied
    // again for the next show.
    EXPECT_EQ(animations.showAnim->getTarget(), nullptr);
}

TEST_F(VisualMediatorBases, MissingActionsAreSkippedAndOtherVisualStatesPlayNothing) {
    MapElement2DVisualMediator mediator(m_sprite, MapElementAnimations{});
    mediator.PlayVisualStateAnimation(0, 1);
    // The sound does not depend on the action: the hide clip plays although there is no hide
    // action to run. The change from 1 to 5 below gives neither.
    EXPECT_THAT(playedClips(), ElementsAre(HasSubstr("hide1.mp3")));
    mediator.PlayVisualStateAnimation(1, 5);
    EXPECT_THAT(playedClips(), IsEmpty());
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(VisualMediatorBases, WithoutAPositionalAudioEngineNothingOfTheAnimationStarts) {
    MapElement2DVisualMediator element(m_sprite, CreateShowHideAnim());
    SimpleFreeVisualMediator free(m_sprite);
    // Cleared only after both mediators exist, so the exceptions below come from playing and not
    // from construction.
    PositionAudioEngine::m_default = nullptr;
    try {
        element.PlayVisualStateAnimation(1, 0);
        FAIL() << "no engine";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "positionAudioEngine not instantiated!");
    }
    EXPECT_THROW(free.PlayVisualStateAnimation(1, 0), std::runtime_error);
    // The engine is looked up before any action is started, so the failed calls leave the sprite
    // idle.
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    PositionAudioEngineImpl::GetDefault();
}

TEST_F(VisualMediatorBases, AFreeElementPopsInWithABubbleAndShrinksAway) {
    SimpleFreeVisualMediator mediator(m_sprite);
    mediator.SetVisualState(1);
    EXPECT_FALSE(m_sprite->isVisible());
    EXPECT_FLOAT_EQ(m_sprite->getScale(), 0.0f);
    // SetState leaves the sprite alone here; visibility follows the visual state only.
    mediator.SetState(4);
    EXPECT_FALSE(m_sprite->isVisible());

    mediator.PlayVisualStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre(HasSubstr("sound/cutscene/bubble.mp3")));
    runFor(0.35f, 1.0f / 60.0f);
    EXPECT_TRUE(m_sprite->isVisible());
    // The scale is compared with a tolerance after an animation, but as an exact float where
    // SetVisualState sets it directly.
    EXPECT_NEAR(m_sprite->getScale(), 0.4f, 1e-4f);

    mediator.PlayVisualStateAnimation(0, 1);
    EXPECT_THAT(playedClips(), IsEmpty()) << "hiding is silent";
    runFor(0.35f, 1.0f / 60.0f);
    EXPECT_FALSE(m_sprite->isVisible());

    // Undoes the finished hide at once: visibility and scale are both back without another frame
    // being stepped.
    mediator.SetVisualState(0);
    EXPECT_TRUE(m_sprite->isVisible());
    EXPECT_FLOAT_EQ(m_sprite->getScale(), 0.4f);
}

} // namespace
