// The arcade play scenes on their shipped floors, each on its local game in lockstep: the HUD
// each mode asks for, the arcade pause menu and its differences, one result menu and one
// upload per run, the dance's game-over command from the server thread, and the speed run's
// carried clock and deaths.
#include "app/AudioEngineEx.h"
#include "app/GameApplication.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "app/services/Leaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/scenes/arcade/AscendoInGameSceneNode.h"
#include "game/scenes/arcade/RussianDanceInGameSceneNode.h"
#include "game/scenes/arcade/SpeedRunInGameSceneNode.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/tests/OverlayTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"

#include <gmock/gmock.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr float kFrame = 1.0f / 60.0f;

// The uploads the scenes make, and nothing else.
class RecordingLeaderboard final : public ThirdParty::Leaderboard {
public:
    void RequestLeaderboard(const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestOrCreateLeaderboard(const ThirdParty::LeaderboardFindOrCreateRequest&) override {}
    void UploadScore(const ThirdParty::LeaderboardUploadRequest& upload,
                     const ThirdParty::LeaderboardFindRequest& find) override {
        uploads.push_back(upload.leaderboardName + " " + std::to_string(upload.score) + " page " +
                          std::to_string(find.rangeStart) + ".." + std::to_string(find.rangeEnd) +
                          " kind " + std::to_string(find.pageKind));
    }
    void UploadScoreThenRequestLeaderboard(const ThirdParty::LeaderboardUploadRequest&,
                                           const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestScoreForUser(const std::string&,
                             const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestScoresForUsers(const std::vector<std::string>&,
                               const ThirdParty::LeaderboardFindRequest&) override {}

    std::vector<std::string> uploads;
};

// The arcade scenes as the arcade menu starts them: every sprite sheet of the launch in the
// frame cache, the settings after a first start, a fresh positional audio engine, the
// recording leaderboard as the platform's, and the local games in lockstep on a stepped clock
// of 60 frames a second. The arcade menu itself is a plain scene.
class ArcadeScenes : public GameScenesTesting::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        GlobalSettings = ZUISettings();
        GlobalSettings.firstPlay = false;
        for (const char* sheet : GameApplication::SpriteSheets) {
            ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        }
        PositionAudioEngineImpl::GetDefault();
        KivoCollectableSaver::Reset();
        ArcadeInGameSceneNode::s_lockstep = &m_clock;
        ArcadeInGameSceneNode::s_arcadeMenu = [this] {
            m_menu = Scena::Scene::create();
            return m_menu;
        };
        g_tpLeaderboard = &m_leaderboard;
        g_ascendoModeHUD = nullptr;
    }
    void TearDown() override {
        director().end();
        ArcadeInGameSceneNode::s_lockstep = nullptr;
        ArcadeInGameSceneNode::s_arcadeMenu = nullptr;
        g_tpLeaderboard = nullptr;
        g_ascendoModeHUD = nullptr;
        OverlayTest::TearDown();
    }

    template <typename Scene> Scene* Run(Scene* scene) {
        EXPECT_NE(scene, nullptr);
        if (scene != nullptr) {
            director().replaceScene(scene);
            runFrames(2, kFrame);
        }
        return scene;
    }
    Scena::Scene* Running() { return director().getRunningScene(); }

    Zavediduver::SteppedClock m_clock{60};
    RecordingLeaderboard m_leaderboard;
    Scena::Scene* m_menu = nullptr;
};

TEST_F(ArcadeScenes, AscendoPausesOnceResumesAndEndsWithOneResultAndOneUpload) {
    AscendoInGameSceneNode* scene =
        Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"));
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->GetHUD()->GetDeathCounter(), nullptr);
    EXPECT_NE(scene->GetHUD()->GetTimer(), nullptr);
    EXPECT_EQ(scene->GetHUD()->GetLivesCounter(), nullptr);
    EXPECT_NE(scene->GetMusicId(), -1) << "the race music chain plays";

    scene->EscPressed();
    scene->EscPressed();
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    int menus = 0;
    for (Scena::Node* child : scene->getChildren()) {
        menus += dynamic_cast<ZUIMonitorMenu*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(menus, 1) << "the second request finds the pause lock set";
    EXPECT_NE(pause->GetTopButton(), nullptr) << "Ascendo restarts from the pause menu";
    pause->GetLeftTopButton()->GetCallback()();
    runFor(0.3f, kFrame);
    EXPECT_FALSE(scene->IsPauseLocked());
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);

    scene->QPressed();
    scene->QPressed();
    ASSERT_NE(scene->GetResultMenu(), nullptr);
    EXPECT_TRUE(scene->HasEnded());
    EXPECT_THAT(m_leaderboard.uploads, ElementsAre("Ascendo Easy 0 page -5..4 kind 1"))
        << "a run quit before a level was passed uploads 0, once";
    scene->EscPressed();
    EXPECT_EQ(scene->GetPauseMenu(), nullptr) << "no pause menu over the result";

    // The result's bottom button goes back to the arcade menu, moving in from the bottom.
    runFor(1.0f, kFrame);
    scene->GetResultMenu()->GetBottomButton()->GetCallback()();
    runFor(0.5f, kFrame);
    EXPECT_EQ(Running(), m_menu);
}

TEST_F(ArcadeScenes, AscendoRestartKeepsTheMapAndLeaderboardWithAFreshRun) {
    AscendoInGameSceneNode* scene =
        Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"));
    ASSERT_NE(scene, nullptr);
    runFor(1.0f, kFrame);
    scene->RPressed();
    runFor(0.5f, kFrame);
    auto* again = dynamic_cast<AscendoInGameSceneNode*>(Running());
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, scene);
    EXPECT_EQ(again->GetMapPath(), "arcade/ascendo_easy.map");
    EXPECT_EQ(again->GetLeaderboardName(), "Ascendo Easy");
    EXPECT_EQ(again->GetLocalGame().GetScore().deathCount, 0u);
    EXPECT_LT(again->GetLocalGame().GetScore().timer, 1000u);
}

TEST_F(ArcadeScenes, TheDancesLastLifeEndsTheRunFromTheServerThreadAfterASecondAndAHalf) {
    RussianDanceInGameSceneNode* scene = Run(RussianDanceInGameSceneNode::create());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetMapPath(), "arcade/russian_dance.map");
    EXPECT_NE(scene->GetHUD()->GetLivesCounter(), nullptr);
    runFor(0.5f, kFrame);
    EXPECT_EQ(scene->GetLocalGame().GetScore().lives, 3u);

    // The keeper runs the command inside the server's step; here another thread does.
    std::thread server([command = scene->GetGameOverCommand()] { command->Execute(); });
    server.join();
    runFor(1.3f, kFrame);
    EXPECT_FALSE(scene->HasEnded());
    runFor(0.4f, kFrame);
    ASSERT_TRUE(scene->HasEnded());
    ASSERT_THAT(m_leaderboard.uploads, SizeIs(1));
    EXPECT_EQ(m_leaderboard.uploads[0].rfind("Russian Dance ", 0), 0u) << m_leaderboard.uploads[0];
}

TEST_F(ArcadeScenes, TheDancePausesItsMusicAndAGameOverForAGoneSceneDoesNothing) {
    RussianDanceInGameSceneNode* scene = Run(RussianDanceInGameSceneNode::create());
    ASSERT_NE(scene, nullptr);
    takeSounds();
    scene->EscPressed();
    EXPECT_THAT(takeSounds(), ::testing::Contains(::testing::HasSubstr("pause")));
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    pause->GetLeftTopButton()->GetCallback()();
    runFor(0.3f, kFrame);
    EXPECT_THAT(takeSounds(), ::testing::Contains(::testing::HasSubstr("resume")));

    // The command posts; the scene goes before the main thread runs the work.
    scene->GetGameOverCommand()->Execute();
    director().replaceScene(Scena::Scene::create());
    runFor(2.0f, kFrame);
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
}

TEST_F(ArcadeScenes, TheSpeedRunCarriesItsClockAndDeathsAndCannotRestart) {
    SpeedRunInGameSceneNode* scene = Run(SpeedRunInGameSceneNode::create(5000, 5, 0));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetLeaderboardName(), "Speedrun");
    ASSERT_NE(scene->GetHUD()->GetTitle(), nullptr);
    EXPECT_EQ(scene->GetHUD()->GetTitle()->getString(), "Lobby");
    runFor(0.5f, kFrame);
    EXPECT_EQ(scene->GetLocalGame().GetScore().deathCount, 5u);
    EXPECT_GE(scene->GetLocalGame().GetScore().timer, 5000u);

    scene->RPressed();
    runFor(0.5f, kFrame);
    EXPECT_EQ(Running(), scene) << "R does nothing in a speed run";
    scene->EscPressed();
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetTopButton(), nullptr) << "no restart";
    pause->GetBottomButton()->GetCallback()();
    runFor(0.5f, kFrame);
    EXPECT_EQ(Running(), m_menu) << "the bottom button abandons the run";
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
}

TEST_F(ArcadeScenes, AnArcadeSceneWhoseFloorCannotBeReadIsNotMade) {
    EXPECT_EQ(AscendoInGameSceneNode::create("arcade/no_such.map", "Ascendo Easy"), nullptr);
    EXPECT_EQ(SpeedRunInGameSceneNode::create(0, 0, 5000), nullptr);
}

} // namespace
