/*
 * Steps actions on a live scene node by hand and checks the position, scale, rotation or calls
 * that result. A test hands actions to runAction, then moves time on with director().mainLoop(dt)
 * or the fixture's frame helpers, so elapsed time is an exact input and not the wall clock. Many
 * frame lengths are chosen to overshoot or split a duration, which shows what happens to the time
 * left over. The number of running actions tells whether an action was dropped in the step that
 * finished it.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

// Each test gets a new fixture, so the scene and its one child node start fresh every time.
class ActionTiming : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_scene = runScene();
        m_node = Node::create();
        m_scene->addChild(m_node);
    }

    Scene* m_scene = nullptr;
    // Not owned here: the scene's child list keeps the node alive, so the pointer must not be
    // followed once the node has left the scene and its step is over.
    Node* m_node = nullptr;
};

TEST_F(ActionTiming, ProgressIsElapsedOverDurationClampedToOne) {
    m_node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    std::vector<float> xs;
    // The steps add up to 1.25 s against a duration of 1 s. The last one would reach 125 without
    // the clamp. Quarters are exact in binary, so the positions can be compared for equality.
    for (float dt : {0.25f, 0.25f, 0.25f, 0.5f}) {
        director().mainLoop(dt);
        xs.push_back(m_node->getPositionX());
    }
    EXPECT_THAT(xs, ElementsAre(25.0f, 50.0f, 75.0f, 100.0f));
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u) << "removed in the step it finished";
}

TEST_F(ActionTiming, ZeroAndNegativeDurationsCompleteOnTheirFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        // Back to the origin, or the second row would start at (5, 5) and end at (10, 10).
        m_node->setPosition(0, 0);
        m_node->runAction(MoveBy::create(duration, Vec2(5, 5)));
        // A frame of no length: with duration 0, elapsed over duration would be 0/0, and with -1
        // it would be zero progress, so completion here cannot come from that quotient.
        director().mainLoop(0.0f);
        EXPECT_EQ(m_node->getPosition(), Vec2(5, 5)) << duration;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u) << duration;
    }
}

TEST_F(ActionTiming, ASequenceCarriesLeftoverTimeIntoTheNextChild) {
    m_node->runAction(
        Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 10))}));
    // The first move uses 0.1 s and passes 0.05 s on, half of the second move: y = 5. Dropping the
    // leftover would leave y at 0.
    director().mainLoop(0.15f);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 10.0f);
    EXPECT_NEAR(m_node->getPositionY(), 5.0f, 1e-4f);
    director().mainLoop(0.05f);
    EXPECT_EQ(m_node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTiming, InstantChildrenRunOnceEachAndSeveralInOneFrame) {
    std::vector<std::string> calls;
    auto note = [&](const char* name) {
        // The name is captured by value because the parameter is gone by the time the action runs;
        // the list is captured by reference and outlives the frames.
        return CallFunc::create([&, name] { calls.push_back(name); });
    };
    m_node->runAction(Sequence::create({note("a"), DelayTime::create(0.1f), note("b"), note("c"),
                                        DelayTime::create(0.1f), note("d")}));
    director().mainLoop(0.05f);
    EXPECT_THAT(calls, ElementsAre("a"));
    // At 0.15 s the first delay is over, so "b" and "c" both run in this frame, and the second
    // delay is 0.05 s in.
    director().mainLoop(0.1f);
    EXPECT_THAT(calls, ElementsAre("a", "b", "c"));
    director().mainLoop(1.0f);
    EXPECT_THAT(calls, ElementsAre("a", "b", "c", "d"));
    // One more long frame, to show that a finished sequence calls nothing again.
    director().mainLoop(1.0f);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ActionTiming, ACallAfterRemoveSelfStillRunsInThatStep) {
    Node* removed = nullptr;
    bool parentlessWhenCalled = false;
    m_node->runAction(
        Sequence::create({ScaleTo::create(0.1f, 2.0f), RemoveSelf::create(), CallFunc::create([&] {
                              // The node has no parent by now, and this call can still read it
                              // only because the running step holds on to it.
                              removed = m_node;
                              parentlessWhenCalled = m_node->getParent() == nullptr;
                          })}));
    // Counted after runAction, so the node and its actions are all included and the later drop
    // comes from the step alone.
    int64_t live = Ref::liveObjects();
    director().mainLoop(0.2f);
    // Compares the pointers only; the node itself is gone after the frame.
    EXPECT_EQ(removed, m_node);
    EXPECT_TRUE(parentlessWhenCalled) << "the call ran after the removal";
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    EXPECT_LT(Ref::liveObjects(), live) << "the node went once the step let go of it";
}

TEST_F(ActionTiming, ASpawnLastsAsLongAsItsLongestChild) {
    auto* spawn = Spawn::create(
        {MoveBy::create(0.2f, Vec2(10, 0)), DelayTime::create(0.5f), RotateBy::create(0.1f, 90)});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    m_node->runAction(spawn);
    director().mainLoop(0.3f);
    // At 0.3 s the move and the rotation have ended at their full values, and the 0.5 s delay
    // alone keeps the spawn running.
    EXPECT_EQ(m_node->getPositionX(), 10.0f);
    EXPECT_EQ(m_node->getRotation(), 90.0f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    director().mainLoop(0.2f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatMakesUpRunsInOneFrameAndZeroTimesDoesNothing) {
    int calls = 0;
    auto count = [&] { return CallFunc::create([&] { ++calls; }); };
    m_node->runAction(Repeat::create(Sequence::create({count(), DelayTime::create(0.01f)}), 10));
    // Ten runs of 0.01 s fill three frames of 1/30 s. The call opens each run, so the frames make
    // 4, 3 and 3 calls: at 0 to 0.03 s, 0.04 to 0.06 s and 0.07 to 0.09 s.
    for (int frame = 0; frame < 3; ++frame) {
        director().mainLoop(1.0f / 30.0f);
    }
    EXPECT_EQ(calls, 10) << "ten calls in 0.1 s at 30 frames a second";
    runFrames(3, 1.0f / 30.0f);
    EXPECT_EQ(calls, 10);

    calls = 0;
    m_node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f), count()}), 5));
    // Here the call closes each run: 0.35 s holds three full runs, and the fourth is only 0.05 s
    // into its delay.
    director().mainLoop(0.35f);
    EXPECT_EQ(calls, 3) << "one long frame makes up three runs";

    calls = 0;
    // Two of the five runs are still to come; they would otherwise spoil both the call count and
    // the count of running actions below.
    m_node->stopAllActions();
    m_node->runAction(Repeat::create(count(), 0));
    director().mainLoop(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatForeverRefusesAnActionOfNoLengthAndCarriesLeftovers) {
    // A loop of no length would never use up a frame's time, so create returns null and logs a
    // line for each refusal.
    EXPECT_EQ(RepeatForever::create(Sequence::create({CallFunc::create([] {})})), nullptr);
    EXPECT_EQ(RepeatForever::create(DelayTime::create(0.0f)), nullptr);
    EXPECT_EQ(m_log.size(), 2u);

    int runs = 0;
    m_node->runAction(RepeatForever::create(
        Sequence::create({CallFunc::create([&] { ++runs; }), RotateBy::create(0.1f, 10)})));
    director().mainLoop(0.25f);
    // Runs begin at 0, 0.1 and 0.2 s. The third is half done, so the rotation is 10 + 10 + 5 = 25.
    EXPECT_EQ(runs, 3);
    EXPECT_NEAR(m_node->getRotation(), 25.0f, 1e-3f);
    runFrames(3, 0.25f);
    EXPECT_NEAR(m_node->getRotation(), 100.0f, 1e-3f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, MovesOnOneNodeAddUpAndMoveToTakesItsChangeAtTheStart) {
    m_node->setPosition(10, 10);
    m_node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    m_node->runAction(MoveBy::create(0.5f, Vec2(0, 40)));
    runFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(m_node->getPositionX(), 110.0f, 1e-3f);
    EXPECT_NEAR(m_node->getPositionY(), 50.0f, 1e-3f);

    m_node->setPosition(0, 0);
    // The move's change is (20, 0), taken from where the node stands at the start and then added.
    // Writing absolute positions instead would pull y back to 0 against the other move.
    m_node->runAction(MoveTo::create(1.0f, Vec2(20, 0)));
    m_node->runAction(MoveBy::create(1.0f, Vec2(0, 20)));
    runFrames(4, 0.25f);
    EXPECT_NEAR(m_node->getPositionX(), 20.0f, 1e-4f);
    EXPECT_NEAR(m_node->getPositionY(), 20.0f, 1e-4f);
}

TEST_F(ActionTiming, AShakeOfFourMoveBysReturnsExactlyToItsStart) {
    m_node->setPosition(100.5f, 37.25f);
    // Frames of 1/60 s do not divide 0.03 s evenly, so the turns fall inside frames. The four
    // rounds take 0.24 s, and the end must match to the last bit, with no rounding drift.
    m_node->runAction(Repeat::create(
        Sequence::create({MoveBy::create(0.03f, Vec2(0, 20)), MoveBy::create(0.03f, Vec2(0, -20))}),
        4));
    runFor(0.3f, 1.0f / 60.0f);
    EXPECT_EQ(m_node->getPosition(), Vec2(100.5f, 37.25f));
}

TEST_F(ActionTiming, ScaleByMultipliesTheScaleItFinds) {
    // The second action starts from what the first one left: x goes 2, 3, 1.5 and y goes -3, -4.5,
    // -9, keeping its sign.
    m_node->setScale(2.0f, -3.0f);
    m_node->runAction(
        Sequence::create({ScaleBy::create(0.1f, 1.5f), ScaleBy::create(0.1f, 0.5f, 2.0f)}));
    runFrames(4, 0.1f);
    EXPECT_EQ(m_node->getScaleX(), 1.5f);
    EXPECT_EQ(m_node->getScaleY(), -9.0f);
}

TEST_F(ActionTiming, ATargetedActionBelongsToTheNodeThatRunsIt) {
    Node* other = Node::create();
    m_scene->addChild(other);
    other->runAction(RotateBy::create(1.0f, 90));
    m_node->runAction(TargetedAction::create(other, MoveBy::create(1.0f, Vec2(10, 0))));
    director().mainLoop(0.5f);
    EXPECT_EQ(other->getPositionX(), 5.0f);
    EXPECT_EQ(m_node->getPositionX(), 0.0f);
    // Stops the move at half its way, although the node it moves is the other one.
    m_node->stopAllActions();
    director().mainLoop(0.5f);
    EXPECT_EQ(other->getPositionX(), 5.0f) << "stopping the runner stopped it";
    EXPECT_EQ(other->getRotation(), 90.0f) << "the target's own action ran on";
}

TEST_F(ActionTiming, InstancesRerunAfterFinishingAndRestartWhenStartedAgain) {
    auto* move = MoveBy::create(0.2f, Vec2(10, 0));
    // The test's own reference keeps the instance alive after the node drops it; the release at
    // the end pairs with it.
    move->retain();
    m_node->runAction(move);
    runFrames(2, 0.1f);
    EXPECT_EQ(m_node->getPositionX(), 10.0f);
    m_node->runAction(move);
    runFrames(2, 0.1f);
    EXPECT_EQ(m_node->getPositionX(), 20.0f) << "a finished instance runs again";

    m_node->runAction(move);
    director().mainLoop(0.1f);
    // The interrupted start had moved the node from 20 to 25, and that stays. The restart then
    // adds its full 10, which gives 35.
    m_node->runAction(move);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u) << "restarting stopped the running start";
    runFrames(2, 0.1f);
    EXPECT_EQ(m_node->getPositionX(), 35.0f);

    Node* other = Node::create();
    m_scene->addChild(other);
    m_node->runAction(move);
    // Starting the instance on another node takes it away from the first.
    other->runAction(move);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u) << "one instance runs on one node";
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    move->release();
}

TEST_F(ActionTiming, ActionsStartedDuringTheActionStepFirstStepInTheNextFrame) {
    int late = 0;
    m_node->runAction(
        CallFunc::create([&] { m_node->runAction(CallFunc::create([&] { ++late; })); }));
    director().mainLoop(0.1f);
    EXPECT_EQ(late, 0);
    director().mainLoop(0.1f);
    EXPECT_EQ(late, 1);
}

TEST_F(ActionTiming, ACallThatRebuildsItsOwnLoopKeepsLooping) {
    int runs = 0;
    // A std::function, so that the lambda can call itself by name. It is captured by reference and
    // has to outlive the frames that run it.
    std::function<Action*()> loop = [&]() -> Action* {
        return Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                     ++runs;
                                     m_node->runAction(loop());
                                 })});
    };
    m_node->runAction(loop());
    // Each 0.1 s frame finishes one delay and calls once. The loop started by that call waits for
    // the next frame, so after the tenth call one is still running.
    runFrames(10, 0.1f);
    EXPECT_EQ(runs, 10) << "each rebuilt loop starts with the next frame";
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace Scena::Testing
