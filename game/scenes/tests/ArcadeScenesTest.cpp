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
#include "core/session/local/InputScript.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Slider.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "game/scenes/arcade/AscendoInGameSceneNode.h"
#include "game/scenes/arcade/RussianDanceInGameSceneNode.h"
#include "game/scenes/arcade/SpeedRunInGameSceneNode.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/ingame/KivoInGameScene.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/tests/InstalledAchievements.h"
#include "game/scenes/tests/OverlayTestFixture.h"
#include "game/scenes/tests/StoryFloorMaps.h"
#include "testsupport/app/RecordingSceneRoad.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "testsupport/engine/SliderDrag.h"
#include "ui/buttons/ZUICoreButton.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// One step of the tests' time, equal to one frame of the 60-a-second stepped clock in the fixture.
constexpr float kFrame = 1.0f / 60.0f;

// The uploads the scenes make, and nothing else.
class RecordingLeaderboard final : public ThirdParty::Leaderboard {
public:
    void RequestLeaderboard(const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestOrCreateLeaderboard(const ThirdParty::LeaderboardFindOrCreateRequest&) override {}
    void UploadScore(const ThirdParty::LeaderboardUploadRequest& upload,
                     const ThirdParty::LeaderboardFindRequest& find) override {
        // Each upload becomes one line, such as "Ascendo Easy 0 page -5..4 kind 1", so a test can
        // compare name, score and requested page in one go and count the uploads by the vector's
        // size.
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
        // The settings are a global, so they are put back to their defaults for each test; one
        // test here moves the music volume to 0.
        GlobalSettings = ZUISettings();
        GlobalSettings.firstPlay = false;
        for (const char* sheet : GameApplication::SpriteSheets) {
            ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        }
        PositionAudioEngineImpl::GetDefault();
        KivoCollectableSaver::Reset();
        // The scenes' create functions take no clock, so it is handed over through this static,
        // which must be set before a scene is made.
        ArcadeInGameSceneNode::s_lockstep = &m_clock;
        m_road = std::make_unique<AppTesting::RecordingSceneRoad>();
        g_tpLeaderboard = &m_leaderboard;
        // The level HUD's handle is global too. Cleared here, a non-null value in a test can only
        // come from that test's own scene.
        g_ascendoModeHUD = nullptr;
    }
    void TearDown() override {
        // The director ends first, so the scenes are gone before the clock, the road and the
        // leaderboard they use are taken away.
        director().end();
        ArcadeInGameSceneNode::s_lockstep = nullptr;
        m_road.reset();
        g_tpLeaderboard = nullptr;
        g_ascendoModeHUD = nullptr;
        OverlayTest::TearDown();
    }

    // Shows a scene and runs two frames so that the replacement has taken place. A function that
    // returns a value cannot use ASSERT, so null is reported and passed on, and the callers assert
    // on it.
    template <typename Scene> Scene* Run(Scene* scene) {
        EXPECT_NE(scene, nullptr);
        if (scene != nullptr) {
            director().replaceScene(scene);
            runFrames(2, kFrame);
        }
        return scene;
    }
    Scena::Scene* Running() { return director().getRunningScene(); }
    // A button's position is relative to its parent, hence the conversion by the parent. The tap
    // goes through the event dispatcher as a player's would, whereas the tests that call
    // GetCallback()() skip that path.
    void Press(const ZUICoreButton& button) {
        director().getEventDispatcher().tap(
            0, button.getParent()->convertToWorldSpace(button.getPosition()));
    }
    void PressKey(Scena::KeyCode key) {
        director().getEventDispatcher().keyPressed(key);
        director().getEventDispatcher().keyReleased(key);
    }

    Zavediduver::SteppedClock m_clock{60};
    RecordingLeaderboard m_leaderboard;
    // The arcade menu the road made last.
    Scena::Scene* Menu() const {
        // Null unless the latest travel asked for the arcade menu, so comparing it with Running()
        // checks both the destination and that the scene made for it is on screen.
        return m_road->made.empty() || m_road->asked.back() != SceneRoad::Destination::ArcadeMenu
                   ? nullptr
                   : m_road->made.back();
    }
    std::unique_ptr<AppTesting::RecordingSceneRoad> m_road;
};

// Follows one climb through a pause, a resume and an early quit. Escape and Q are each pressed
// twice, to show that the second press adds neither a menu nor an upload.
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
    // The children are counted because GetPauseMenu returns a single pointer and would not reveal
    // a second menu.
    int menus = 0;
    for (Scena::Node* child : scene->getChildren()) {
        menus += dynamic_cast<ZUIMonitorMenu*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(menus, 1) << "the second request finds the pause lock set";
    EXPECT_NE(pause->GetTopButton(), nullptr) << "Ascendo restarts from the pause menu";
    pause->GetLeftTopButton()->GetCallback()();
    // The resume takes effect when the menu has slid away, which takes 0.2 s; 0.3 s is enough to
    // see the lock open and the menu gone.
    runFor(0.3f, kFrame);
    EXPECT_FALSE(scene->IsPauseLocked());
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);

    scene->QPressed();
    scene->QPressed();
    ASSERT_NE(scene->GetResultMenu(), nullptr);
    EXPECT_TRUE(scene->HasEnded());
    EXPECT_THAT(m_leaderboard.uploads, ElementsAre("Ascendo Easy 0 page -5..4 kind 1"))
        << "a run quit before a level was passed uploads 0, once";
    // The run has ended by now, so Escape must find the pause still locked.
    scene->EscPressed();
    EXPECT_EQ(scene->GetPauseMenu(), nullptr) << "no pause menu over the result";

    // The result's bottom button goes back to the arcade menu, moving in from the bottom.
    runFor(1.0f, kFrame);
    scene->GetResultMenu()->GetBottomButton()->GetCallback()();
    runFor(0.5f, kFrame);
    EXPECT_EQ(Running(), Menu());
}

TEST_F(ArcadeScenes, ThePauseMenusSettingsChangeTheVolumeAtOnceAndKeepItWhenLeft) {
    AscendoInGameSceneNode* scene =
        Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"));
    ASSERT_NE(scene, nullptr);
    scene->EscPressed();
    runFor(0.3f, kFrame);
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    Press(*pause->GetMiddleButton());
    auto* settings = dynamic_cast<ZUISettingsMenu*>(pause->GetCustomNode());
    ASSERT_NE(settings, nullptr) << "the settings button shows the volumes in the monitor";
    EXPECT_EQ(settings->GetBackButton(), nullptr);
    EXPECT_FLOAT_EQ(settings->getScale(), 0.65f);
    EXPECT_EQ(settings->getPosition(), pause->GetScreenCentre() + Scena::Vec2(-70, 60));

    Scena::Testing::DragSliderTo(*settings->GetMusicSlider(), 0);
    EXPECT_EQ(GlobalSettings.musicVolume, 0);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.0f);
    // Searched without a line end, so the check fails for any saved volume that even starts with
    // 0.
    EXPECT_EQ(readFile(ZUISettings::FileName).find("MUSIC_VOLUME=0"), std::string::npos)
        << "nothing is written while the slider moves";

    Press(*pause->GetLeftTopButton());
    runFor(0.3f, kFrame);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    // Here the line end is part of the search, so the saved value must be exactly 0.
    EXPECT_NE(readFile(ZUISettings::FileName).find("MUSIC_VOLUME=0\n"), std::string::npos)
        << "the menu left writes the file";
}

TEST_F(ArcadeScenes, TheEasyClimbPlayedToItsEndScoresItsLevels) {
    AscendoInGameSceneNode* scene =
        Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(g_ascendoModeHUD, nullptr) << "the map's level mode brings its HUD";
    // The shipped input file's taps, by tick of 0.03 s, on map points.
    const struct {
        uint32_t tick;
        Scena::Vec2 point;
    } taps[] = {{40, {96, 288}}, {70, {96, 672}}, {150, {544, 416}}, {180, {544, 672}}};
    size_t next = 0;
    // Thirty seconds of frames is the limit, so a climb that gets stuck fails at the assertion
    // below and does not hang the test.
    for (int frame = 0; frame < 60 * 30 && !scene->HasEnded(); ++frame) {
        // Frames are turned into input ticks: nine frames of 1/60 s cover five ticks of 0.03 s.
        // Frame 73 lies at about 1.217 s, which is tick 40, so the first tap has been made by
        // then.
        const auto tick = static_cast<uint32_t>(static_cast<float>(frame) * kFrame / 0.03f);
        for (; next < std::size(taps) && taps[next].tick <= tick; ++next) {
            // The point is converted anew for each tap, because the map node's place on screen may
            // differ from one tap to the next.
            const Scena::Vec2 world =
                scene->GetPlayScene()->GetMapNode()->convertToWorldSpace(taps[next].point);
            director().getEventDispatcher().tap(0, world);
        }
        runFrames(1, kFrame);
    }
    ASSERT_TRUE(scene->HasEnded()) << "the climb ends after its last level";
    const Zaro::ScoreInterpolationData& score = scene->GetLocalGame().GetScore();
    // The two levels give 200 points. One death and 36000 ms would leave 200 - 20 - 10 = 170. The
    // sum is signed so that a poor run goes below zero and is then raised to 0, not wrapped.
    const auto expected = static_cast<int64_t>(200) - 20 * int64_t{score.deathCount} -
                          static_cast<int64_t>(score.timer / 3600);
    EXPECT_EQ(scene->GetFinalScore(), static_cast<uint32_t>(std::max<int64_t>(0, expected)));
    EXPECT_THAT(m_leaderboard.uploads,
                ElementsAre("Ascendo Easy " + std::to_string(scene->GetFinalScore()) +
                            " page -5..4 kind 1"));
    EXPECT_EQ(g_ascendoModeHUD, nullptr) << "the upload took the HUD's handle";
}

TEST_F(ArcadeScenes, AscendoRestartKeepsTheMapAndLeaderboardWithAFreshRun) {
    AscendoInGameSceneNode* scene =
        Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"));
    ASSERT_NE(scene, nullptr);
    // The first run lasts over a second before the restart. The new timer being under 1000 ms
    // therefore shows that the clock started afresh.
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
    // 1.3 s is short of the second and a half and the run must still be on; another 0.4 s makes
    // 1.7 s, by which time it must have ended.
    runFor(1.3f, kFrame);
    EXPECT_FALSE(scene->HasEnded());
    runFor(0.4f, kFrame);
    ASSERT_TRUE(scene->HasEnded());
    ASSERT_THAT(m_leaderboard.uploads, SizeIs(1));
    // rfind with start position 0 can only match at the beginning, so this is a test for the
    // prefix. The score itself depends on the time and is left open.
    EXPECT_EQ(m_leaderboard.uploads[0].rfind("Russian Dance ", 0), 0u) << m_leaderboard.uploads[0];
}

TEST_F(ArcadeScenes, ThreeFallsThroughTheDancingDoorsEndTheDanceWithItsTime) {
    RussianDanceInGameSceneNode* scene = Run(RussianDanceInGameSceneNode::create());
    ASSERT_NE(scene, nullptr);
    // A cell of the second row of trap doors, which open and close to the music.
    const Scena::Vec2 door{224, 160};
    int frame = 0;
    // Taps the same cell every 30 frames, twice a second, so the player walks back to the doors
    // after each fall. The loop stops at the end of the run or after one minute.
    for (; frame < 60 * 60 && !scene->HasEnded(); ++frame) {
        if (frame % 30 == 0) {
            director().getEventDispatcher().tap(
                0, scene->GetPlayScene()->GetMapNode()->convertToWorldSpace(door));
        }
        runFrames(1, kFrame);
    }
    ASSERT_TRUE(scene->HasEnded()) << "three lives lost within a minute";
    const Zaro::ScoreInterpolationData& score = scene->GetLocalGame().GetScore();
    EXPECT_EQ(score.lives, 0u);
    EXPECT_EQ(scene->GetFinalScore(), static_cast<uint32_t>(score.timer))
        << "no lives left: the score is the milliseconds survived";
    ASSERT_THAT(m_leaderboard.uploads, SizeIs(1));
    // The uploaded number must be the timer itself, without the level and death sums that the
    // climbs use.
    EXPECT_EQ(m_leaderboard.uploads[0],
              "Russian Dance " + std::to_string(score.timer) + " page -5..4 kind 1");
}

TEST_F(ArcadeScenes, TheDancePausesItsMusicAndAGameOverForAGoneSceneDoesNothing) {
    RussianDanceInGameSceneNode* scene = Run(RussianDanceInGameSceneNode::create());
    ASSERT_NE(scene, nullptr);
    // The sounds collected while the scene started are thrown away, so that the pause found below
    // comes from the Escape.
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
    // Two seconds is longer than the command's wait of a second and a half, so work that still
    // reached the old scene would have shown up as an upload.
    runFor(2.0f, kFrame);
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
}

TEST_F(ArcadeScenes, TheSpeedRunCarriesItsClockAndDeathsAndCannotRestart) {
    // The arguments are the carried time in milliseconds, the carried deaths and the floor: 5000
    // ms and 5 deaths, starting on floor 0.
    SpeedRunInGameSceneNode* scene = Run(SpeedRunInGameSceneNode::create(5000, 5, 0));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetLeaderboardName(), "Speedrun");
    ASSERT_NE(scene->GetHUD()->GetTitle(), nullptr);
    EXPECT_EQ(scene->GetHUD()->GetTitle()->getString(), "Lobby");
    runFor(0.5f, kFrame);
    EXPECT_EQ(scene->GetLocalGame().GetScore().deathCount, 5u);
    // The timer is only bounded from below, since it goes on from 5000 while the half second runs.
    EXPECT_GE(scene->GetLocalGame().GetScore().timer, 5000u);

    scene->RPressed();
    runFor(0.5f, kFrame);
    // The same pointer must still be running; a restart would have put a new scene in its place.
    EXPECT_EQ(Running(), scene) << "R does nothing in a speed run";
    scene->EscPressed();
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetTopButton(), nullptr) << "no restart";
    pause->GetBottomButton()->GetCallback()();
    runFor(0.5f, kFrame);
    EXPECT_EQ(Running(), Menu()) << "the bottom button abandons the run";
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
}

// Plays floor 0 to its real exit and checks that the next scene takes over both totals. The five
// deaths given at the start tell a carried count from a new one at 0.
TEST_F(ArcadeScenes, TheSpeedRunChainsTheNextFloorWithTheClockAndDeathsCarried) {
    SpeedRunInGameSceneNode* lobby = Run(SpeedRunInGameSceneNode::create(0, 5, 0));
    ASSERT_NE(lobby, nullptr);
    // Story floor 0 walked to its exit, as its shipped input file plays it; the key turns
    // the greeting's dialogue.
    const struct {
        uint32_t tick;
        Scena::Vec2 point;
        bool dialog;
    } steps[] = {{0, {352, 160}, false},   {40, {}, true},           {50, {640, 256}, false},
                 {100, {768, 192}, false}, {130, {768, 320}, false}, {160, {928, 288}, false}};
    size_t next = 0;
    for (int frame = 0; frame < 60 * 20 && !lobby->HasEnded(); ++frame) {
        const auto tick = static_cast<uint32_t>(static_cast<float>(frame) * kFrame / 0.03f);
        for (; next < std::size(steps) && steps[next].tick <= tick; ++next) {
            // The dialogue step has no map point. It sends only the key's release, which is enough
            // to turn the page.
            if (steps[next].dialog) {
                director().getEventDispatcher().keyReleased(Scena::KeyCode::Space);
            } else {
                director().getEventDispatcher().tap(
                    0, lobby->GetPlayScene()->GetMapNode()->convertToWorldSpace(steps[next].point));
            }
        }
        runFrames(1, kFrame);
    }
    ASSERT_TRUE(lobby->HasEnded()) << "floor 0 reaches its exit";
    // The floor is gone once the next one has faded in.
    const uint64_t lobbyFinish = lobby->GetLocalGame().GetScore().timer;
    // The finish time was copied above because the lobby scene no longer exists after this wait,
    // and its pointer must not be used from here on.
    runFor(0.7f, kFrame);
    auto* floor1 = dynamic_cast<SpeedRunInGameSceneNode*>(Running());
    ASSERT_NE(floor1, nullptr);
    EXPECT_EQ(floor1->GetFloor(), 1u);
    EXPECT_EQ(floor1->GetHUD()->GetTitle()->getString(), "Floor 1");
    EXPECT_EQ(floor1->GetLocalGame().GetScore().deathCount, 5u) << "the deaths carry";
    EXPECT_GT(lobbyFinish, 0u);
    // At least, not equal: floor 1 has already been running for part of the wait.
    EXPECT_GE(floor1->GetLocalGame().GetScore().timer, lobbyFinish)
        << "floor 1's clock starts where floor 0's stopped";
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty()) << "no result before the last floor";
}

TEST_F(ArcadeScenes, WithoutALeaderboardServiceTheResultStillWorks) {
    // Takes away the recording service that SetUp installed, so the scene ends its run with no
    // leaderboard to call.
    g_tpLeaderboard = nullptr;
    RussianDanceInGameSceneNode* scene = Run(RussianDanceInGameSceneNode::create());
    ASSERT_NE(scene, nullptr);
    scene->EscPressed();
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    pause->GetBottomButton()->GetCallback()();
    runFor(0.3f, kFrame);
    ASSERT_NE(scene->GetResultMenu(), nullptr)
        << "the pause menu's bottom button shows the score at once";
    // The result menu is given time to arrive before its restart button is used.
    runFor(1.5f, kFrame);
    scene->GetResultMenu()->GetTopButton()->GetCallback()();
    runFor(0.5f, kFrame);
    auto* again = dynamic_cast<RussianDanceInGameSceneNode*>(Running());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, scene);
    EXPECT_EQ(again->GetLocalGame().GetScore().lives, 3u);
}

TEST_F(ArcadeScenes, RestartingTheDanceDuringItsGameOverWaitIsSafe) {
    // Each round posts the game-over command and restarts within three frames, well inside its
    // wait of a second and a half. Fifty rounds last long enough for the waits of earlier scenes
    // to run out while later ones play, and none of them may produce an upload.
    for (int round = 0; round < 50; ++round) {
        // From the second round on, the scene that the last restart made is used again; a new one
        // is created only when no dance is running.
        auto* scene = dynamic_cast<RussianDanceInGameSceneNode*>(Running());
        if (scene == nullptr) {
            scene = Run(RussianDanceInGameSceneNode::create());
        }
        ASSERT_NE(scene, nullptr);
        scene->GetGameOverCommand()->Execute();
        runFrames(3, kFrame);
        scene->RPressed();
        runFor(0.5f, kFrame);
    }
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty()) << "no run reached its result";
}

// Each mode's result menu after its slide and reveal, drawn offscreen. The players' idle
// animations draw at random, so the frames are probed rather than compared whole.
TEST_F(ArcadeScenes, TheResultMenusAsDrawn) {
    // Ends a run in the way its mode allows, waits for the result to be fully revealed and draws
    // the scene. `name` is used only to tell the modes apart in a failure message.
    const auto finish = [this](ArcadeInGameSceneNode* scene, const char* name) {
        ASSERT_NE(scene, nullptr);
        runFor(1.0f, kFrame);
        // Q leaves the dance without a result; its pause menu's bottom button ends it.
        if (auto* dance = dynamic_cast<RussianDanceInGameSceneNode*>(scene)) {
            dance->QuitShowScore();
        } else {
            scene->QPressed();
        }
        runFor(2.5f, kFrame);
        const Scena::Image frame = Scena::Testing::sharedOffscreen(1024, 576).draw(*scene);
        int pink = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const uint8_t* p = frame.pixel(x, y);
                // Counts pixels with strong red, little green and middling blue: (230, 60, 130)
                // counts, while white fails on its green. More than 100 such pixels show that the
                // score was drawn, without depending on exact frames.
                pink += p[0] > 200 && p[1] < 90 && p[2] > 90 && p[2] < 170 ? 1 : 0;
            }
        }
        EXPECT_GT(pink, 100) << name << ": the final score's colour";
    };
    finish(Run(AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy")),
           "arcade_result_ascendo");
    finish(Run(RussianDanceInGameSceneNode::create()), "arcade_result_dance");
    // The scenes are ended before the texture cache is emptied, so that the renderer can then free
    // the textures nothing uses any more.
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    Scena::Testing::sharedOffscreen(1024, 576).renderer().releaseUnusedTextures();
}

TEST_F(ArcadeScenes, AnArcadeSceneWhoseFloorCannotBeReadIsNotMade) {
    EXPECT_EQ(AscendoInGameSceneNode::create("arcade/no_such.map", "Ascendo Easy"), nullptr);
    // Floor 5000 lies beyond the story, so it has no map to load and create must return null like
    // the misspelt path above.
    EXPECT_EQ(SpeedRunInGameSceneNode::create(0, 0, 5000), nullptr);
}

// A run that follows another, by a restart or the speed run's next floor, registers the death
// achievements over its own game; the scene it replaced takes only its own with it.
TEST_F(ArcadeScenes, TheSceneThatFollowsWatchesItsOwnGameForTheDeathAchievements) {
    GameScenesTesting::InstalledAchievements achievements;
    struct Row {
        const char* name;
        std::function<ArcadeInGameSceneNode*()> make;
    };
    const std::vector<Row> rows = {
        {"Ascendo's R",
         [] { return AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"); }},
        {"the speed run's next floor", [] { return SpeedRunInGameSceneNode::create(0, 0, 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArcadeInGameSceneNode* scene = Run(row.make());
        ASSERT_NE(scene, nullptr);
        // The first scene's game must be watched before the change, otherwise the check on the
        // next scene would prove nothing about the handover.
        ASSERT_TRUE(achievements.WatchDeathsOf(scene->GetLocalGame()));
        // The speed run ignores R, so its scene is followed by finishing the floor; the climb is
        // followed by its restart.
        if (auto* run = dynamic_cast<SpeedRunInGameSceneNode*>(scene)) {
            run->GoToWinScene();
        } else {
            PressKey(Scena::KeyCode::R);
        }
        // Long enough for the transition to finish, so the old scene has already gone and taken
        // its achievements with it when the new game is checked.
        runFor(0.8f, kFrame);
        auto* next = dynamic_cast<ArcadeInGameSceneNode*>(Running());
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, scene);
        EXPECT_TRUE(achievements.WatchDeathsOf(next->GetLocalGame()));
    }
    // `achievements` is a local and goes at the end of this body, before TearDown runs, so the
    // scenes have to be ended here.
    director().end();
}

// A next floor that cannot be made ends the speed run on its result menu, with the time run so
// far, which is no whole run's and is not uploaded; the menu's restart leads on.
TEST_F(ArcadeScenes, ASpeedRunWhoseNextFloorCannotBeMadeEndsOnItsResult) {
    const std::optional<uint32_t> missing = GameScenesTesting::FirstUnshippedFloor();
    // Without a missing floor the case cannot be set up, so the test is skipped and not counted as
    // passed.
    if (!missing) {
        GTEST_SKIP() << "every story floor is shipped";
    }
    // Starts on the floor just before the missing one. If floor 7 is the first without a map, the
    // run starts on 6, its exit fails to make 7 and the title reads "Run stopped at floor 7".
    SpeedRunInGameSceneNode* scene = Run(SpeedRunInGameSceneNode::create(1000, 2, *missing - 1));
    ASSERT_NE(scene, nullptr);
    runFor(0.5f, kFrame);
    scene->GoToWinScene();
    runFor(1.0f, kFrame);
    // The current scene has to stay, since there is no next one to replace it.
    ASSERT_EQ(Running(), scene);
    ASSERT_NE(scene->GetResultMenu(), nullptr);
    EXPECT_EQ(scene->GetResultMenu()->GetTitle()->getString(),
              "Run stopped at floor " + std::to_string(*missing));
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
    // The run prepared to hand its music to the next floor; as that floor does not come, the music
    // must end with this scene after all.
    EXPECT_TRUE(scene->StopsMusicOnExit());
    PressKey(Scena::KeyCode::Escape);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);

    Press(*scene->GetResultMenu()->GetTopButton());
    runFor(0.6f, kFrame);
    auto* again = dynamic_cast<SpeedRunInGameSceneNode*>(Running());
    ASSERT_NE(again, nullptr);
    // The restart begins the whole run again from floor 0, not from the floor where it stopped.
    EXPECT_EQ(again->GetFloor(), 0u);
    EXPECT_THAT(m_leaderboard.uploads, IsEmpty());
}

// The run ending within the 0.2 s that the pause menu takes to slide away after its resume
// leaves the pause locked and the game stopped, in every mode.
TEST_F(ArcadeScenes, ARunThatEndsWhileThePauseMenuSlidesAwayStaysEnded) {
    struct Row {
        const char* name;
        std::function<ArcadeInGameSceneNode*()> make;
        std::function<void(ArcadeInGameSceneNode&)> end;
    };
    // Each row pairs a scene with the way its mode ends: Ascendo by Q, the dance by showing its
    // score, the speed run by reaching the exit.
    const std::vector<Row> rows = {
        {"Ascendo's Q",
         [] { return AscendoInGameSceneNode::create("arcade/ascendo_easy.map", "Ascendo Easy"); },
         [this](ArcadeInGameSceneNode&) { PressKey(Scena::KeyCode::Q); }},
        {"the dance's score", [] { return RussianDanceInGameSceneNode::create(); },
         [](ArcadeInGameSceneNode& scene) {
             dynamic_cast<RussianDanceInGameSceneNode&>(scene).QuitShowScore();
         }},
        {"the speed run's exit", [] { return SpeedRunInGameSceneNode::create(0, 0, 0); },
         [](ArcadeInGameSceneNode& scene) { scene.GoToWinScene(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArcadeInGameSceneNode* scene = Run(row.make());
        ASSERT_NE(scene, nullptr);
        PressKey(Scena::KeyCode::Escape);
        // The menu must have finished sliding in before the tap, which is aimed at the button's
        // place on screen.
        runFor(0.3f, kFrame);
        auto* menu = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
        ASSERT_NE(menu, nullptr);
        Press(*menu->GetLeftTopButton());
        // 0.1 s is halfway through the 0.2 s slide, so the run ends while the resume is still on
        // its way.
        runFor(0.1f, kFrame);
        row.end(*scene);
        // This passes the moment at which the slide would have finished. A resume that was still
        // pending would by then have opened the lock and started the game again.
        runFor(0.3f, kFrame);
        EXPECT_TRUE(scene->HasEnded());
        EXPECT_TRUE(scene->IsPauseLocked());
        EXPECT_FALSE(scene->GetLocalGame().IsServerStarted());
        scene->EscPressed();
        EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    }
}

// A climb, the leaderboard the arcade menu gives it, and the levels its route passes: all of
// them, or as many as an endless climb is played.
struct ClimbRow {
    const char* map;
    const char* leaderboard;
    // For a climb that ends this is its full number of levels; for an endless one it is the level
    // at which the test presses Q.
    uint32_t levels;
    bool endless;
};

// Builds without optimisation play the climbs up to this many levels only.
[[maybe_unused]] constexpr uint32_t kClimbLevelsPlayedInEveryBuild = 40;

class ArcadeClimbs : public ArcadeScenes, public ::testing::WithParamInterface<ClimbRow> {};

// Each climb played in its arcade scene with the route committed beside it, its taps made on
// the map by tick as the play tool makes them: a climb that ends is climbed to its last level,
// an endless one for 30 levels and then ended with Q. The result shows, and the leaderboard
// receives, levels x 100 - deaths x 20 - the time's milliseconds / 3600, never below 0.
TEST_P(ArcadeClimbs, TheRouteReachesTheLastLevelAndTheResultScoresItsTimeAndDeaths) {
    const ClimbRow& row = GetParam();
#ifdef VELMORA_SHORT_CLIMBS_ONLY
    // Of the rows below only the climb of 100 levels is above the limit of 40; those of 33 and 34
    // still run.
    if (row.levels > kClimbLevelsPlayedInEveryBuild) {
        GTEST_SKIP() << "a build without optimisation leaves the hundred levels to the release "
                        "build; the same scene plays every other climb here";
    }
#endif
    // Cuts "arcade/" (7 characters) from the front and ".map" (4) from the end.
    // "arcade/ascendo_easy.map" has 23 characters, so 23 - 11 = 12 are kept: "ascendo_easy".
    const std::string name = std::string(row.map).substr(7, std::strlen(row.map) - 11);
    // The path is relative, so the test has to be started from the directory that holds "assets".
    std::ifstream routeFile("assets/inputs/" + name + ".inputs");
    ASSERT_TRUE(routeFile) << "no route for " << row.map;
    const std::vector<Zaro::ScriptedInput> route = Zaro::InputScript::Read(routeFile);
    ASSERT_FALSE(route.empty());
    AscendoInGameSceneNode* scene = Run(AscendoInGameSceneNode::create(row.map, row.leaderboard));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(g_ascendoModeHUD, nullptr);
    uint32_t levels = 0;
    std::size_t next = 0;
    // Time enough for the route and the mode's last wait.
    const int lastFrame =
        static_cast<int>(static_cast<float>(route.back().tick) * 0.03f / kFrame) + 600;
    // The limit is the route's length plus 600 frames, or ten seconds. A last tap at tick 200 is
    // due after 6 s, about frame 360, which allows about 960 frames.
    for (int frame = 0; frame < lastFrame && !scene->HasEnded(); ++frame) {
        // The handle becomes null when the score is uploaded at the end, so the level count is
        // copied before every frame and the last copy outlives the HUD.
        if (g_ascendoModeHUD != nullptr) {
            levels = g_ascendoModeHUD->GetLevelCount();
        }
        if (row.endless && levels >= row.levels) {
            // Q ends the run within the key press itself: no frame is run after the break, yet
            // HasEnded must be true below.
            PressKey(Scena::KeyCode::Q);
            break;
        }
        const auto tick = static_cast<uint32_t>(static_cast<float>(frame) * kFrame / 0.03f);
        // Several taps can be due in one frame, so the inner loop sends all of them before the
        // game steps on.
        for (; next < route.size() && route[next].tick <= tick; ++next) {
            const Scena::Vec2 map(route[next].input.point.x, route[next].input.point.y);
            director().getEventDispatcher().tap(
                0, scene->GetPlayScene()->GetMapNode()->convertToWorldSpace(map));
        }
        runFrames(1, kFrame);
    }
    ASSERT_TRUE(scene->HasEnded()) << "the climb went on past its route";
    EXPECT_EQ(levels, row.levels);
    const Zaro::ScoreInterpolationData& score = scene->GetLocalGame().GetScore();
    // The routes are made to be climbed without dying. A death here means that the game no longer
    // answers the same taps in the same way.
    EXPECT_EQ(score.deathCount, 0u);
    // Every part is made signed before subtracting, so the sum could go below zero without
    // wrapping. For 33 levels, no deaths and 360000 ms it is 3300 - 0 - 100 = 3200.
    const int32_t sum = static_cast<int32_t>(levels * 100) -
                        static_cast<int32_t>(score.deathCount * 20) -
                        static_cast<int32_t>(score.timer / 3600);
    const auto expected = static_cast<uint32_t>(std::max(0, sum));
    // Guards the comparison that follows: if both sides had been cut off at 0, they would agree
    // without showing anything.
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(scene->GetFinalScore(), expected);
    EXPECT_THAT(m_leaderboard.uploads,
                ElementsAre(std::string(row.leaderboard) + " " + std::to_string(expected) +
                            " page -5..4 kind 1"));
}

// One test for each climb, with the leaderboard name that its upload must carry. The endless
// climbs are all stopped at 30 levels.
INSTANTIATE_TEST_SUITE_P(
    EveryClimb, ArcadeClimbs,
    ::testing::Values(
        ClimbRow{"arcade/ascendo_easy.map", "Ascendo (Easy)", 2, false},
        ClimbRow{"arcade/ascendo_intermediate.map", "Ascendo (Normal)", 33, false},
        ClimbRow{"arcade/ascendo_hard.map", "Ascendo (Hard)", 34, false},
        ClimbRow{"arcade/ascendo_full.map", "Ascendo", 100, false},
        ClimbRow{"arcade/ascendo_easy_endless.map", "Endless Ascendo (Easy)", 30, true},
        ClimbRow{"arcade/ascendo_intermediate_endless.map", "Endless Ascendo (Normal)", 30, true},
        ClimbRow{"arcade/ascendo_hard_endless.map", "Endless Ascendo (Hard)", 30, true},
        ClimbRow{"arcade/ascendo_full_endless.map", "Endless Ascendo", 30, true}),
    [](const ::testing::TestParamInfo<ClimbRow>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the folder and
        // the ending with their slash and dot are cut off, as for the route file.
        const std::string map = info.param.map;
        return map.substr(7, map.size() - 11);
    });

} // namespace
