/*
 * Follows scenes through the director: direct replacement, transitions, the draw list of a running
 * transition, the visible area and the final end(). replaceScene only queues a scene and the next
 * mainLoop applies it, so tests often step a frame of 0 s first, which puts the transition at
 * progress 0 before any time is measured. Probe scenes write their life cycle to the shared
 * m_journal, and clearing it between phases leaves just the hooks of the step under test.
 */
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Transition.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

using DirectorScenes = SceneTest;

TEST_F(DirectorScenes, ADirectReplacementExitsTheOldSceneBeforeTheNewOneEnters) {
    director().runWithScene(ProbeScene::create(&m_journal, "a"));
    director().mainLoop(0.0f);
    EXPECT_THAT(m_journal, ElementsAre("a:enter", "a:entered"));
    m_journal.clear();
    director().replaceScene(ProbeScene::create(&m_journal, "b"));
    EXPECT_THAT(m_journal, ElementsAre()) << "replacements wait for the frame";
    director().mainLoop(0.0f);
    // The old scene is left, cleaned up and destroyed before the new one enters, so the two are
    // never active together.
    EXPECT_THAT(m_journal, ElementsAre("a:exiting", "a:exit", "a:cleanup", "a:destroyed", "b:enter",
                                       "b:entered"));
}

TEST_F(DirectorScenes, TheLaterOfTwoReplacementsInOneFrameWinsAndIsLogged) {
    runScene();
    director().replaceScene(ProbeScene::create(&m_journal, "first"));
    ProbeScene* second = ProbeScene::create(&m_journal, "second");
    director().replaceScene(second);
    director().mainLoop(0.0f);
    EXPECT_EQ(director().getRunningScene(), second);
    // The first replacement never enters. Its only trace is its destruction, which comes after the
    // second scene is in place.
    EXPECT_THAT(m_journal, ElementsAre("second:enter", "second:entered", "first:destroyed"));
    EXPECT_EQ(m_log.size(), 1u);
}

// A 0.5 s fade at 60 frames a second: the hooks fire on the frame the replacement is applied
// (t = 0) and on the frame the fade's time is up (t = 0.5), both scenes update all along,
// and while it runs the running scene is the transition.
TEST_F(DirectorScenes, AFadeCallsTheHooksAtItsStartAndEndAndBothScenesUpdate) {
    constexpr float kFrame = 1.0f / 60.0f;
    ProbeScene* outgoing = ProbeScene::create(&m_journal, "out");
    outgoing->scheduleUpdate();
    director().runWithScene(outgoing);
    director().mainLoop(kFrame);
    int outgoingUpdates = 0;
    // Interval 0 makes this run on each frame. The count lives in a local because the outgoing
    // scene is destroyed when the fade ends and could not be asked afterwards.
    outgoing->schedule([&](float) { ++outgoingUpdates; }, 0.0f, "count");
    m_journal.clear();

    ProbeScene* incoming = ProbeScene::create(&m_journal, "in");
    incoming->scheduleUpdate();
    director().replaceScene(TransitionFade::create(0.5f, incoming));
    director().mainLoop(kFrame);
    // Only half of each scene's hooks have fired: the old scene has not exited yet, and the new
    // one has not finished entering.
    EXPECT_THAT(m_journal, ElementsAre("out:exiting", "in:enter"));
    EXPECT_NE(dynamic_cast<TransitionFade*>(director().getRunningScene()), nullptr);
    EXPECT_EQ(dynamic_cast<ProbeScene*>(director().getRunningScene()), nullptr);
    EXPECT_TRUE(director().isInputSuspended());

    int frames = 0;
    // The limit of 40 frames makes a fade that never ends fail the test instead of hanging it.
    while (director().getRunningScene() != incoming && frames < 40) {
        director().mainLoop(kFrame);
        ++frames;
    }
    // 0.5 s at 60 frames a second is 30 frames; the sum of rounded 1/60 s steps may cross the end
    // a frame early or late.
    EXPECT_NEAR(frames, 30, 1) << "ends 0.5 s after it started";
    EXPECT_THAT(m_journal, ElementsAre("out:exiting", "in:enter", "out:exit", "out:cleanup",
                                       "out:destroyed", "in:entered"));
    // The extra one is the frame that applied the replacement, which ran before this loop began to
    // count.
    EXPECT_EQ(outgoingUpdates, frames + 1) << "the outgoing scene updates too";
    EXPECT_NEAR(incoming->updates, frames, 1) << "the incoming scene updates during the fade";
    EXPECT_FALSE(director().isInputSuspended());
}

TEST_F(DirectorScenes, TransitionsShowTheirProgress) {
    const float height = director().getWinSize().height;
    runScene();
    Scene* incoming = Scene::create();
    director().replaceScene(TransitionMoveInT::create(1.0f, incoming));
    director().mainLoop(0.0f);
    EXPECT_EQ(incoming->getPositionY(), height) << "starts above the screen";
    director().mainLoop(0.25f);
    // At a quarter of the time, three quarters of the height are still to go.
    EXPECT_FLOAT_EQ(incoming->getPositionY(), height * 0.75f);
    runFrames(3, 0.25f);
    EXPECT_EQ(director().getRunningScene(), incoming);
    EXPECT_EQ(incoming->getPosition(), Vec2(0, 0));

    Scene* fromBelow = Scene::create();
    director().replaceScene(TransitionMoveInB::create(1.0f, fromBelow));
    director().mainLoop(0.0f);
    director().mainLoop(0.5f);
    // Comes from the other side, so the offset is negative: half the height below its place at
    // half the time.
    EXPECT_FLOAT_EQ(fromBelow->getPositionY(), -height * 0.5f);

    Scene* faded = Scene::create();
    auto* fade = TransitionFade::create(1.0f, faded);
    director().replaceScene(fade);
    director().mainLoop(0.0f);
    // The move from below was only half done. Replacing it ends it at once, and its scene is put
    // at its final place, not left at half height.
    EXPECT_EQ(director().getRunningScene(), fade) << "a replacement ends the running one";
    EXPECT_EQ(fromBelow->getPosition(), Vec2(0, 0));
    director().mainLoop(0.25f);
    // The curtain closes over the first half of the fade and opens over the second. At 0.25 s it
    // is half closed, 0.5 * 255 = 127.5, cut to 127. At 0.75 s it is half open again with the same
    // value, so only isShowingIncoming() tells the two moments apart.
    EXPECT_EQ(fade->getCurtainOpacity(), 127);
    EXPECT_FALSE(fade->isShowingIncoming());
    director().mainLoop(0.5f);
    EXPECT_EQ(fade->getCurtainOpacity(), 127);
    EXPECT_TRUE(fade->isShowingIncoming());

    auto* tiles = TransitionFadeUp::create(1.0f, Scene::create());
    director().replaceScene(tiles);
    director().mainLoop(0.0f);
    director().mainLoop(0.5f);
    // Rows count from the bottom, and the second argument is the number of rows.
    EXPECT_EQ(tiles->getRowOpacity(0, 8), 0) << "the bottom row is gone first";
    EXPECT_EQ(tiles->getRowOpacity(7, 8), 255) << "the top row is still there";
}

// A scene of one 100 x 100 sprite, named by its frame, at (200, 100).
Scene* sceneShowing(const std::string& frame) {
    Scene* scene = Scene::create();
    Sprite* sprite =
        Sprite::createWithSpriteFrame(SpriteFrame::create(frame, Rect(0, 0, 100, 100)));
    // The position is that of the sprite's centre, so its lower edge is at 100 - 50 = 50, the
    // value the draw list tests expect in world.ty.
    sprite->setPosition(200, 100);
    scene->addChild(sprite);
    return scene;
}

// Turns a draw list into names in drawing order, back to front. An item with no sprite frame is
// written as its opacity and "curtain", so one comparison checks order, content and opacity.
std::vector<std::string> framesOf(const DrawList& list) {
    std::vector<std::string> frames;
    for (const DrawItem& item : list.items) {
        frames.push_back(item.frame != nullptr ? item.frame->getName()
                                               : std::to_string(item.opacity) + " curtain");
    }
    return frames;
}

// The draw list of a running transition, 0.2 s into 0.5 s: what the renderer draws of it.
TEST_F(DirectorScenes, ARunningTransitionDrawsTheScenesItHandsOverBetween) {
    const float height = director().getWinSize().height;
    director().runWithScene(sceneShowing("old"));
    director().mainLoop(0.0f);

    director().replaceScene(TransitionMoveInT::create(0.5f, sceneShowing("new")));
    director().mainLoop(0.0f);
    director().mainLoop(0.2f);
    DrawList list = buildDrawList(*director().getRunningScene());
    EXPECT_THAT(framesOf(list), ElementsAre("old", "new")) << "the incoming scene on top";
    // Must hold before the items are read by index.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FLOAT_EQ(list.items[0].world.ty, 50.0f) << "the outgoing scene where it was";
    // Progress is 0.2 / 0.5 = 0.4, which leaves 0.6 of the height above the sprite's own 50.
    EXPECT_FLOAT_EQ(list.items[1].world.ty, 50.0f + height * 0.6f)
        << "the incoming one still 60 % above the screen";
    // Another 0.4 s takes the transition past its 0.5 s, so "new" is the running scene and the
    // outgoing one in the next transition.
    runFrames(2, 0.2f);

    director().replaceScene(TransitionFade::create(0.5f, sceneShowing("faded")));
    director().mainLoop(0.0f);
    director().mainLoop(0.2f);
    list = buildDrawList(*director().getRunningScene());
    // At 0.4 of the fade the curtain is 0.4 / 0.5 = 0.8 closed, and 0.8 * 255 = 204. It is still
    // the first half, so the scene beneath is the outgoing one.
    EXPECT_THAT(framesOf(list), ElementsAre("new", "204 curtain"));
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::ColorLayer);
    EXPECT_EQ(list.items[1].node->getContentSize(), director().getWinSize());
    runFrames(2, 0.2f);

    auto* tiles = TransitionFadeUp::create(0.5f, sceneShowing("under"));
    director().replaceScene(tiles);
    director().mainLoop(0.0f);
    director().mainLoop(0.2f);
    list = buildDrawList(*director().getRunningScene());
    // The incoming scene is drawn whole and first; over it comes the outgoing scene once for each
    // row still visible, clipped to that row.
    std::vector<std::string> expected = {"under"};
    std::size_t rows = 0;
    for (int row = 0; row < TransitionFadeUp::kRows; ++row) {
        // Adds 1 for a row that still has some opacity and 0 for one that is gone.
        rows += tiles->getRowOpacity(row, TransitionFadeUp::kRows) != 0;
    }
    // With no rows left the loop below would check nothing, and with all of them left the tiles
    // would not have started to go.
    ASSERT_GT(rows, 0u);
    ASSERT_LT(rows, std::size_t(TransitionFadeUp::kRows)) << "the lowest rows are gone";
    ASSERT_EQ(list.items.size(), 1 + rows);
    EXPECT_EQ(list.clips.size(), rows);
    const float band = height / float(TransitionFadeUp::kRows);
    // Starts at 1, since item 0 is the incoming scene.
    for (std::size_t i = 1; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        EXPECT_EQ(item.frame->getName(), "faded");
        // Checked before the cast to an unsigned index, where a negative value would become a huge
        // one.
        ASSERT_GE(item.clip, 0);
        const ClipRegion& clip = list.clips[std::size_t(item.clip)];
        // Finds the row from the clip's lower edge: an edge three bands up is row 3. Rounding
        // takes up the small float error that a plain cast could turn into the row below.
        const int row = int(std::lround(clip.rect.minY() / band));
        EXPECT_EQ(item.opacity, tiles->getRowOpacity(row, TransitionFadeUp::kRows)) << row;
        EXPECT_FLOAT_EQ(clip.rect.size.height, band);
    }
}

TEST_F(DirectorScenes, VisibleSizeFollowsTheNoBorderPolicy) {
    struct Row {
        const char* name;
        Size frame;
        Size visible;
        Vec2 origin;
    };
    // The larger of the two ratios of frame to design size becomes the scale, and the origin is
    // half of what is cut. For 1024 x 768 the ratios are 1 and 1.333, so 768 of the 1024 units of
    // width stay visible and x starts at 256 / 2 = 128. For 2560 x 1080 they are 2.5 and 1.875, so
    // 1080 / 2.5 = 432 units of height remain and y starts at 72.
    const Row rows[] = {
        {"same shape", {2048, 1152}, {1024, 576}, {0, 0}},
        {"4:3 cuts the sides", {1024, 768}, {768, 576}, {128, 0}},
        {"16:10 cuts top and bottom", {1280, 800}, {921.6f, 576}, {51.2f, 0}},
        {"21:9 cuts top and bottom", {2560, 1080}, {1024, 432}, {0, 72}},
    };
    for (const Row& row : rows) {
        director().setFrameSize(row.frame);
        director().setDesignResolutionSize(1024, 576, ResolutionPolicy::NoBorder);
        const Size visible = director().getVisibleSize();
        const Vec2 origin = director().getVisibleOrigin();
        EXPECT_NEAR(visible.width, row.visible.width, 1e-3f) << row.name;
        EXPECT_NEAR(visible.height, row.visible.height, 1e-3f) << row.name;
        EXPECT_NEAR(origin.x, row.origin.x, 1e-3f) << row.name;
        EXPECT_NEAR(origin.y, row.origin.y, 1e-3f) << row.name;
        // The window size stays the design size whatever the frame; only the visible part changes.
        EXPECT_EQ(director().getWinSize(), Size(1024, 576)) << row.name;
    }
}

TEST_F(DirectorScenes, EndExitsTheScenesOfARunningTransition) {
    director().runWithScene(ProbeScene::create(&m_journal, "out"));
    director().mainLoop(0.0f);
    director().replaceScene(TransitionFade::create(1.0f, ProbeScene::create(&m_journal, "in")));
    // Applies the fade, so both scenes are entered when the end comes. The hooks this fires are
    // cleared from the journal.
    director().mainLoop(0.0f);
    m_journal.clear();
    // Works at once, without another frame: the outgoing scene goes first, then the incoming one,
    // which exits although it never got as far as "entered".
    director().end();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_THAT(m_journal, ElementsAre("out:exit", "out:cleanup", "out:destroyed", "in:exit",
                                       "in:cleanup", "in:destroyed"));
}

} // namespace
} // namespace Scena::Testing
