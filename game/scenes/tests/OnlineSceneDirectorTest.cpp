#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "game/scenes/tests/LaunchedScenesFixture.h"
#include "testsupport/app/RecordingSceneRoad.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class OnlineSceneDirectorTest : public GameScenesTesting::LaunchedScenesTest {
protected:
    OnlineSceneDirectorTest() : LaunchedScenesTest("velmora-online-director") {}
};

// With no online game on screen (a lost game server found the menus or a loading screen),
// the multiplayer menu comes down from the top in 0.35 s.
TEST_F(OnlineSceneDirectorTest, TheMultiplayerMenuComesDownFromTheTop) {
    AppTesting::RecordingSceneRoad road;
    KivoOnlineSceneDirector online;
    runScene();
    online.ShowMultiplayerMenu();
    EXPECT_EQ(road.asked,
              std::vector<SceneRoad::Destination>{SceneRoad::Destination::MultiplayerMenu});
    runFrames(1, kFrame);
    auto* transition = dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.35f);
    runFor(0.4f, kFrame);
    EXPECT_EQ(director().getRunningScene(), road.made.front());
}

// The game loader's way back when its game server cannot be reached: the main menu, from the
// top in 0.35 s.
TEST_F(OnlineSceneDirectorTest, TheMainMenuComesDownFromTheTop) {
    AppTesting::RecordingSceneRoad road;
    KivoOnlineSceneDirector online;
    runScene();
    online.ShowMainMenu();
    EXPECT_EQ(road.asked, std::vector<SceneRoad::Destination>{SceneRoad::Destination::MainMenu});
    runFrames(1, kFrame);
    auto* transition = dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.35f);
    runFor(0.4f, kFrame);
    EXPECT_EQ(director().getRunningScene(), road.made.front());
}

} // namespace
