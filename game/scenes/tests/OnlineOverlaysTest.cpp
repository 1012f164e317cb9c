// The overlays of online and level-mode games: the player colours, the pointers at the edge
// of the screen, the notice stack and its fade, and the level-mode HUD with its star counters.
#include "core/elements/states/AscendoModeState.h"
#include "core/session/client/InGameMessageQueue.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/camera/MapCamera.h"
#include "core/view/camera/PlayerMarkerHUD.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/online/ChatShell.h"
#include "game/scenes/online/PlayerColors.h"
#include "game/scenes/online/PlayerMarkersHUD2D.h"
#include "game/scenes/tests/OverlayTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/layout/RLM.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using OnlineOverlays = GameScenesTesting::OverlayTest;

TEST(PlayerColors, FiftySixColoursByClientIdModulo) {
    FillPlayerColors();
    // Stops the test when the size is wrong, because the lines below index into the table.
    ASSERT_THAT(g_playerColor, SizeIs(56));
    // Entry 0 is black and partly transparent with alpha 100; the loop at the end expects alpha
    // 255 from entry 1 on.
    EXPECT_EQ(g_playerColor[0], (Scena::Color4B{0, 0, 0, 100}));
    const struct {
        uint32_t clientId;
        Scena::Color3B colour;
    } rows[] = {
        {1, {255, 0, 0}},      {6, {0, 255, 255}}, {7, {128, 0, 0}},
        {13, {128, 128, 128}}, {14, {192, 0, 0}},  {17, {192, 192, 0}},
        {55, {224, 224, 224}}, {56, {0, 0, 0}},    {57, {255, 0, 0}},
    };
    // The id wraps at 56: 55 reads the last entry, 56 % 56 = 0 reads the black one, and 57 % 56 =
    // 1 gives the same red as client 1. The lookup's result has no alpha, so entry 0 compares as
    // plain black.
    for (const auto& row : rows) {
        EXPECT_EQ(GetPlayerColor(row.clientId), row.colour) << "client " << row.clientId;
    }
    for (size_t index = 1; index < g_playerColor.size(); ++index) {
        EXPECT_EQ(g_playerColor[index].a, 255) << index;
    }
}

TEST_F(OnlineOverlays, APointerShowsForAPlayerOutOfViewAndHidesWhenBack) {
    Zaro::SteerableUnitManager units;
    Zaro::MapCamera camera{Zaro::MapProperties(1000, 1000, 10), 200, 150};
    camera.SetOutOfBoundsMargin(10000, 10000);
    camera.MoveTo(GeometryLib::FPoint(-100, -50));
    Zaro::PlayerMarkerHUD logic{units, camera};
    logic.SetViewportScale(1.25f);
    units.Create(4);
    // The unit starts in view, so the pointer must be hidden although it has just been added.
    units.GetUnit(4).steerable.SetPosition(GeometryLib::FPoint(180, 115));

    PlayerMarkersHUD2D* overlay = PlayerMarkersHUD2D::create(logic);
    m_scene->addChild(overlay);
    overlay->AddMarker(4);
    overlay->AddMarker(4);
    EXPECT_THAT(overlay->getChildren(), SizeIs(1)) << "adding twice leaves one pointer";
    Scena::Sprite* pointer = overlay->GetMarker(4);
    ASSERT_NE(pointer, nullptr);
    // The anchor is the top middle of the picture, so the position checked below is where that
    // point lies, and the rotation turns the picture around it.
    EXPECT_EQ(pointer->getAnchorPoint(), Scena::Vec2(0.5f, 1.0f));
    runFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(pointer->isVisible()) << "in view";

    units.GetUnit(4).steerable.SetPosition(GeometryLib::FPoint(500, 115));
    // The overlay follows the units on a frame, so each move is followed by one before the pointer
    // is checked.
    runFrames(1, 1.0f / 60.0f);
    EXPECT_TRUE(pointer->isVisible());
    // The right edge of the 200 by 150 view, halfway up, times the viewport scale: 200 * 1.25 =
    // 250 and 75 * 1.25 = 93.75.
    EXPECT_EQ(pointer->getPosition(), Scena::Vec2(250.0f, 93.75f));
    EXPECT_FLOAT_EQ(pointer->getRotation(), 90.0f);

    units.GetUnit(4).steerable.SetPosition(GeometryLib::FPoint(200, 100));
    runFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(pointer->isVisible()) << "back in view";

    // Client 9 has no pointer; removing it must do nothing and leave the one of client 4 to the
    // next call.
    overlay->RemoveMarker(9);
    overlay->RemoveMarker(4);
    EXPECT_EQ(overlay->GetMarker(4), nullptr);
    EXPECT_THAT(overlay->getChildren(), IsEmpty());
}

TEST_F(OnlineOverlays, NoticesStackDownwardsStayThreeSecondsAndFade) {
    ChatShell* shell = ChatShell::create(800, 0);
    m_scene->addChild(shell);
    for (const char* name : {"ann", "bob", "cat"}) {
        Zaro::PushInGameMessage(std::string(name) + " has joined the game");
    }
    runFrames(1, 0.1f);
    // One frame takes the whole queue, not one notice per frame.
    EXPECT_TRUE(Zaro::g_inGameMessageQueue.empty());
    ASSERT_THAT(shell->getChildren(), SizeIs(3));
    std::vector<std::string> texts;
    // Starts far above any line, so that the first one passes the comparison too.
    float previousY = 1e9f;
    for (Scena::Node* child : shell->getChildren()) {
        auto* line = dynamic_cast<Scena::Label*>(child);
        ASSERT_NE(line, nullptr);
        texts.push_back(line->getString());
        EXPECT_LT(line->getPosition().y, previousY) << "newer lines lower";
        // With its centre at half its width, a line begins at x = 0 whatever its length.
        EXPECT_FLOAT_EQ(line->getPosition().x, line->getBoundingBox().size.width / 2.0f);
        previousY = line->getPosition().y;
    }
    EXPECT_THAT(texts, ElementsAre("ann has joined the game", "bob has joined the game",
                                   "cat has joined the game"));

    // One more notice 2 s later keeps the stack another 3 s.
    runFor(2.0f, 0.1f);
    Zaro::PushInGameMessage("ann has left the game");
    runFrames(1, 0.1f);
    // By now the first three lines are almost 5 s old, well past 3 s, while the last notice is
    // about 2.8 s old. All four still standing at full opacity shows that the wait counts from the
    // newest notice.
    runFor(2.8f, 0.1f);
    EXPECT_THAT(shell->getChildren(), SizeIs(4));
    EXPECT_EQ(shell->getOpacity(), 255);

    // A notice during the fade brings the stack back at full opacity, below the old lines.
    runFor(0.6f, 0.1f);
    EXPECT_LT(shell->getOpacity(), 255);
    const float lowest = shell->GetLastLine()->getPosition().y;
    Zaro::PushInGameMessage("dan was disconnected");
    runFrames(1, 0.1f);
    EXPECT_EQ(shell->getOpacity(), 255);
    // The four old lines survive the interrupted fade, so the new one makes five.
    ASSERT_THAT(shell->getChildren(), SizeIs(5));
    EXPECT_LT(shell->GetLastLine()->getPosition().y, lowest);

    // Long enough for the 3 s wait and the whole fade. The lines are then removed and the shell
    // forgets its last line, so a pointer from GetLastLine must not be kept across a fade.
    runFor(4.2f, 0.1f);
    EXPECT_THAT(shell->getChildren(), IsEmpty());
    EXPECT_EQ(shell->GetLastLine(), nullptr);
}

TEST_F(OnlineOverlays, ALongNoticeWrapsWithinOneLineAndTheNextGoesBelowIt) {
    ChatShell* shell = ChatShell::create(200, 0);
    m_scene->addChild(shell);
    // Too long for the shell's width of 200, so this notice has to wrap while the short one after
    // it does not.
    Zaro::PushInGameMessage("somebody with a very long nickname indeed has joined the game");
    Zaro::PushInGameMessage("x has left the game");
    runFrames(1, 0.1f);
    ASSERT_THAT(shell->getChildren(), SizeIs(2));
    auto* first = dynamic_cast<Scena::Label*>(shell->getChildren()[0]);
    auto* second = dynamic_cast<Scena::Label*>(shell->getChildren()[1]);
    const Scena::Rect firstBox = first->getBoundingBox();
    // One unit over the shell's width is tolerated.
    EXPECT_LE(first->getContentSize().width, 200.0f + 1.0f);
    EXPECT_GT(firstBox.size.height, second->getBoundingBox().size.height) << "wrapped";
    // The top of the second notice meets the bottom of the first, so the step down follows the
    // wrapped height and not a fixed line height.
    EXPECT_NEAR(second->getBoundingBox().maxY(), firstBox.minY(), 0.01f);
}

// The mode state as the client would leave it between frames.
class LevelModeHUD : public GameScenesTesting::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The HUD gets a pointer to m_state and looks at it on later frames, so tests change the
        // member and then run a frame.
        m_hud = AscendoModeHUD::create(nullptr, &m_state);
        ASSERT_NE(m_hud, nullptr);
        m_scene->addChild(m_hud);
        takeSounds();
    }

    // Sets the state and the count before the frame runs, so the HUD meets both changes at once.
    void Step(Zaro::EAscendoModeState state, uint32_t levelsPassed) {
        m_state.state = state;
        m_state.levelsPassed = levelsPassed;
        runFrames(1, 1.0f / 60.0f);
    }

    Zaro::AscendoModeState m_state;
    AscendoModeHUD* m_hud = nullptr;
};

TEST_F(LevelModeHUD, TheCounterCheersAndWinFollowTheModesStates) {
    using S = Zaro::EAscendoModeState;
    // The label shows the levels passed plus one: 0 passed reads "Level 1" and 2 passed reads
    // "Level 3".
    EXPECT_EQ(m_hud->GetLevelLabel()->getString(), "Level 1");

    Step(S::WaitingForFirstLevel, 0);
    EXPECT_EQ(m_hud->GetBigLabel()->getString(), "GO!");
    Step(S::LevelRunning, 0);
    Step(S::BetweenLevels, 0);
    EXPECT_THAT(playedFiles(), IsEmpty()) << "no cheer before a level is passed";
    EXPECT_EQ(m_hud->GetLevelLabel()->getString(), "Level 1");

    Step(S::LevelRunning, 0);
    // Each of the two entries into BetweenLevels comes with a higher count than before, and each
    // gives one cheer, hence the two sounds expected below.
    Step(S::BetweenLevels, 1);
    Step(S::LevelRunning, 1);
    Step(S::BetweenLevels, 2);
    EXPECT_EQ(m_hud->GetLevelLabel()->getString(), "Level 3");
    const std::vector<std::string> cheers = playedFiles();
    ASSERT_THAT(cheers, SizeIs(2));
    for (const std::string& file : cheers) {
        // Either of two files may be played for a cheer, so both are accepted; the win sound below
        // is checked the same way.
        EXPECT_TRUE(file == "sound/win_short0.mp3" || file == "sound/win_short1.mp3") << file;
    }
    EXPECT_NE(m_hud->GetBigLabel()->getString(), "GO!");

    Step(S::Finished, 2);
    // Holds the win sound alone, although two cheers came before it: playedFiles gives the sounds
    // since its previous call.
    const std::vector<std::string> win = playedFiles();
    ASSERT_THAT(win, SizeIs(1));
    EXPECT_TRUE(win[0] == "sound/win1.mp3" || win[0] == "sound/win2.mp3") << win[0];
    EXPECT_EQ(m_hud->GetBigLabel()->getString(), "YOU WIN!");
    EXPECT_EQ(m_hud->GetLevelLabel()->getString(), "Level 3") << "the win leaves the counter";

    // The text darts out past the left edge and hides within a second.
    runFor(1.1f, 1.0f / 60.0f);
    EXPECT_FALSE(m_hud->GetBigLabel()->isVisible());
    EXPECT_LT(m_hud->GetBigLabel()->getPosition().x, 0.0f);
}

TEST_F(LevelModeHUD, StarCountersTakeTheModesCountsOnEachChange) {
    using S = Zaro::EAscendoModeState;
    SimpleNumberScoreManager& stars = m_hud->GetStarCounters();
    // Two counters for the same client give two nodes, but the manager keeps only the later one.
    // The first stays in the scene and no longer follows the score.
    Scena::Node* first = stars.Create(3);
    Scena::Node* again = stars.Create(3);
    m_scene->addChild(first);
    m_scene->addChild(again);
    EXPECT_EQ(first->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
    m_state.scores = {{3, 2}, {8, 5}};
    Step(S::BetweenLevels, 1);
    EXPECT_EQ(stars.GetNumber(3)->getString(), "2");
    EXPECT_EQ(stars.GetNumber(8), nullptr) << "a client without a counter is ignored";
    // The number label is the second child of a counter node.
    auto* firstNumber = dynamic_cast<Scena::Label*>(first->getChildren()[1]);
    ASSERT_NE(firstNumber, nullptr);
    EXPECT_EQ(firstNumber->getString(), "0") << "the second counter replaced the first";

    // The counts reach the counters only when the state byte changes.
    m_state.scores[3] = 4;
    runFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(stars.GetNumber(3)->getString(), "2");
    // Leaving BetweenLevels is the change that carries the waiting 4 to the counter.
    Step(S::LevelRunning, 1);
    EXPECT_EQ(stars.GetNumber(3)->getString(), "4");
    stars.Remove(3);
    // A score for a removed client must not bring its counter back.
    stars.SetScore(3, 9);
    EXPECT_EQ(stars.GetNumber(3), nullptr);
}

TEST_F(LevelModeHUD, TheGlobalHandleIsClearedWhenTheHUDLeaves) {
    // The test sets the handle itself. Removal may destroy the HUD, so afterwards only the global
    // is read and m_hud is not touched.
    g_ascendoModeHUD = m_hud;
    m_hud->removeFromParentAndCleanup(true);
    EXPECT_EQ(g_ascendoModeHUD, nullptr);
}

TEST_F(LevelModeHUD, TheOverlaysAsDrawn) {
    ChatShell* shell = ChatShell::create(800, 0);
    shell->setPosition({100.0f, 500.0f});
    m_scene->addChild(shell);
    Zaro::PushInGameMessage("ann has joined the game");
    Zaro::PushInGameMessage("bob was disconnected");
    // The counter has to exist before the state changes, because the scores are handed out at that
    // moment and a client without a counter is passed over.
    Scena::Node* stars = m_hud->GetStarCounters().Create(1);
    stars->setPosition({900.0f, 60.0f});
    m_scene->addChild(stars);
    m_state.scores = {{1, 7}};
    Step(Zaro::EAscendoModeState::WaitingForFirstLevel, 0);
    // Short enough that the big text is still on screen when the picture is taken.
    runFor(0.3f, 0.05f);

    const Scena::Image frame = Scena::Testing::sharedOffscreen(1024, 576).draw(*m_scene);
    // Counts the pixels close to a colour, with a tolerance of 40, in a box given as left, bottom,
    // right and top. The right and top edges are not part of the box.
    const auto count = [&frame](float left, float bottom, float right, float top,
                                const Scena::Color4B& colour) {
        int found = 0;
        for (float y = bottom; y < top; y += 1.0f) {
            for (float x = left; x < right; x += 1.0f) {
                found += Scena::Testing::near(Scena::Testing::pixelAt(frame, {x, y}), colour, 40)
                             ? 1
                             : 0;
            }
        }
        return found;
    };
    // The three counts are lower limits, because the number of matching pixels depends on the
    // drawn letters. They tell which part is absent when the comparison of the whole picture below
    // fails.
    EXPECT_GT(count(100, 470, 400, 515, {0, 255, 255, 255}), 200) << "cyan notices";
    EXPECT_GT(count(400, 238, 624, 338, {255, 133, 0, 255}), 1500) << "the orange GO!";
    EXPECT_GT(count(100, 500, 300, 576, {255, 255, 255, 255}), 50) << "the level counter";
    EXPECT_TRUE(
        Scena::Testing::matchesGolden(frame, "online_overlays", 8, "game/scenes/tests/golden/"));
    // What the renderer holds of this test's pictures goes before the count of live objects.
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    Scena::Testing::sharedOffscreen(1024, 576).renderer().releaseUnusedTextures();
}

} // namespace
