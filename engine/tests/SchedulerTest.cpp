/*
 * Pins down when the scheduler and the director run work within a frame. The tests queue
 * callbacks, actions or posted functions, step time by calling mainLoop with a chosen delta, and
 * then compare call counts, positions or a journal of strings. Time moves only through those
 * calls, so the expected numbers can be worked out by hand. Together they cover the order of the
 * phases, timers with intervals and delays, changes made from inside a running callback, and
 * pausing as nodes leave and rejoin the scene.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/ReleasePool.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

using FrameOrder = SceneTest;

TEST_F(FrameOrder, ActionsThenUpdatesThenPostedThenSceneChangeThenPool) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(CallFunc::create([this] { m_journal.push_back("action"); }));
    node->schedule([this](float) { m_journal.push_back("update"); }, 0.0f, "tick");
    director().getScheduler().runOnMainThread([this] { m_journal.push_back("posted"); });
    // Requested before the frame, yet carried out within it, after the updates and the posted
    // function.
    director().replaceScene(ProbeScene::create(&m_journal, "next"));
    // Nothing takes a reference to this node, so the pool destroys it at the end of the frame.
    ProbeNode::create(&m_journal, "unowned");

    director().mainLoop(1.0f / 60.0f);
    EXPECT_THAT(m_journal, ElementsAre("action", "update", "posted", "next:enter", "next:entered",
                                       "unowned:destroyed"));
}

using Scheduling = SceneTest;

TEST_F(Scheduling, CallbacksRunInSchedulingOrderAndRescheduleKeepsThePlace) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    // The nodes are added as b, a but scheduled as a, b, which tells scheduling order apart from
    // tree order.
    scene->addChild(b);
    scene->addChild(a);
    std::vector<std::string> order;
    a->schedule([&](float) { order.push_back("a"); }, 0.0f, "k");
    b->schedule([&](float) { order.push_back("b"); }, 0.0f, "k");
    // Same node and same key, so this replaces a's first callback in its old place. The key
    // belongs to the node: b's "k" is untouched.
    a->schedule([&](float) { order.push_back("a2"); }, 0.0f, "k");
    director().mainLoop(0.1f);
    EXPECT_THAT(order, ElementsAre("a2", "b"));
}

TEST_F(Scheduling, ACallbackScheduledDuringAFrameStartsWithTheNext) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int late = 0;
    // The inner closure refers to the test's own locals, so it stays valid after the one-shot
    // closure that created it is gone.
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++late; }, 0.0f, "late"); }, 0.0f,
                       "first");
    director().mainLoop(0.1f);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(node->isScheduled("first")) << "a one-shot callback unschedules itself";
    director().mainLoop(0.1f);
    EXPECT_EQ(late, 1);
}

// A poll that reschedules its own name, and a one-shot retry, both reading what they captured
// after scheduling again: the running closure must outlive its own replacement.
TEST_F(Scheduling, ACallbackThatSchedulesItsOwnNameAgainFinishesAndTheNewOneRunsNext) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    struct Row {
        const char* name;
        bool once;
    };
    for (const Row& row : {Row{"repeating poll", false}, Row{"one-shot retry", true}}) {
        std::vector<std::string> calls;
        const std::string first = std::string(row.name) + ": the first call, held on the heap";
        auto again = [&calls](float) { calls.push_back("again"); };
        // The text is captured by value and so lives inside the closure. It is read after the
        // rescheduling call on purpose: if replacing the entry destroyed the running closure, this
        // read would touch freed memory.
        auto firstCall = [node, &calls, again, once = row.once, text = first](float) {
            if (once) {
                node->scheduleOnce(again, 0.0f, "gc");
            } else {
                node->schedule(again, 0.0f, "gc");
            }
            calls.push_back(text);
        };
        if (row.once) {
            node->scheduleOnce(firstCall, 0.0f, "gc");
        } else {
            node->schedule(firstCall, 0.0f, "gc");
        }
        director().mainLoop(0.1f);
        director().mainLoop(0.1f);
        EXPECT_THAT(calls, ElementsAre(first, "again")) << row.name;
        // After its second call the repeating entry is still scheduled, while the one-shot has
        // removed itself.
        EXPECT_EQ(node->isScheduled("gc"), !row.once) << row.name;
        // Frees the name for the next row and drops a closure that refers to this row's calls
        // vector.
        node->unschedule("gc");
    }
}

TEST_F(Scheduling, IntervalsCountCallsAndLongFramesMakeThemUp) {
    struct Row {
        const char* name;
        float interval;
        float delay;
        // The total number of calls, not the repeats after the first: 4 gives four calls and 1
        // gives one.
        uint32_t calls;
        float dt;
        int frames;
        int expected;
    };
    // 60 frames of 1/60 s make 1 s, and 1 / 0.03 gives 33 whole intervals; 0.4 s gives 13, several
    // in one frame. Interval 0 means one call per frame, however long the frame. With a delay the
    // first call comes as the delay ends: 0.25, 0.35 and 0.45 s within 0.5 s make 3. A delay of
    // 0.1 s in 0.05 s frames first fires on frame 2, so frames 2 to 6 make 5.
    const Row rows[] = {
        {"every frame", 0.0f, 0.0f, Scheduler::kRepeatForever, 1.0f / 60.0f, 30, 30},
        {"0.03 s at 60 fps", 0.03f, 0.0f, Scheduler::kRepeatForever, 1.0f / 60.0f, 60, 33},
        {"0.03 s in 0.1 s frames makes up calls", 0.03f, 0.0f, Scheduler::kRepeatForever, 0.1f, 4,
         13},
        {"a limited count stops", 0.01f, 0.0f, 4, 0.1f, 5, 4},
        {"a delay comes first", 0.1f, 0.25f, Scheduler::kRepeatForever, 0.05f, 10, 3},
        {"once after a delay", 0.0f, 0.2f, 1, 0.05f, 10, 1},
        {"every frame after a delay", 0.0f, 0.1f, Scheduler::kRepeatForever, 0.05f, 6, 5},
    };
    for (const Row& row : rows) {
        Scene* scene = runScene();
        Node* node = Node::create();
        scene->addChild(node);
        int calls = 0;
        // The count goes before the delay here, the reverse of their order in Row.
        director().getScheduler().schedule([&](float) { ++calls; }, node, node, row.interval,
                                           row.calls, row.delay, "k");
        runFrames(row.frames, row.dt);
        EXPECT_EQ(calls, row.expected) << row.name;
        director().end();
    }
}

TEST_F(Scheduling, ACallbackUnscheduledEarlierInTheFrameDoesNotRun) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int bCalls = 0;
    // Scheduled before the victim, so it runs first and removes a callback that was due later in
    // the same frame.
    a->schedule([&](float) { b->unscheduleAllCallbacks(); }, 0.0f, "stopper");
    b->schedule([&](float) { ++bCalls; }, 0.0f, "victim");
    director().mainLoop(0.1f);
    EXPECT_EQ(bCalls, 0);
}

TEST_F(Scheduling, NodesOutsideTheRunningScenePauseTheirUpdatesAndActions) {
    Scene* scene = runScene();
    ProbeNode* node = ProbeNode::create(&m_journal, "n");
    // The node has no parent at first and again after each removal, so this reference keeps it
    // from being destroyed until the release at the end.
    node->retain();
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    director().mainLoop(0.25f);
    EXPECT_EQ(node->updates, 0) << "not yet in a scene";
    EXPECT_EQ(node->getPositionX(), 0.0f);

    scene->addChild(node);
    director().mainLoop(0.25f);
    EXPECT_EQ(node->updates, 1);
    // A quarter of the 10 units. The frame spent outside the scene did not count.
    EXPECT_EQ(node->getPositionX(), 2.5f);

    node->removeFromParentAndCleanup(false);
    director().mainLoop(0.25f);
    EXPECT_EQ(node->updates, 1) << "removed without clean-up: paused";
    // The move is kept but stands still, so after rejoining it goes on from 2.5 to 5.0 and does
    // not jump to 7.5.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene->addChild(node);
    director().mainLoop(0.25f);
    EXPECT_EQ(node->updates, 2) << "resumed where it was";
    EXPECT_EQ(node->getPositionX(), 5.0f);

    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Joining the scene again resumes only what is still registered, and clean-up has left
    // nothing.
    scene->addChild(node);
    director().mainLoop(0.25f);
    EXPECT_EQ(node->updates, 2) << "clean-up stopped the update";
    node->release();
}

TEST_F(Scheduling, ExplicitPauseHoldsActionsAndCallbacks) {
    Scene* scene = runScene();
    ProbeNode* node = ProbeNode::create(&m_journal, "n");
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    node->pause();
    director().mainLoop(0.5f);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    director().mainLoop(0.5f);
    EXPECT_EQ(node->updates, 1);
    // Half the move, for the half second after resume(). The paused half second is not made up.
    EXPECT_EQ(node->getPositionX(), 5.0f);
}

TEST_F(Scheduling, ACallbackForANonNodeTargetRunsWhateverTheScene) {
    int polls = 0;
    // The director serves as a plain target pointer here, and no scene is run in this test.
    Director* target = &director();
    director().getScheduler().schedule([&](float) { ++polls; }, target, 0.03f, false, "gc");
    runFrames(6, 1.0f / 60.0f);
    // Six frames make 0.1 s, which holds three whole intervals of 0.03 s.
    EXPECT_EQ(polls, 3);
    director().getScheduler().unschedule("gc", target);
    runFrames(6, 1.0f / 60.0f);
    EXPECT_EQ(polls, 3);
}

TEST_F(Scheduling, AFunctionPostedByAPostedFunctionRunsOnTheNextFrame) {
    std::vector<int> runs;
    Scheduler& scheduler = director().getScheduler();
    scheduler.runOnMainThread([&] {
        runs.push_back(1);
        // Posted while the queue is being run, so it waits for the next frame. A function that
        // keeps posting itself therefore cannot hold up a frame.
        scheduler.runOnMainThread([&] { runs.push_back(3); });
    });
    scheduler.runOnMainThread([&] { runs.push_back(2); });
    director().mainLoop(0.0f);
    EXPECT_THAT(runs, ElementsAre(1, 2));
    director().mainLoop(0.0f);
    EXPECT_THAT(runs, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace Scena::Testing
