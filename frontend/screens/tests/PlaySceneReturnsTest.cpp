/*
 * Starts a story floor and an arcade run, presses Q in each and checks which menu screen is
 * running afterwards. A table pairs a function that makes the play scene with the description
 * expected of the screen it leaves for. The story scene gets the fixture's progression and stepped
 * clock as arguments, while the arcade scene finds the same clock through a static pointer that
 * must be set before it is created. The director is started and ended once per row.
 */
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/SteppedClock.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/arcade/RussianDanceInGameSceneNode.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace ScreensTesting {
namespace {

// The play scenes on their local games in lockstep, leaving by their own keys for the screens
// of the road that the launch installs.
class PlaySceneReturnsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GlobalSettings.firstPlay = false;
        PositionAudioEngineImpl::GetDefault();
        KivoCollectableSaver::Reset();
        m_progression.SetTotalLevels(101);
        m_progression.SetLastPlayedLevel(0);
        ArcadeInGameSceneNode::s_lockstep = &m_clock;
    }
    // The director ends first, so the scenes are let go before the static pointer is cleared. The
    // pointer must not outlive the fixture, because m_clock is a member and dies with it.
    void TearDown() override {
        director().end();
        ArcadeInGameSceneNode::s_lockstep = nullptr;
        ScreensTest::TearDown();
    }

    Zavediduver::SteppedClock m_clock{60};
    Zaro::LevelProgressionManager m_progression;
};

TEST_F(PlaySceneReturnsTest, EachPlaySceneLeavesForItsScreen) {
    const struct {
        const char* name;
        std::function<InGameSceneNode*()> play;
        std::string shown;
    } rows[] = {
        {"a story floor's Q",
         [this] { return PlayTestSceneNode::create("demo.map", &m_progression, &m_clock); },
         "ZUISinglePlayerScene"},
        {"an arcade run's Q", [] { return RussianDanceInGameSceneNode::create(); },
         "ZUIMainMenuScene:Arcade"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InGameSceneNode* scene = row.play();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        runFrames(2, kFrame);
        // Confirms that the play scene is still running before the key, so a scene that left on
        // its own cannot pass as one that left by Q.
        ASSERT_EQ(Running(), scene);
        scene->QPressed();
        // The hops listed for these departures in SceneRoadTest take 0.35 and 0.4 seconds. After
        // 0.6 the transition is over and the running scene is the destination itself.
        runFor(0.6f, kFrame);
        EXPECT_EQ(DescribeScreen(*Running()), row.shown);
        DrawAndKeep(std::string("return-") + Scena::Testing::testNameOf(row.name));
        director().end();
    }
}

} // namespace
} // namespace ScreensTesting
