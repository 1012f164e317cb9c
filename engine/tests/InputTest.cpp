/*
 * Drives the event dispatcher with made-up touches, keys, mouse moves and text, and checks which
 * listeners hear them and in what order. Handlers append short lines to the shared m_heard, which
 * the tests compare as a whole and clear between steps, so a missing, extra or misplaced call
 * shows up alike. The order under test runs from fixed priorities below 0, through the scene graph
 * from front to back, to fixed priorities above 0, with all-at-once listeners after the one-by-one
 * ones. A one-by-one listener that claims a touch as it begins hears its later phases, and if it
 * swallows, it keeps that touch from the listeners behind it.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Transition.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

class Input : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since runScene() needs what it prepares. Scene graph
        // listeners are heard only when their node is in a running scene.
        SceneTest::SetUp();
        m_scene = runScene();
    }
    EventDispatcher& input() { return director().getEventDispatcher(); }
    // A one-by-one listener on `node` that claims every touch and notes its phases.
    EventListenerTouchOneByOne* claimer(Node* node, const std::string& name, bool swallow) {
        // With a null node the listener comes back unregistered, so that the caller can add it
        // with a fixed priority. The handlers write to m_heard through this, so no event may reach
        // them once the fixture is gone.
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name](Touch*) {
            m_heard.push_back(name + ":began");
            return true;
        };
        listener->onTouchMoved = [this, name](Touch*) { m_heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*) { m_heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*) {
            m_heard.push_back(name + ":cancelled");
        };
        if (node != nullptr) {
            input().addEventListenerWithSceneGraphPriority(listener, node);
        }
        return listener;
    }

    Scene* m_scene = nullptr;
    std::vector<std::string> m_heard;
};

TEST_F(Input, ATapOnASwallowingButtonReachesOnlyTheButton) {
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>&) { m_heard.push_back("scene:began"); };
    all->onTouchesEnded = [this](const std::vector<Touch*>&) { m_heard.push_back("scene:ended"); };
    input().addEventListenerWithSceneGraphPriority(all, m_scene);
    Sprite* button = Sprite::create();
    m_scene->addChild(button);
    // The claimer takes a touch anywhere, so the bare sprite needs no size to be hit: the
    // dispatcher leaves hit testing to the listener's began handler.
    claimer(button, "button", true);

    input().tap(1, Vec2(10, 10));
    EXPECT_THAT(m_heard, ElementsAre("button:began", "button:ended"));
}

// The in-game scene: the control picker folded into its corner buttons, then the joystick
// overlay added above it with an all-at-once listener.
TEST_F(Input, AllAtOnceListenersHearAfterEveryOneByOneListener) {
    Node* picker = Node::create();
    Node* overlay = Node::create();
    m_scene->addChild(picker, 10);
    // Both nodes have z 10 and the overlay arrives later, so it lies in front of the picker. By
    // tree order alone the joystick would hear the touch first; its all-at-once kind is what puts
    // it last.
    m_scene->addChild(overlay, 10);
    claimer(picker, "corner", true);
    // Priority 1 comes after the scene graph, so the swallowing corner button silences this
    // listener as well as the joystick.
    input().addEventListenerWithFixedPriority(claimer(nullptr, "+1", false), 1);
    auto* joystick = EventListenerTouchAllAtOnce::create();
    joystick->onTouchesBegan = [this](const std::vector<Touch*>&) {
        m_heard.push_back("joystick:began");
    };
    input().addEventListenerWithSceneGraphPriority(joystick, overlay);

    input().touchBegan(1, Vec2(10, 560));
    EXPECT_THAT(m_heard, ElementsAre("corner:began"))
        << "the corner button swallows the tap before the overlay in front of it hears it";
    input().touchEnded(1, Vec2(10, 560));
    m_heard.clear();

    // Taking the picker out of the tree is enough to silence its listener, and with it the
    // swallowing. The next touch then gets through to both remaining listeners.
    picker->removeFromParent();
    input().touchBegan(2, Vec2(500, 200));
    EXPECT_THAT(m_heard, ElementsAre("+1:began", "joystick:began"))
        << "fixed priorities above 0 still go first";
}

// Two fingers at once: one-by-one listeners take them one at a time, the all-at-once ones
// together, without those a one-by-one listener swallowed.
TEST_F(Input, ATouchEventCarriesSeveralTouches) {
    Node* button = Node::create();
    Node* overlay = Node::create();
    m_scene->addChild(overlay);
    m_scene->addChild(button, 1);
    auto* left = EventListenerTouchOneByOne::create();
    left->setSwallowTouches(true);
    left->onTouchBegan = [this](Touch* touch) {
        m_heard.push_back("button:began " + std::to_string(touch->id));
        // Claims only touches left of x = 100. A refused touch is not swallowed, even though the
        // listener is set to swallow, so it stays available to the overlay.
        return touch->location.x < 100;
    };
    left->onTouchEnded = [this](Touch* touch) {
        m_heard.push_back("button:ended " + std::to_string(touch->id));
    };
    input().addEventListenerWithSceneGraphPriority(left, button);
    auto* all = EventListenerTouchAllAtOnce::create();
    // Builds one handler per phase. The returned lambda keeps the bare phase pointer, which is
    // fine for the string literals passed below but would not be for a temporary string's text.
    auto note = [this](const char* phase) {
        return [this, phase](const std::vector<Touch*>& touches) {
            std::string line = std::string("overlay:") + phase;
            for (const Touch* touch : touches) {
                line.append(" ").append(std::to_string(touch->id));
            }
            m_heard.push_back(line);
        };
    };
    all->onTouchesBegan = note("began");
    all->onTouchesMoved = note("moved");
    all->onTouchesEnded = note("ended");
    input().addEventListenerWithSceneGraphPriority(all, overlay);

    // Touch 1 at x = 50 is claimed and swallowed by the button. Touches 2 and 3 are offered to it
    // and refused, so the overlay gets "2 3" in one call.
    input().touchesBegan({{1, Vec2(50, 50)}, {2, Vec2(300, 50)}, {3, Vec2(400, 50)}});
    // Touch 3 is named first and stays first, and the two entries for touch 2 become one, giving
    // "moved 3 2". The button has no move handler and neither touch is its own.
    input().touchesMoved({{3, Vec2(410, 50)}, {2, Vec2(310, 50)}, {2, Vec2(320, 50)}});
    // Touch 9 never began, so it is left out. Touch 1 ends at the button, which leaves touch 2
    // alone for the overlay; touch 3 is still held.
    input().touchesEnded({{1, Vec2(50, 50)}, {2, Vec2(320, 50)}, {9, Vec2(0, 0)}});
    EXPECT_THAT(m_heard, ElementsAre("button:began 1", "button:began 2", "button:began 3",
                                     "overlay:began 2 3", "overlay:moved 3 2", "button:ended 1",
                                     "overlay:ended 2"))
        << "a repeated id counts once, an unknown one not at all";
}

TEST_F(Input, FixedBelowZeroThenSceneGraphFrontToBackThenFixedAboveZero) {
    Node* back = Node::create();
    Node* front = Node::create();
    // The front node is added first but has the higher z, so the expected order can come only from
    // z and not from arrival.
    m_scene->addChild(front, 5);
    m_scene->addChild(back, 1);
    claimer(back, "back", false);
    claimer(front, "front", false);
    input().addEventListenerWithFixedPriority(claimer(nullptr, "+3", false), 3);
    input().addEventListenerWithFixedPriority(claimer(nullptr, "-1", false), -1);
    input().addEventListenerWithFixedPriority(claimer(nullptr, "+1", false), 1);
    auto* late = claimer(nullptr, "-5", false);
    input().addEventListenerWithFixedPriority(late, -5);

    input().touchBegan(1, Vec2(0, 0));
    EXPECT_THAT(m_heard, ElementsAre("-5:began", "-1:began", "front:began", "back:began",
                                     "+1:began", "+3:began"));
    m_heard.clear();
    // Moves the listener from the very first place to one between +1 and +3 while touch 1 is held.
    // Its claim survives the move, so it still hears the end, only later.
    input().setPriority(late, 2);
    input().touchEnded(1, Vec2(0, 0));
    EXPECT_THAT(m_heard, ElementsAre("-1:ended", "front:ended", "back:ended", "+1:ended",
                                     "-5:ended", "+3:ended"))
        << "a priority changed at run time counts at once";
}

TEST_F(Input, ClaimedTouchesGetMovesAndCancellationsAndSwallowingCountsAtEveryPhase) {
    Node* top = Node::create();
    Node* below = Node::create();
    m_scene->addChild(below);
    m_scene->addChild(top, 1);
    auto* topListener = claimer(top, "top", false);
    claimer(below, "below", false);

    input().touchBegan(4, Vec2(1, 1));
    // Both listeners have claimed touch 4 by now. The flag is read again at each phase, so from
    // here on the top one keeps the move and the cancellation from the one below, claim or not.
    topListener->setSwallowTouches(true);
    input().touchMoved(4, Vec2(2, 2));
    input().touchCancelled(4, Vec2(2, 2));
    EXPECT_THAT(m_heard, ElementsAre("top:began", "below:began", "top:moved", "top:cancelled"));
    m_heard.clear();
    input().touchMoved(4, Vec2(3, 3));
    EXPECT_TRUE(m_heard.empty()) << "a cancelled touch is over";
}

TEST_F(Input, AnEndSwallowedInFrontOfAClaimLeavesNoClaimForTheNextTouchWithThatId) {
    Node* front = Node::create();
    Node* middle = Node::create();
    Node* back = Node::create();
    m_scene->addChild(back);
    m_scene->addChild(middle, 1);
    m_scene->addChild(front, 2);
    auto* frontListener = claimer(front, "front", false);
    // The middle one claims only the first touch and swallows what it claims.
    auto* middleListener = claimer(middle, "middle", true);
    bool first = true;
    middleListener->onTouchBegan = [&](Touch*) {
        m_heard.push_back("middle:began");
        // True for the first touch alone. The flag is cleared in the same call, so the later touch
        // with the same id is refused.
        const bool claim = first;
        first = false;
        return claim;
    };
    claimer(back, "back", false);

    input().touchBegan(1, Vec2(0, 0));
    frontListener->setSwallowTouches(true);
    // The front listener now swallows the end before the middle one can hear it. The middle one's
    // claim on id 1 must be dropped all the same, or the next touch 1 would find it still
    // standing.
    input().touchEnded(1, Vec2(0, 0));
    // Has to be switched off again, or the tap below would stop at the front node and prove
    // nothing about the middle one.
    frontListener->setSwallowTouches(false);
    EXPECT_THAT(m_heard, ElementsAre("front:began", "middle:began", "front:ended"));
    m_heard.clear();

    input().tap(1, Vec2(0, 0));
    EXPECT_THAT(m_heard, ElementsAre("front:began", "middle:began", "back:began", "front:ended",
                                     "back:ended"))
        << "the middle one declined this touch: it neither hears its end nor swallows it";
}

TEST_F(Input, AListenerMayRemoveItselfInsideItsHandler) {
    Node* node = Node::create();
    m_scene->addChild(node);
    auto* once = EventListenerTouchOneByOne::create();
    once->onTouchBegan = [&](Touch*) {
        m_heard.push_back("once");
        // Changes the set of listeners while the dispatcher is walking through it. The walk must
        // go on to the scene's listener in the same touch, and the second tap must no longer come
        // here.
        input().removeEventListener(once);
        return true;
    };
    input().addEventListenerWithSceneGraphPriority(once, node);
    claimer(m_scene, "scene", false);
    input().tap(1, Vec2(0, 0));
    input().tap(2, Vec2(0, 0));
    EXPECT_THAT(m_heard,
                ElementsAre("once", "scene:began", "scene:ended", "scene:began", "scene:ended"));
}

TEST_F(Input, ListenersOfDetachedNodesHearNothingAndLeaveWithCleanUp) {
    Node* node = Node::create();
    // Holds the node through the time it has no parent, and is matched by the release() at the
    // end.
    node->retain();
    m_scene->addChild(node);
    claimer(node, "node", true);
    // Without clean-up the listener stays registered and merely falls silent, as the count of 1
    // shows, so adding the node back is enough to wake it. The removal with clean-up further down
    // drops it for good.
    node->removeFromParentAndCleanup(false);
    input().tap(1, Vec2(0, 0));
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(input().listenerCount(), 1u);
    m_scene->addChild(node);
    input().tap(1, Vec2(0, 0));
    EXPECT_THAT(m_heard, ElementsAre("node:began", "node:ended")) << "back in the scene";
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(input().listenerCount(), 0u);
    node->release();
}

TEST_F(Input, TouchesCarryIdsAndBothCoordinateSystems) {
    Node* node = Node::create();
    m_scene->addChild(node);
    std::vector<Touch> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t) {
        // Stores a copy of the touch as it is during the call, so the checks do not depend on what
        // the pointer shows later.
        seen.push_back(*t);
        return true;
    };
    listener->onTouchMoved = [&](Touch* t) { seen.push_back(*t); };
    input().addEventListenerWithSceneGraphPriority(listener, node);
    input().touchBegan(7, Vec2(100, 500));
    input().touchMoved(7, Vec2(110, 490));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].id, 7);
    EXPECT_EQ(seen[1].startLocation, Vec2(100, 500));
    EXPECT_EQ(seen[1].previousLocation, Vec2(100, 500));
    // The scene is 576 high, so y turns into 576 - 490 = 86, while x stays as it is. The mouse
    // position further down follows the same rule: 576 - 6 = 570.
    EXPECT_EQ(seen[1].locationInView, Vec2(110, 86)) << "view: origin top left, y down";
}

TEST_F(Input, KeysMouseAndTextReachTheirListeners) {
    auto* keys = EventListenerKeyboard::create();
    std::vector<KeyCode> pressed;
    keys->onKeyPressed = [&](KeyCode key) { pressed.push_back(key); };
    input().addEventListenerWithSceneGraphPriority(keys, m_scene);
    input().keyPressed(KeyCode::W);
    input().keyPressed(KeyCode::Back);
    EXPECT_THAT(pressed, ElementsAre(KeyCode::W, KeyCode::Escape)) << "back arrives as Escape";

    auto* mouse = EventListenerMouse::create();
    std::vector<MouseEvent> events;
    mouse->onMouseMove = [&](MouseEvent* e) { events.push_back(*e); };
    mouse->onMouseScroll = [&](MouseEvent* e) { events.push_back(*e); };
    input().addEventListenerWithFixedPriority(mouse, 1);
    input().mouseMove(Vec2(5, 6));
    input().mouseScroll(Vec2(5, 6), 0, -2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].location, Vec2(5, 6));
    EXPECT_EQ(events[0].locationInView, Vec2(5, 570));
    EXPECT_EQ(events[1].scrollY, -2.0f);

    struct Typing : TextInputTarget {
        std::string text;
        void insertText(const std::string& more) override { text += more; }
        void deleteBackward() override {
            // pop_back() on an empty string is undefined, so a delete with nothing typed has to be
            // caught here.
            if (!text.empty()) {
                text.pop_back();
            }
        }
    } typing;
    // No target is set yet, so this text must vanish and not be kept for the target that comes
    // next.
    input().insertText("lost");
    input().setTextInputTarget(&typing);
    input().insertText("abc");
    input().deleteBackward();
    EXPECT_EQ(typing.text, "ab");
    // The dispatcher was given the address of a local object, so it has to let go before that
    // object leaves scope.
    input().setTextInputTarget(nullptr);
}

// A touch held as a transition starts: its listeners hear it cancelled at once, and the
// claim goes with it, so a later touch with the same id that the listener refuses never
// reaches its end handler.
TEST_F(Input, ATouchHeldWhenATransitionStartsIsCancelledAndLeavesNoClaim) {
    auto* fixed = claimer(nullptr, "fixed", false);
    int offers = 0;
    fixed->onTouchBegan = [this, &offers](Touch*) {
        m_heard.push_back("fixed:began");
        // Accepts the first offer and refuses those after it, so the second touch 1 can reach the
        // end handler only through a claim left over from the first.
        return offers++ == 0;
    };
    // A fixed priority ties the listener to no node, so it outlives the scene change and can be
    // asked again in the new scene. The joystick's listener belongs to the old scene.
    input().addEventListenerWithFixedPriority(fixed, 1);
    auto* joystick = EventListenerTouchAllAtOnce::create();
    joystick->onTouchesCancelled = [this](const std::vector<Touch*>& touches) {
        m_heard.push_back("joystick:cancelled " + std::to_string(touches.size()));
    };
    input().addEventListenerWithSceneGraphPriority(joystick, m_scene);

    input().touchBegan(1, Vec2(5, 5));
    director().replaceScene(TransitionFade::create(0.5f, Scene::create()));
    // A frame of zero length lets the transition begin without moving it forward.
    director().mainLoop(0.0f);
    EXPECT_THAT(m_heard, ElementsAre("fixed:began", "fixed:cancelled", "joystick:cancelled 1"));
    // The finger lifts while input is suspended. The cancellation has already closed this touch,
    // so the end must reach nobody.
    input().touchEnded(1, Vec2(5, 5));
    // Six steps of 0.1 s outlast the 0.5 s fade. The check after it makes sure input is open
    // again, since otherwise the silence expected below would mean nothing.
    runFor(0.6f, 0.1f);
    ASSERT_FALSE(director().isInputSuspended());

    m_heard.clear();
    input().touchBegan(1, Vec2(5, 5));
    input().touchEnded(1, Vec2(5, 5));
    EXPECT_THAT(m_heard, ElementsAre("fixed:began")) << "refused, so no end";
}

// The order is kept between events; every change that moves a listener in it counts at the
// next event.
TEST_F(Input, TheOrderFollowsEveryChangeOfTheTree) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* holder = Node::create();
    m_scene->addChild(a, 1);
    m_scene->addChild(b, 2);
    m_scene->addChild(holder, 3);
    claimer(a, "a", false);
    claimer(b, "b", false);
    struct Row {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> heard;
    };
    // The rows build on one another: each change applies to the tree the earlier ones left, so
    // they cannot be reordered or run alone. For example, b drops behind a at global z 0 only
    // because a's local z was raised to 5 before.
    const Row rows[] = {
        {"as built", [] {}, {"b:began", "a:began"}},
        {"a local z above b", [a] { a->setLocalZOrder(5); }, {"a:began", "b:began"}},
        {"b a global z above", [b] { b->setGlobalZOrder(1.0f); }, {"b:began", "a:began"}},
        {"b back to global z 0", [b] { b->setGlobalZOrder(0.0f); }, {"a:began", "b:began"}},
        {"b moved into a node above a",
         [b, holder] {
             // Keeps b alive while it has no parent. Removing it without clean-up matters as well,
             // since clean-up would take away its listener. Inside the holder, b then goes by the
             // holder's z of 6, which beats a's 5.
             b->retain();
             b->removeFromParentAndCleanup(false);
             holder->addChild(b);
             b->release();
             holder->setLocalZOrder(6);
         },
         {"b:began", "a:began"}},
        {"a paused", [a] { a->pause(); }, {"b:began"}},
        {"a resumed and a listener added in front",
         [this, a, holder] {
             a->resume();
             Node* c = Node::create();
             // With z 3 the new node lies in front of b, which has z 0 in the same holder, so c is
             // heard before b.
             holder->addChild(c, 3);
             claimer(c, "c", false);
         },
         {"c:began", "b:began", "a:began"}},
    };
    int id = 0;
    for (const Row& row : rows) {
        row.apply();
        m_heard.clear();
        // A tap yields began and ended lines, and the loop below keeps the began ones, as they are
        // enough to show the order. A fresh id per row rules out claims from the row before.
        input().tap(++id, Vec2(0, 0));
        std::vector<std::string> began;
        for (const std::string& line : m_heard) {
            if (line.ends_with(":began")) {
                began.push_back(line);
            }
        }
        EXPECT_EQ(began, row.heard) << row.change;
    }
}

TEST_F(Input, InputIsDroppedWhileATransitionRuns) {
    claimer(m_scene, "old", false);
    director().replaceScene(TransitionFade::create(1.0f, Scene::create()));
    // Starts the one-second fade without using up any of it, so the input below falls at its very
    // beginning.
    director().mainLoop(0.0f);
    input().tap(1, Vec2(0, 0));
    input().keyPressed(KeyCode::Escape);
    EXPECT_TRUE(m_heard.empty());
}

} // namespace
} // namespace Scena::Testing
