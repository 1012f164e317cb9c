/*
 * Checks the animation helpers on live nodes: the screen shakes, frame animation and opacity
 * cascade of AnimHelper, and the run and stop bookkeeping of ActionPair and ActionSet. The tests
 * step time by hand with runFrames, giving a number of frames and the seconds each lasts, then
 * read positions, opacities and running-action counts. A frame of zero seconds lets pending work
 * happen without using up an action's time.
 */
#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "ui/animation/ActionPair.h"
#include "ui/animation/ActionSet.h"
#include "ui/animation/AnimHelper.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

class AnimationHelpersTest : public UITest {};

TEST_F(AnimationHelpersTest, AShakeMovesTheSceneRunningWhenItExecutesAndEndsWhereItStarted) {
    struct Row {
        const char* name;
        Scena::ActionInstant* (*make)();
        Scena::Vec2 peak;
    };
    const Row rows[] = {
        {"vertical", &AnimHelper::CreateVerticalScreenShake, {0, 20}},
        {"horizontal", &AnimHelper::CreateHorizontalScreenShake, {20, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made before the scene is replaced, so the test fails if the shake binds to the scene
        // that was running at its creation. The extra reference keeps it alive until the holder
        // runs it.
        Scena::ActionInstant* shake = row.make();
        shake->retain();
        Scena::Scene* next = Scena::Scene::create();
        director().replaceScene(next);
        runFrames(1, 0.0f);
        ASSERT_EQ(director().getRunningScene(), next);

        Scena::Node* holder = Scena::Node::create();
        next->addChild(holder);
        holder->runAction(shake);
        shake->release();
        // This frame executes the instant action, which starts the shake on the scene. The
        // following 0.03 s are half of a 0.06 s round and reach the peak; the next 0.03 s lead
        // back.
        runFrames(1, 0.0f);
        runFrames(1, 0.03f);
        EXPECT_NEAR(next->getPositionX(), row.peak.x, 1e-3) << "the scene changed since";
        EXPECT_NEAR(next->getPositionY(), row.peak.y, 1e-3);
        runFrames(1, 0.03f);
        EXPECT_NEAR(next->getPosition().length(), 0, 1e-3);
        // 0.06 s have passed, and five more frames make 0.21 s, just short of the four rounds. The
        // sixth reaches 0.24 s, where the shake must be gone and the scene back at its origin.
        runFrames(5, 0.03f);
        EXPECT_GT(next->getNumberOfRunningActions(), 0u) << "four rounds take 0.24 s";
        runFrames(1, 0.03f);
        EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(next->getPosition().length(), 0, 1e-3);
    }
}

TEST_F(AnimationHelpersTest, AFrameAnimationShowsTheNamedFramesInOrderAndSkipsMissingOnes) {
    Scena::Animate* animate = AnimHelper::CreateAnimationFromFrameNames(
        {"icon_back.png", "no_such_frame.png", "icon_home.png", "icon_next.png"}, 0.1f);
    ASSERT_NE(animate, nullptr);
    EXPECT_THAT(m_log, testing::Contains(testing::HasSubstr("no_such_frame.png")));
    // Three frames were found, at 0.1 s each; a missing name takes up no time, or this would be
    // 0.4.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    Scena::Sprite* sprite = Scena::Sprite::create();
    m_scene->addChild(sprite);
    sprite->runAction(animate);
    // Halfway through each frame's time, then after the end.
    std::vector<Scena::SpriteFrame*> shown;
    for (float dt : {0.05f, 0.1f, 0.1f, 0.2f}) {
        runFrames(1, dt);
        shown.push_back(sprite->getSpriteFrame());
    }
    const Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    EXPECT_THAT(shown, testing::ElementsAre(cache.getSpriteFrameByName("icon_back.png"),
                                            cache.getSpriteFrameByName("icon_home.png"),
                                            cache.getSpriteFrameByName("icon_next.png"),
                                            cache.getSpriteFrameByName("icon_next.png")))
        << "played once, resting on the last";
}

TEST_F(AnimationHelpersTest, CascadingOpacityLetsAFadeOnTheTopReachEveryDescendant) {
    Scena::Node* top = Scena::Node::create();
    Scena::Node* middle = Scena::Node::create();
    Scena::Sprite* leaf = Scena::Sprite::create();
    middle->addChild(leaf);
    top->addChild(middle);
    m_scene->addChild(top);
    AnimHelper::CascadeOpacity(top);
    top->runAction(Scena::FadeTo::create(0.1f, 51));
    runFrames(2, 0.1f);
    // The leaf's own opacity is never set, so 51 can only come down from the top, through the
    // middle node as well.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 51);
    EXPECT_TRUE(leaf->isCascadeOpacityEnabled());
    EXPECT_FALSE(m_scene->isCascadeOpacityEnabled()) << "only from the node down";
}

class ActionSetTest : public UITest {
protected:
    // A move of 100 to the right over 1 s on a node of its own.
    ActionPair MakePair(Scena::Node*& node) {
        // The node joins the scene so that runFrames advances its actions; it is handed back
        // through the reference for the test to inspect.
        node = Scena::Node::create();
        m_scene->addChild(node);
        return ActionPair(node, Scena::MoveBy::create(1.0f, Scena::Vec2(100, 0)));
    }
};

TEST_F(ActionSetTest, ASlotStartsCopiesOfItsActionsAndStopsTheLatestOfEach) {
    Scena::Node* a = nullptr;
    Scena::Node* b = nullptr;
    ActionSet set;
    set.AddAction(MakePair(a), 3);
    set.AddAction(MakePair(b), 3);
    set.RunAction(3);
    runFrames(1, 0.0f);
    set.RunAction(3);
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u) << "two copies";
    // Only the second copy of each pair ends here. The first is no longer tracked by the set and
    // runs on to carry its node the full 100.
    set.StopAction(3);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u) << "the latest stopped, the first runs on";
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
    runFrames(2, 1.0f);
    EXPECT_NEAR(a->getPositionX(), 100, 1e-3);

    set.StopAction(3);
    // Running or stopping a slot nobody filled must neither fail nor create an empty entry, which
    // GetSlot would then return.
    set.RunAction(7);
    set.StopAction(7);
    EXPECT_EQ(set.GetSlot(7), nullptr) << "an unknown slot stays unknown";
    set.Clear();
    EXPECT_EQ(set.GetSlot(3), nullptr);
}

TEST_F(ActionSetTest, StoppingACopyThatFinishedDoesNothing) {
    Scena::Node* node = nullptr;
    ActionPair pair = MakePair(node);
    pair.RunAction();
    // Three seconds are ample for the move of 1 s, so the pair's copy is finished before
    // StopAction is called on it.
    runFrames(3, 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    pair.StopAction();
    EXPECT_EQ(pair.GetRunningAction(), nullptr);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
}

TEST_F(ActionSetTest, ACopiedPairSharesTheTemplateButNotTheRunningCopy) {
    Scena::Node* node = nullptr;
    ActionPair pair = MakePair(node);
    pair.RunAction();
    // Copied while the first pair's action is running: the copy starts with no running action, so
    // stopping it must leave that one alone.
    ActionPair copy = pair;
    EXPECT_EQ(copy.GetNode(), node);
    EXPECT_EQ(copy.GetAction(), pair.GetAction());
    EXPECT_EQ(copy.GetRunningAction(), nullptr);
    copy.StopAction();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    ActionSet set;
    set.AddAction(pair, 1);
    set.RunAction(1);
    // The node now runs two actions, one from pair and one from the set. Adding twenty more pairs
    // makes the slot's storage grow, and the first entry must still know the action it started.
    // StopAction then takes the count from 2 to 1; had the entry lost track of it, 2 would remain.
    for (int i = 0; i < 20; ++i) {
        set.AddAction(copy, 1);
    }
    set.StopAction(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u)
        << "a growing slot keeps what its pairs started";
}

} // namespace
} // namespace UITesting
