/*
 * Checks what actions do to a node: their end states, the values on the way, the setters they
 * call, and how they are cloned, reversed, tagged and stopped. Most tests call `build` for a scene
 * with one sprite and one progress timer, run an action on the sprite, step the director by chosen
 * frame times and compare the result. `NodeState` gathers the values to compare, so that a change
 * in a property the action should leave alone shows up as well. Tests that loop over rows tear the
 * fixture down and set it up again, so no row sees the leftovers of another.
 */
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <ostream>

namespace Scena::Testing {
namespace {

// Everything an action can change on the sprite it runs on and on the progress timer next to
// it, compared exactly.
struct NodeState {
    Vec3 position;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    int opacity = 255;
    Color3B color;
    bool visible = true;
    std::string frame;
    float percentage = 0.0f;
    bool attached = true;

    // Compares member by member with no tolerance for the floats, so an action that stops a
    // rounding error short of its target fails.
    bool operator==(const NodeState&) const = default;
};

// Lets a failed comparison print both states in readable form. The casts make the colour channels
// print as numbers, since a byte would print as a character.
std::ostream& operator<<(std::ostream& out, const NodeState& s) {
    return out << "pos (" << s.position.x << ", " << s.position.y << ", " << s.position.z
               << ") scale (" << s.scaleX << ", " << s.scaleY << ") rot " << s.rotation
               << " opacity " << s.opacity << " colour (" << int(s.color.r) << ", "
               << int(s.color.g) << ", " << int(s.color.b) << ") visible " << s.visible
               << " frame '" << s.frame << "' percent " << s.percentage << " attached "
               << s.attached;
}

// The tests call `build` themselves instead of leaving it to `SetUp`, because some need a fresh
// scene for each row and one test needs none of these nodes.
class ActionKinds : public SceneTest {
public:
    void build() {
        m_scene = runScene();
        // The widths differ so that the sprite's content size also tells which frame it shows.
        m_frames = {SpriteFrame::create("f1", Rect(0, 0, 10, 10)),
                    SpriteFrame::create("f2", Rect(0, 0, 20, 10)),
                    SpriteFrame::create("f3", Rect(0, 0, 30, 10))};
        // The test holds its own reference to each frame, because a frame the sprite is not
        // showing might otherwise have no owner between two animations.
        for (SpriteFrame* frame : m_frames) {
            frame->retain();
        }
        m_sprite = Sprite::createWithSpriteFrame(m_frames[0]);
        // Position, z, opacity and colour all start away from their usual defaults, so an action
        // that wrongly resets one of them is noticed.
        m_sprite->setPosition3D(Vec3{100, 50, 7});
        m_sprite->setOpacity(200);
        m_sprite->setColor({10, 20, 30});
        // Kept for reading the end state, also after a remove-self.
        m_sprite->retain();
        m_scene->addChild(m_sprite);
        m_timer = ProgressTimer::create(Sprite::create());
        m_timer->setPercentage(10.0f);
        m_scene->addChild(m_timer);
    }
    // Works without a `build` before it, and a second time in a row: the emptied list and the null
    // sprite keep each reference from being released twice. The test's references go before the
    // base class takes the scene down.
    void TearDown() override {
        for (SpriteFrame* frame : m_frames) {
            frame->release();
        }
        m_frames.clear();
        if (m_sprite != nullptr) {
            m_sprite->release();
            m_sprite = nullptr;
        }
        SceneTest::TearDown();
    }
    NodeState state() const {
        NodeState s;
        s.position = m_sprite->getPosition3D();
        s.scaleX = m_sprite->getScaleX();
        s.scaleY = m_sprite->getScaleY();
        s.rotation = m_sprite->getRotation();
        s.opacity = m_sprite->getOpacity();
        s.color = m_sprite->getColor();
        s.visible = m_sprite->isVisible();
        s.frame = m_sprite->getSpriteFrame() ? m_sprite->getSpriteFrame()->getName() : "";
        s.percentage = m_timer->getPercentage();
        // Turns false after a remove-self; the sprite can still be read then thanks to the
        // reference taken in `build`.
        s.attached = m_sprite->getParent() != nullptr;
        return s;
    }
    Animation* animation() const {
        // Three frames of 0.1 s each, so the whole animation lasts 0.3 s.
        return Animation::create(std::vector<SpriteFrame*>(m_frames.begin(), m_frames.end()), 0.1f);
    }

    Scene* m_scene = nullptr;
    Sprite* m_sprite = nullptr;
    ProgressTimer* m_timer = nullptr;
    std::vector<SpriteFrame*> m_frames;
};

// The action is made by a function, not stored, because each run needs a new one, and some depend
// on the timer or frames that `build` has just created.
struct KindRow {
    const char* name;
    std::function<Action*(ActionKinds&)> make;
};

// Every kind lands on the same end state whether the frames are short or long.
TEST_F(ActionKinds, EveryKindReachesTheSameEndAtShortAndLongFrames) {
    const KindRow rows[] = {
        {"move-by 2D", [](auto&) { return MoveBy::create(1.0f, Vec2(30.5f, -12.25f)); }},
        {"move-by 3D",
         [](auto&) {
             return MoveBy::create(1.0f, Vec3{3, 4, 5});
         }},
        {"move-to 2D keeps z", [](auto&) { return MoveTo::create(0.7f, Vec2(-3.3f, 8.1f)); }},
        {"move-to 3D",
         [](auto&) {
             return MoveTo::create(0.7f, Vec3{1, 2, 3});
         }},
        {"scale-to", [](auto&) { return ScaleTo::create(0.5f, 2.5f); }},
        {"scale-to per axis", [](auto&) { return ScaleTo::create(0.5f, -1.0f, 0.3f); }},
        {"scale-by", [](auto&) { return ScaleBy::create(0.5f, 1.5f, 0.5f); }},
        {"rotate-to", [](auto&) { return RotateTo::create(0.9f, 720.0f); }},
        {"rotate-by", [](auto&) { return RotateBy::create(0.9f, -270.0f); }},
        {"fade-in", [](auto&) { return FadeIn::create(0.4f); }},
        {"fade-out", [](auto&) { return FadeOut::create(0.4f); }},
        {"fade-to", [](auto&) { return FadeTo::create(0.4f, 100); }},
        {"tint-to", [](auto&) { return TintTo::create(0.6f, 255, 128, 0); }},
        {"blink", [](auto&) { return Blink::create(1.0f, 5); }},
        {"frame animation", [](ActionKinds& t) { return Animate::create(t.animation()); }},
        {"frame animation reversed",
         [](ActionKinds& t) { return Animate::create(t.animation())->reverse(); }},
        {"progress-to",
         [](ActionKinds& t) {
             // The action runs on the sprite but changes the timer, so the check for running
             // actions on the sprite covers it too.
             return TargetedAction::create(t.m_timer, ProgressTo::create(1.0f, 75.0f));
         }},
        {"delay", [](auto&) { return DelayTime::create(0.3f); }},
        {"call-function", [](auto&) { return CallFunc::create([] {}); }},
        {"show",
         [](auto&) {
             // Hides first, because the sprite is visible from the start and a show alone would
             // change nothing.
             return Sequence::create({Hide::create(), Show::create()});
         }},
        {"hide", [](auto&) { return Hide::create(); }},
        {"place", [](auto&) { return Place::create(Vec2(9, 9)); }},
        {"remove-self", [](auto&) { return RemoveSelf::create(); }},
        {"sequence",
         [](auto&) {
             // The parts meet at 0.3 s and 0.5 s and end at 0.6 s. With steps of 0.25 s the move
             // ends in the middle of a step, and the whole scaling falls within a single one.
             return Sequence::create({MoveBy::create(0.3f, Vec2(5, 0)), DelayTime::create(0.2f),
                                      ScaleTo::create(0.1f, 3.0f)});
         }},
        {"spawn",
         [](auto&) {
             // The parts end at 0.3 s, 0.8 s and 0.1 s, so the shorter ones must hold their end
             // values while the rotation goes on.
             return Spawn::create({MoveBy::create(0.3f, Vec2(5, 0)), RotateBy::create(0.8f, 45),
                                   FadeTo::create(0.1f, 0)});
         }},
        {"repeat", [](auto&) { return Repeat::create(RotateBy::create(0.15f, 10.0f), 4); }},
        {"ease-in", [](auto&) { return EaseIn::create(MoveBy::create(0.5f, Vec2(7, 7)), 3); }},
        {"ease-out", [](auto&) { return EaseOut::create(ScaleTo::create(0.5f, 0.25f), 2); }},
        {"ease-in-out",
         [](auto&) { return EaseInOut::create(RotateTo::create(0.5f, 33.0f), 2.5f); }},
        {"back-in", [](auto&) { return EaseBackIn::create(MoveTo::create(0.5f, Vec2(1, 1))); }},
        {"back-out", [](auto&) { return EaseBackOut::create(FadeTo::create(0.5f, 250)); }},
        {"back-in-out", [](auto&) { return EaseBackInOut::create(ScaleTo::create(0.5f, 0.4f)); }},
        {"bounce-in", [](auto&) { return EaseBounceIn::create(MoveBy::create(0.5f, Vec2(0, 9))); }},
        {"bounce-out",
         [](auto&) {
             return EaseBounceOut::create(
                 Spawn::create({MoveTo::create(1.0f, Vec2(3, 3)), RotateBy::create(1.0f, 360)}));
         }},
        {"bounce-in-out",
         [](auto&) {
             // Puts an ease around a sequence that has an instant action between two timed ones,
             // so the eased time has to carry all three to their ends.
             return EaseBounceInOut::create(Sequence::create(
                 {ScaleTo::create(0.3f, 2.0f), CallFunc::create([] {}), FadeOut::create(0.2f)}));
         }},
    };
    for (const KindRow& row : rows) {
        NodeState ends[2];
        // Steps of 1/60 s give many small updates; steps of 0.25 s finish the shortest kinds in a
        // single one.
        const float steps[2] = {1.0f / 60.0f, 0.25f};
        for (int i = 0; i < 2; ++i) {
            build();
            m_sprite->runAction(row.make(*this));
            // Two seconds are twice the longest duration in the table, so each action is over by
            // then with either step.
            runFor(2.0f, steps[i]);
            EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u) << row.name;
            // A copy of the values, which stays usable after the sprite is released in the next
            // step.
            ends[i] = state();
            // Replaces the whole fixture between runs. The framework's own `TearDown` at the end
            // of the test then meets a fixture without sprite or frames.
            TearDown();
            SetUp();
        }
        EXPECT_EQ(ends[0], ends[1]) << row.name;
    }
}

TEST_F(ActionKinds, EndStatesAreTheTargetsExactly) {
    build();
    // Starts off zero so that the rotation to -10 has to cross it.
    m_sprite->setRotation(10.0f);
    m_sprite->runAction(Spawn::create({
        EaseBackOut::create(MoveTo::create(0.5f, Vec2(0.3f, 0.7f))),
        EaseBounceIn::create(ScaleTo::create(0.5f, 0.1f, 0.9f)),
        EaseInOut::create(RotateTo::create(0.5f, -10.0f), 3),
        EaseBackIn::create(TintTo::create(0.5f, 1, 2, 3)),
        EaseOut::create(FadeTo::create(0.5f, 77), 2),
    }));
    runFor(0.5f, 1.0f / 60.0f);
    // Begins as a copy of the actual state, so the comparison tests the fields assigned below;
    // visibility, frame, percentage and attachment are equal by construction.
    NodeState expected = state();
    // The target has no z of its own, so the 7 from `build` must survive the move.
    expected.position = Vec3{0.3f, 0.7f, 7};
    expected.scaleX = 0.1f;
    expected.scaleY = 0.9f;
    expected.rotation = -10.0f;
    expected.color = {1, 2, 3};
    expected.opacity = 77;
    EXPECT_EQ(state(), expected);
}

TEST_F(ActionKinds, RotateToFollowsTheLiteralDifference) {
    struct Row {
        const char* name;
        float start;
        float target;
        float atHalf;
    };
    // The value at half time is start + (target - start) / 2. From 170 to -170 that is 170 - 340 /
    // 2 = 0, where a rotation by the shorter way would pass through 180 instead.
    const Row rows[] = {
        {"to 720 from 0 spins two turns", 0, 720, 360},
        {"to 360 from 720 spins one turn back", 720, 360, 540},
        {"rocking from 10 to -10 swings through 0", 10, -10, 0},
        {"no folding past a half turn", 170, -170, 0},
    };
    for (const Row& row : rows) {
        build();
        m_sprite->setRotation(row.start);
        m_sprite->runAction(RotateTo::create(1.0f, row.target));
        director().mainLoop(0.5f);
        // Halfway the value is computed, so a small rounding error is allowed; the end below must
        // match exactly.
        EXPECT_FLOAT_EQ(m_sprite->getRotation(), row.atHalf) << row.name;
        director().mainLoop(0.5f);
        EXPECT_EQ(m_sprite->getRotation(), row.target) << row.name;
        TearDown();
        SetUp();
    }
}

// A sprite that notes every position, scale and rotation setter it hears, as game sprites
// that follow their own scale do.
class SetterProbe : public Sprite {
public:
    static SetterProbe* create() { return createObject<SetterProbe>(); }
    void setPosition(const Vec2& position) override {
        // Noted first and then passed on, so the sprite still moves and the action works with real
        // values.
        heard.push_back("setPosition");
        Sprite::setPosition(position);
    }
    void setScale(float scale) override {
        heard.push_back("setScale");
        Sprite::setScale(scale);
    }
    void setScaleX(float scaleX) override {
        heard.push_back("setScaleX");
        Sprite::setScaleX(scaleX);
    }
    void setScaleY(float scaleY) override {
        heard.push_back("setScaleY");
        Sprite::setScaleY(scaleY);
    }
    void setRotation(float degrees) override {
        heard.push_back("setRotation");
        Sprite::setRotation(degrees);
    }

    // Names in call order. The tests compare the whole list, so an extra call, a missing one or a
    // swapped pair fails.
    std::vector<std::string> heard;
};

TEST_F(ActionKinds, ActionsSetThroughTheSettersANodeOverrides) {
    struct Row {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        std::vector<std::string> heard;
    };
    // A uniform scale has to arrive as one `setScale` and not as two calls per axis, otherwise a
    // node that overrides just `setScale` would miss it.
    const Row rows[] = {
        {"uniform scale to", [] { return ScaleTo::create(0.1f, 2.0f); }, {"setScale"}},
        {"uniform scale by", [] { return ScaleBy::create(0.1f, 2.0f); }, {"setScale"}},
        {"scale to two factors",
         [] { return ScaleTo::create(0.1f, 2.0f, 3.0f); },
         {"setScaleX", "setScaleY"}},
        {"move to", [] { return MoveTo::create(0.1f, Vec2(5, 6)); }, {"setPosition"}},
        {"move by", [] { return MoveBy::create(0.1f, Vec2(5, 6)); }, {"setPosition"}},
        {"place", [] { return Place::create(Vec2(5, 6)); }, {"setPosition"}},
        {"rotate to", [] { return RotateTo::create(0.1f, 90.0f); }, {"setRotation"}},
        {"rotate by", [] { return RotateBy::create(0.1f, 90.0f); }, {"setRotation"}},
    };
    Scene* scene = runScene();
    for (const Row& row : rows) {
        SetterProbe* probe = SetterProbe::create();
        scene->addChild(probe);
        // Drops whatever creating the probe and adding it to the scene made it note.
        probe->heard.clear();
        probe->runAction(row.make());
        // The step is as long as the timed actions, so each finishes in one update and its setter
        // is heard once.
        director().mainLoop(0.1f);
        EXPECT_EQ(probe->heard, row.heard) << row.name;
    }
}

TEST_F(ActionKinds, FadesAndTintsInterpolateAndHoldOvershootInRange) {
    build();
    m_sprite->setOpacity(0);
    m_sprite->runAction(FadeIn::create(1.0f));
    director().mainLoop(0.5f);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(m_sprite->getOpacity(), 127);
    director().mainLoop(0.5f);
    EXPECT_EQ(m_sprite->getOpacity(), 255);

    // Back-in pulls below the start first: opacity stays at 0 instead of wrapping.
    m_sprite->setOpacity(0);
    m_sprite->runAction(EaseBackIn::create(FadeTo::create(1.0f, 255)));
    director().mainLoop(0.1f);
    EXPECT_EQ(m_sprite->getOpacity(), 0);

    m_sprite->setColor({0, 0, 0});
    // The fade above is still running, but it changes the opacity alone and leaves the colour to
    // this tint.
    m_sprite->runAction(TintTo::create(1.0f, 200, 100, 50));
    director().mainLoop(0.5f);
    EXPECT_EQ(m_sprite->getColor(), (Color3B{100, 50, 25}));
}

TEST_F(ActionKinds, BlinkTogglesAndRestoresVisibility) {
    build();
    m_sprite->runAction(Blink::create(1.0f, 2));
    std::vector<bool> seen;
    // Two blinks in one second take 0.5 s each, visible in the first half and hidden in the
    // second. Samples at 0.25 and 0.375 s are hidden, 0.5 and 0.625 s visible, 0.75 and 0.875 s
    // hidden, and at 1 s the sprite is visible again.
    for (int i = 0; i < 8; ++i) {
        director().mainLoop(0.125f);
        seen.push_back(m_sprite->isVisible());
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(true, false, false, true, true, false, false, true));

    Action* blink = m_sprite->runAction(Blink::create(1.0f, 3));
    // Each of the three blinks lasts a third of a second and hides the sprite from about 0.167 to
    // 0.333 s, so 0.25 s lies in the hidden part.
    director().mainLoop(0.25f);
    ASSERT_FALSE(m_sprite->isVisible());
    m_sprite->stopAction(blink);
    EXPECT_TRUE(m_sprite->isVisible()) << "stopping gives back the visibility of the start";
}

TEST_F(ActionKinds, FrameAnimationShowsEachFrameForItsShareAndReversePlaysBackwards) {
    build();
    // Runs the action and returns the name of the frame shown after each step. The steps passed in
    // add up to at least the 0.3 s of the animation, so one call's action does not run on into the
    // next.
    auto frameAfter = [&](Action* action, std::initializer_list<float> steps) {
        std::vector<std::string> names;
        m_sprite->runAction(action);
        for (float dt : steps) {
            director().mainLoop(dt);
            names.push_back(m_sprite->getSpriteFrame()->getName());
        }
        return names;
    };
    // Samples at 0.05, 0.15 and 0.25 s fall in the middle of a frame's time, away from borders
    // where rounding could decide; at 0.35 s the animation is over and its last frame stays.
    EXPECT_THAT(frameAfter(Animate::create(animation()), {0.05f, 0.1f, 0.1f, 0.1f}),
                ::testing::ElementsAre("f1", "f2", "f3", "f3"));
    EXPECT_EQ(m_sprite->getContentSize(), Size(30, 10)) << "the sprite takes the frame's size";
    EXPECT_THAT(frameAfter(Animate::create(animation())->reverse(), {0.05f, 0.1f, 0.15f}),
                ::testing::ElementsAre("f3", "f2", "f1"));

    Animation* restoring = animation();
    restoring->setRestoreOriginalFrame(true);
    // The first sample, at 0.15 s, is the animation's own second frame. The second, at 0.35 s,
    // shows the restored f2, where an animation without restoring would have left f3.
    m_sprite->setSpriteFrame(m_frames[1]);
    EXPECT_THAT(frameAfter(Animate::create(restoring), {0.15f, 0.2f}),
                ::testing::ElementsAre("f2", "f2"))
        << "back on the frame it had before the animation";
}

TEST_F(ActionKinds, FrameIShowsFromIDelaysUntilTheNextFrameBegins) {
    build();
    auto* frames =
        Animation::create(std::vector<SpriteFrame*>(m_frames.begin(), m_frames.end()), 0.25f);
    m_sprite->runAction(Animate::create(frames));
    std::vector<std::string> names;
    for (int step = 0; step < 4; ++step) {
        // Read before the step, so the names belong to 0, 0.25, 0.5 and 0.75 s. These times have
        // exact float values, which makes a test right on the frame borders possible.
        names.push_back(m_sprite->getSpriteFrame()->getName());
        director().mainLoop(0.25f);
    }
    // Before the first step the sprite still has its own frame (f1 here); at 0.25 s exactly
    // the second frame begins; the last one stays once the animation is over.
    EXPECT_THAT(names, ::testing::ElementsAre("f1", "f2", "f3", "f3"));
}

TEST_F(ActionKinds, InstantKindsActOnce) {
    build();
    int calls = 0;
    m_sprite->runAction(Sequence::create(
        {Hide::create(), Place::create(Vec2(4, 5)), CallFunc::create([&] { ++calls; })}));
    // A step of no length is enough for instant actions, and the whole sequence runs within it.
    director().mainLoop(0.0f);
    EXPECT_FALSE(m_sprite->isVisible());
    EXPECT_EQ(m_sprite->getPosition3D(), (Vec3{4, 5, 7})) << "place keeps z";
    // One more frame would expose a call that is made again after the sequence has ended.
    director().mainLoop(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionKinds, ClonesAreDeepAndCopyClosuresByValue) {
    build();
    int counter = 0;
    // `counter` is captured by reference and `n` by value: both clones add to the same counter,
    // each with its own copy of `n`.
    auto* original = Sequence::create(
        {MoveBy::create(0.2f, Vec2(10, 0)), CallFunc::create([&counter, n = 1] { counter += n; })});
    // Never run itself, the original is held by no node and needs this reference until the last
    // check.
    original->retain();
    Node* other = Node::create();
    m_scene->addChild(other);
    other->runAction(original->clone());
    m_sprite->runAction(original->clone());
    runFrames(3, 0.1f);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(other->getPositionX(), 10.0f);
    // The sprite started at x 100 and the other node at 0, so each clone moved its own node by 10.
    EXPECT_EQ(m_sprite->getPositionX(), 110.0f);
    EXPECT_EQ(original->getRunner(), nullptr) << "the template itself never ran";
    original->release();
}

TEST_F(ActionKinds, ReversesUndoRelativeKindsAndRefuseAbsoluteOnes) {
    build();
    auto* forward =
        Sequence::create({MoveBy::create(0.2f, Vec2(10, 4)), ScaleBy::create(0.2f, 2.0f),
                          RotateBy::create(0.2f, 30), FadeOut::create(0.1f)});
    // Each direction takes 0.7 s, so both are done well within the 2 s run below.
    m_sprite->runAction(Sequence::create({forward, forward->reverse()}));
    runFor(2.0f, 0.05f);
    EXPECT_EQ(m_sprite->getPosition3D(), (Vec3{100, 50, 7}));
    EXPECT_EQ(m_sprite->getScale(), 1.0f);
    EXPECT_EQ(m_sprite->getRotation(), 0.0f);
    // The sprite began at 200, yet the way back ends at 255, because a fade-in goes to full
    // opacity and not to the value before the fade-out.
    EXPECT_EQ(m_sprite->getOpacity(), 255) << "fade-out reverses to fade-in";

    // An absolute target does not say where the node came from, so there is nothing to reverse to.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    // One part without a reverse is enough to leave the whole sequence without one.
    EXPECT_EQ(Sequence::create({DelayTime::create(1), ScaleTo::create(1, 2)})->reverse(), nullptr);
}

// No frame runs in this test, so the counts must change as soon as an action is started or
// stopped.
TEST_F(ActionKinds, TagsStopAndCountActions) {
    build();
    Node* other = Node::create();
    m_scene->addChild(other);
    Action* tagged = MoveBy::create(1.0f, Vec2(1, 0));
    tagged->setTag(4);
    m_sprite->runAction(tagged);
    Action* tagged2 = RotateBy::create(1.0f, 1);
    tagged2->setTag(4);
    m_sprite->runAction(tagged2);
    Action* plain = m_sprite->runAction(DelayTime::create(1.0f));
    other->runAction(DelayTime::create(1.0f));
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 3u);
    // With two actions under one tag, the one started first is found.
    EXPECT_EQ(m_sprite->getActionByTag(4), tagged);

    // Stops a single action per call; the second one with the same tag keeps running.
    m_sprite->stopActionByTag(4);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(m_sprite->getActionByTag(4), tagged2);
    m_sprite->stopAction(plain);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 1u);
    m_sprite->runAction(plain);
    // Removes the remaining tagged action and leaves the untagged delay, which is the one still
    // counted.
    m_sprite->stopAllActionsByTag(4);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 1u);
    m_sprite->stopAllActions();
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u) << "stop-all touches only its node";
}

} // namespace
} // namespace Scena::Testing
