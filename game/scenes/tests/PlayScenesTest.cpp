#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/session/input/InputManager.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/view/camera/MapCamera.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/SteppedClock.h"
#include "frontend/medals/ZUIMedalResult.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/elements/traps/RedGreenSign.h"
#include "game/scenes/dialogs/DialogWindowImpl.h"
#include "game/scenes/dialogs/LabelEx.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/ingame/ClickCursor.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "game/scenes/story/KivoPlayTestScene.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "game/scenes/story/StoryFloorTitle.h"
#include "game/scenes/tests/InstalledAchievements.h"
#include "game/scenes/tests/LaunchedScenesFixture.h"
#include "game/scenes/tests/StoryFloorMaps.h"
#include "testsupport/app/RecordingSceneRoad.h"
#include "testsupport/app/RecordingStoryFlow.h"
#include "testsupport/engine/SliderDrag.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/controls/ZUIControlOverlay.h"
#include "ui/controls/ZUIJoystickOverlay.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Scena::KeyCode;
using Scena::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLobby = "p1/p1_Lobby.map";
constexpr const char* kDemo = "demo.map";

// A tap on a map point, at a tick of 0.03 s, or the continue key when `dialog` is set.
struct ScriptStep {
    uint32_t tick;
    Vec2 mapPoint;
    bool dialog = false;
};

// Story floor 0 ("p1/p1_Lobby.map") walked to its exit, as its shipped input file plays it.
const std::vector<ScriptStep> kLobbyToExit = {{0, Vec2(352, 160)},   {40, Vec2(), true},
                                              {50, Vec2(640, 256)},  {100, Vec2(768, 192)},
                                              {130, Vec2(768, 320)}, {160, Vec2(928, 288)}};

// The play scenes as the game runs them, with a progression of the 101 story floors and
// floor 0 being played. The local game runs in lockstep on a stepped clock of 60 frames a
// second, which the frames of 1/60 s follow, so a script plays the same game on every run.
class PlayScenes : public GameScenesTesting::LaunchedScenesTest {
protected:
    PlayScenes() : LaunchedScenesTest("velmora-scenes") {}

    void SetUp() override {
        LaunchedScenesTest::SetUp();
        progression.SetTotalLevels(101);
        progression.SetLastPlayedLevel(0);
    }

    PlayTestSceneNode* Play(const std::string& map) {
        PlayTestSceneNode* scene = PlayTestSceneNode::create(map, &progression, &clock);
        EXPECT_NE(scene, nullptr) << PlayTestSceneNode::LastFailure();
        if (scene != nullptr) {
            director().runWithScene(scene);
            runFrames(1, kFrame);
        }
        return scene;
    }

    static PlayTestSceneNode* Running() {
        return dynamic_cast<PlayTestSceneNode*>(Scena::Director::getInstance().getRunningScene());
    }

    void TapMap(PlayTestSceneNode& scene, const Vec2& mapPoint) {
        const Vec2 world = scene.GetPlayScene()->GetMapNode()->convertToWorldSpace(mapPoint);
        director().getEventDispatcher().tap(0, world);
    }

    // Plays the script from the scene's first frame until `done` or `seconds` have passed;
    // the frames run.
    int PlayScript(PlayTestSceneNode& scene, const std::vector<ScriptStep>& script,
                   const std::function<bool()>& done, float seconds) {
        auto next = script.begin();
        const int frames = static_cast<int>(seconds / kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            const auto tick = static_cast<uint32_t>(static_cast<float>(frame) * kFrame / 0.03f);
            for (; next != script.end() && next->tick <= tick; ++next) {
                if (next->dialog) {
                    director().getEventDispatcher().keyReleased(KeyCode::Space);
                } else {
                    TapMap(scene, next->mapPoint);
                }
            }
            runFrames(1, kFrame);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    std::vector<uint8_t> PendingInputs(PlayTestSceneNode& scene) {
        std::vector<uint8_t> kinds;
        for (const Zaro::InputData& input :
             scene.GetLocalGame().GetInputManager()->GetInputState(0).inputs) {
            kinds.push_back(static_cast<uint8_t>(input.kind));
        }
        return kinds;
    }

    Zavediduver::SteppedClock clock{60};
    Zaro::LevelProgressionManager progression;
};

int CursorsOn(const Scena::Node& map) {
    int cursors = 0;
    for (const Scena::Node* child : map.getChildren()) {
        cursors += dynamic_cast<const ClickCursor*>(child) != nullptr ? 1 : 0;
    }
    return cursors;
}

// The map node at 1.25 times the screen's scale, the darkening clipper above it, and the
// camera fitted to the screen's shape.
TEST_F(PlayScenes, TheFloorShowsItsMapNodeAndClipperAndFitsTheCameraToTheScreen) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    KivoPlayTestScene& play = *scene->GetPlayScene();
    ASSERT_NE(play.GetMapNode(), nullptr);
    EXPECT_EQ(play.GetMapNode()->getParent(), scene);
    EXPECT_FLOAT_EQ(play.GetMapNode()->getScale(), RLM::GetStandardScaleRatio(1.0f) * 1.25f);
    ASSERT_NE(play.GetClipper(), nullptr);
    EXPECT_TRUE(play.GetClipper()->isInverted());
    EXPECT_EQ(play.GetClipper()->getParent(), scene);
    EXPECT_EQ(PositionAudioEngineImpl::GetDefault().GetMapNode(), play.GetMapNode());

    struct Row {
        const char* name;
        int width, height;
        float viewportWidth, viewportHeight;
    };
    for (const Row& row : {Row{"4:3 grows the height", 1024, 768, 819.2f, 614.4f},
                           Row{"16:9 is the design", 1024, 576, 819.2f, 460.8f}}) {
        SCOPED_TRACE(row.name);
        director().setFrameSize(Scena::Size(float(row.width), float(row.height)));
        RLM::SetResolution(row.width, row.height);
        EXPECT_NEAR(play.GetMapCamera()->GetViewportWidth(), row.viewportWidth, 0.01f);
        EXPECT_NEAR(play.GetMapCamera()->GetViewportHeight(), row.viewportHeight, 0.01f);
    }
}

// A tap on the map walks there and drops a cursor that goes 0.2 s later; a tap outside the
// map moves nothing and shows none.
TEST_F(PlayScenes, ATapOnTheMapShowsTheCursorForAFifthOfASecond) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    Scena::Node& map = *scene->GetPlayScene()->GetMapNode();
    TapMap(*scene, Vec2(-40.0f, -40.0f));
    EXPECT_EQ(CursorsOn(map), 0);
    EXPECT_TRUE(PendingInputs(*scene).empty());

    TapMap(*scene, Vec2(352.0f, 160.0f));
    EXPECT_EQ(CursorsOn(map), 1);
    EXPECT_EQ(PendingInputs(*scene), std::vector<uint8_t>{1});
    runFor(0.1f, kFrame);
    TapMap(*scene, Vec2(300.0f, 160.0f));
    EXPECT_EQ(CursorsOn(map), 2);
    runFor(0.12f, kFrame);
    EXPECT_EQ(CursorsOn(map), 1) << "the first cursor is gone 0.2 s after its tap";
    runFor(0.1f, kFrame);
    EXPECT_EQ(CursorsOn(map), 0);
}

// The direction keys step on press and cancel on release; the continue keys act on release
// only; Escape opens the monitor pause menu, which pauses the game, once, and the menu's own
// Escape resumes.
TEST_F(PlayScenes, KeysBecomeTheirInputsAndEscapePausesOnce) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    struct Row {
        KeyCode key;
        bool pressed;
        std::vector<uint8_t> inputs;
    };
    const std::vector<Row> rows = {{KeyCode::A, true, {10}},
                                   {KeyCode::A, false, {10, 11}},
                                   {KeyCode::UpArrow, true, {10, 11, 4}},
                                   {KeyCode::W, false, {10, 11, 4, 5}},
                                   {KeyCode::S, true, {10, 11, 4, 5, 6}},
                                   {KeyCode::RightArrow, false, {10, 11, 4, 5, 6, 9}},
                                   {KeyCode::Space, true, {10, 11, 4, 5, 6, 9}},
                                   {KeyCode::Q, true, {10, 11, 4, 5, 6, 9}}};
    for (const Row& row : rows) {
        row.pressed ? director().getEventDispatcher().keyPressed(row.key)
                    : director().getEventDispatcher().keyReleased(row.key);
        EXPECT_EQ(PendingInputs(*scene), row.inputs)
            << static_cast<int>(row.key) << (row.pressed ? " pressed" : " released");
    }

    director().getEventDispatcher().keyReleased(KeyCode::Escape);
    ASSERT_NE(scene->GetPauseMenu(), nullptr);
    EXPECT_TRUE(scene->IsPauseLocked());
    EXPECT_FALSE(scene->GetLocalGame().IsServerStarted()) << "the game is paused";
    Scena::Node* menu = scene->GetPauseMenu();
    // The second Escape is the monitor menu's own: it resumes, and opens no other menu.
    director().getEventDispatcher().keyReleased(KeyCode::Escape);
    EXPECT_EQ(scene->GetPauseMenu(), menu) << "a second Escape opens nothing";
    runFor(0.3f, kFrame);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    EXPECT_FALSE(scene->IsPauseLocked());
    director().getEventDispatcher().keyReleased(KeyCode::Escape);
    menu = scene->GetPauseMenu();
    ASSERT_NE(menu, nullptr);
    runFor(0.3f, kFrame);
    const std::vector<uint8_t> before = PendingInputs(*scene);
    TapMap(*scene, Vec2(352.0f, 160.0f));
    // The panel's middle, above its row of buttons.
    director().getEventDispatcher().tap(0, menu->convertToWorldSpace(Vec2(260.0f, 200.0f)));
    EXPECT_EQ(PendingInputs(*scene), before) << "the panel takes the taps beside its buttons";
    EXPECT_EQ(CursorsOn(*scene->GetPlayScene()->GetMapNode()), 0);

    // Its buttons still take their taps: the upper left one resumes.
    ZUICoreButton* resume = dynamic_cast<ZUIMonitorMenu&>(*menu).GetLeftTopButton();
    ASSERT_NE(resume, nullptr);
    director().getEventDispatcher().tap(
        0, resume->getParent()->convertToWorldSpace(resume->getPosition()));
    runFor(0.3f, kFrame);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    EXPECT_FALSE(scene->IsPauseLocked());
    EXPECT_TRUE(scene->GetLocalGame().IsServerStarted());
}

// While spectating, the direction keys choose whom to follow and send nothing; Escape still
// pauses.
TEST_F(PlayScenes, WhileSpectatingTheKeysFollowAnotherPlayerAndEscapeStillPauses) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    Zaro::SpectatorLooker& spectator = *scene->GetPlayScene()->GetSpectatorLooker();
    spectator.Next();
    ASSERT_TRUE(spectator.IsSpectating());
    for (const KeyCode key : {KeyCode::A, KeyCode::UpArrow, KeyCode::D, KeyCode::S}) {
        director().getEventDispatcher().keyPressed(key);
        director().getEventDispatcher().keyReleased(key);
    }
    EXPECT_TRUE(PendingInputs(*scene).empty());
    EXPECT_EQ(spectator.GetFollowedClientID(), 0u) << "the only player, whichever way";
    director().getEventDispatcher().keyReleased(KeyCode::Escape);
    EXPECT_NE(scene->GetPauseMenu(), nullptr);
}

// The greeting types itself at 100 letters a second; the continue key shows the whole page
// at once, and the next one turns the page or ends the dialogue.
TEST_F(PlayScenes, TheDialogueTypesAndTheContinueKeyRevealsThenTurns) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    Zaro::DialogTracker& dialogs = scene->GetLocalGame().GetDialogTracker();
    auto* window = dynamic_cast<DialogWindowImpl*>(scene->GetPlayScene()->GetDialogWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_GE(PlayScript(
                  *scene, {{0, Vec2(352, 160)}}, [&] { return window->IsOpen(); }, 5.0f),
              0);
    ASSERT_TRUE(dialogs.IsDialogPlaying());
    ASSERT_FALSE(window->GetLines().empty());
    LabelEx& first = *window->GetLines().front();
    const auto visibleLetters = [&first] {
        int visible = 0;
        for (int i = 0; i < static_cast<int>(first.getString().size()); ++i) {
            const Scena::Sprite* letter = first.getLetter(i);
            visible += letter != nullptr && letter->isVisible() ? 1 : 0;
        }
        return visible;
    };
    ASSERT_GT(first.getString().size(), 12u);
    runFor(0.1f, kFrame);
    EXPECT_NEAR(visibleLetters(), 11, 2) << "about ten letters in 0.1 s";
    EXPECT_NE(window->GetNameLabel(), nullptr);

    director().getEventDispatcher().keyReleased(KeyCode::Space);
    runFrames(1, kFrame);
    EXPECT_EQ(visibleLetters(), static_cast<int>(first.getString().size()));
    EXPECT_TRUE(window->IsOpen());

    const std::vector<LabelEx*> page = window->GetLines();
    director().getEventDispatcher().keyReleased(KeyCode::Space);
    runFor(0.2f, kFrame);
    EXPECT_TRUE(!window->IsOpen() || window->GetLines() != page)
        << "the page turned or the dialogue ended";
}

// The floor walked to its exit: the medal panel slides in, the floor's record is kept and the
// next floor unlocked in "singleplayer.bin", and the coins in "collectables.bin".
TEST_F(PlayScenes, TheFloorPlayedToItsExitIsRecordedAndShowsTheMedalPanel) {
    PlayTestSceneNode* scene = Play(kLobby);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(PlayScript(
                  *scene, kLobbyToExit, [&] { return scene->GetResultPanel() != nullptr; }, 30.0f),
              0);
    EXPECT_TRUE(scene->IsPauseLocked());
    EXPECT_NE(scene->GetResultPanel()->GetTopButton(), nullptr);
    EXPECT_NE(scene->GetResultPanel()->GetMiddleButton(), nullptr);
    EXPECT_NE(scene->GetResultPanel()->GetBottomButton(), nullptr);
    director().getEventDispatcher().keyReleased(KeyCode::Escape);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr) << "no pause menu after the floor ended";

    ASSERT_TRUE(std::filesystem::exists(Saved("singleplayer.bin")));
    ASSERT_TRUE(std::filesystem::exists(Saved("collectables.bin")));
    std::ifstream file(Saved("singleplayer.bin"), std::ios::binary);
    Zaro::LevelProgressionManager readBack;
    readBack.InitializeByStream(file);
    EXPECT_TRUE(readBack.GetLevelStatus(0).IsBeaten());
    EXPECT_FALSE(readBack.GetLevelStatus(1).locked);
    EXPECT_TRUE(readBack.GetLevelStatus(2).locked);
}

// A floor played without a progression record has nothing to record or go on to: its exit
// fades to the credits in 1.5 s, with no medal panel and no save.
TEST_F(PlayScenes, AFloorWithoutARecordFadesToTheCreditsAtItsExit) {
    AppTesting::RecordingSceneRoad road;
    PlayTestSceneNode* scene = PlayTestSceneNode::create(kLobby, nullptr, &clock);
    ASSERT_NE(scene, nullptr) << PlayTestSceneNode::LastFailure();
    director().runWithScene(scene);
    runFrames(1, kFrame);
    ASSERT_GE(PlayScript(
                  *scene, kLobbyToExit, [&] { return !road.asked.empty(); }, 30.0f),
              0);
    EXPECT_EQ(road.asked, std::vector<SceneRoad::Destination>{SceneRoad::Destination::Credits});
    runFrames(1, kFrame);
    auto* fade = dynamic_cast<Scena::TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f);
    EXPECT_EQ(scene->GetResultPanel(), nullptr);
    runFor(1.6f, kFrame);
    EXPECT_EQ(director().getRunningScene(), road.made.front());
    EXPECT_FALSE(std::filesystem::exists(Saved("singleplayer.bin")));
}

// With limited lives, the last life lost shows the game-over panel 1.5 s later, and the run
// starts again with 3 lives.
TEST_F(PlayScenes, TheLastLifeLostShowsTheGameOverPanelLater) {
    progression.TurnOnScoreKeeper(Zaro::ScoreKeeperID::LimitedLives);
    progression.SetLives(1);
    PlayTestSceneNode* scene = Play(kDemo);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetPlayScene()->GetHUD(), nullptr);
    // The demo map plays floor 0's part: it goes by its own name, not the lobby's.
    EXPECT_EQ(scene->GetPlayScene()->GetHUD()->GetTitle()->getString(), "demo");
    ASSERT_NE(scene->GetPlayScene()->GetHUD()->GetLivesCounter(), nullptr);
    ASSERT_GE(PlayScript(
                  *scene, {{0, Vec2(224, 224)}, {30, Vec2(), true}},
                  [&] { return progression.GetSinglePlayerData().lives == 3; }, 10.0f),
              0);
    runFor(1.4f, kFrame);
    EXPECT_EQ(scene->GetResultPanel(), nullptr);
    runFor(0.2f, kFrame);
    ASSERT_NE(scene->GetResultPanel(), nullptr);
    EXPECT_FALSE(scene->GetLocalGame().IsServerStarted());
}

// The game-over panel's level-select button takes the road, the level select moving in from
// the top in 0.4 s.
TEST_F(PlayScenes, TheGameOverPanelLeavesForTheLevelSelectFromTheTop) {
    AppTesting::RecordingSceneRoad road;
    progression.TurnOnScoreKeeper(Zaro::ScoreKeeperID::LimitedLives);
    progression.SetLives(1);
    PlayTestSceneNode* scene = Play(kDemo);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(PlayScript(
                  *scene, {{0, Vec2(224, 224)}, {30, Vec2(), true}},
                  [&] { return progression.GetSinglePlayerData().lives == 3; }, 10.0f),
              0);
    runFor(1.6f, kFrame);
    ASSERT_NE(scene->GetResultPanel(), nullptr);
    EXPECT_EQ(scene->GetResultPanel()->GetMiddleButton(), nullptr) << "the game-over form";
    ZUICoreButton* levels = scene->GetResultPanel()->GetBottomButton();
    ASSERT_NE(levels, nullptr);
    levels->GetCallback()();
    runFrames(1, kFrame);
    auto* transition = dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getDuration(), 0.4f);
    EXPECT_EQ(road.asked, std::vector<SceneRoad::Destination>{SceneRoad::Destination::LevelSelect});
}

// Another floor or scene taking over in the middle of the game-over delay leaves nothing
// behind that the delayed work or the server thread could still reach. (The floor's own restart
// does nothing once the run is lost.)
TEST_F(PlayScenes, RestartOrQuitDuringTheGameOverDelayIsSafe) {
    progression.TurnOnScoreKeeper(Zaro::ScoreKeeperID::LimitedLives);
    runScene();
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        progression.SetLives(1);
        PlayTestSceneNode* scene = PlayTestSceneNode::create(kDemo, &progression, &clock);
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        runFrames(1, kFrame);
        ASSERT_EQ(Running(), scene);
        ASSERT_GE(PlayScript(
                      *scene, {{0, Vec2(224, 224)}, {30, Vec2(), true}},
                      [&] { return progression.GetSinglePlayerData().lives == 3; }, 10.0f),
                  0);
        runFor(0.5f, kFrame);
        if (round % 2 == 0) {
            scene->RestartScene();
            director().replaceScene(PlayTestSceneNode::create(kDemo, &progression, &clock));
        } else {
            director().replaceScene(Scena::Scene::create());
        }
        // Past the end of the delay, which died with its scene.
        runFor(1.5f, kFrame);
        ASSERT_NE(Running(), scene);
        if (PlayTestSceneNode* restarted = Running()) {
            EXPECT_EQ(restarted->GetResultPanel(), nullptr);
        }
    }
}

// Q leaves the floor by the scene road for the level select, which moves in from the top in
// 0.35 s; a level select that cannot be made leaves the floor running.
TEST_F(PlayScenes, QTakesTheRoadToTheLevelSelectFromTheTop) {
    AppTesting::RecordingSceneRoad road;
    road.makesNothing = true;
    PlayTestSceneNode* scene = Play(kDemo);
    ASSERT_NE(scene, nullptr);
    scene->QPressed();
    runFrames(2, kFrame);
    EXPECT_EQ(Running(), scene) << "nothing to go to";

    road.makesNothing = false;
    scene->QPressed();
    runFrames(1, kFrame);
    auto* transition = dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getDuration(), 0.35f);
    runFor(0.5f, kFrame);
    ASSERT_EQ(road.made.size(), 1u);
    EXPECT_EQ(director().getRunningScene(), road.made.front());
    EXPECT_EQ(road.asked,
              std::vector<SceneRoad::Destination>(2, SceneRoad::Destination::LevelSelect));
}

// A map that cannot be read ends the floor with the reason, before anything runs.
TEST_F(PlayScenes, AFloorThatCannotBeReadIsRefusedWithTheReason) {
    EXPECT_EQ(PlayTestSceneNode::create("no/such/floor.map", &progression, &clock), nullptr);
    EXPECT_EQ(PlayTestSceneNode::LastFailure(), "no/such/floor.map: could not open map file");
    EXPECT_EQ(PlayTestSceneNode::create("../README.md", &progression, &clock), nullptr);
    EXPECT_FALSE(PlayTestSceneNode::LastFailure().empty());
}

// The settings choose the controls: the joystick takes the place of taps, and its button
// turns a dialogue's page; touch to move keeps the folded picker and the taps.
TEST_F(PlayScenes, TheSettingsChooseTheJoystickOrTouchToMove) {
    struct Row {
        const char* name;
        bool firstPlay, touch, joystick;
        bool picker, touchListener, stick;
    };
    for (const Row& row : {Row{"joystick", false, true, true, true, false, true},
                           Row{"touch to move", false, true, false, true, true, false},
                           Row{"a computer's first start", true, false, false, true, true, false},
                           Row{"keys and mouse", false, false, false, false, true, false}}) {
        SCOPED_TRACE(row.name);
        GlobalSettings.firstPlay = row.firstPlay;
        GlobalSettings.enableTouchControls = row.touch;
        GlobalSettings.enableJoystick = row.joystick;
        PlayTestSceneNode* scene = PlayTestSceneNode::create(kLobby, &progression, &clock);
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        runFrames(1, kFrame);
        EXPECT_EQ(scene->GetControlOverlay() != nullptr, row.picker);
        EXPECT_EQ(scene->HasTouchListener(), row.touchListener);
        EXPECT_EQ(scene->GetJoystickOverlay() != nullptr, row.stick);
        TapMap(*scene, Vec2(352.0f, 160.0f));
        const std::vector<uint8_t> tapped = PendingInputs(*scene);
        EXPECT_EQ(std::count(tapped.begin(), tapped.end(), 1), row.touchListener ? 1 : 0)
            << "a walk to the tapped point";
        if (row.stick) {
            scene->OnJoystickMove(GeometryLib::FPoint(0.5f, 0.0f));
            EXPECT_EQ(PendingInputs(*scene).back(), 13);
        }
    }
}

TEST(MillisecondToString, WritesMinutesSecondsAndHundredths) {
    struct Row {
        unsigned long ms;
        const char* text;
    };
    for (const Row& row : {Row{83456, "01:23:45"}, Row{5, "00:00:00"}, Row{3723450, "62:03:45"},
                           Row{60000, "01:00:00"}}) {
        EXPECT_EQ(MillisecondToString(row.ms), row.text) << row.ms;
    }
}

class HUD : public PlayScenes {};

// The row runs from the right edge: money added first brings the death counter there, the
// money 100 units left of it; the same keeper twice adds one counter.
TEST_F(HUD, TheCountersRunFromTheRightEdgeDeathsFirst) {
    Scena::Scene* scene = runScene();
    InGameHUD* hud = InGameHUD::create();
    scene->addChild(hud);
    hud->AddScoreKeeper(Zaro::ScoreKeeperID::Money);
    hud->AddScoreKeeper(Zaro::ScoreKeeperID::Money);
    ASSERT_NE(hud->GetDeathCounter(), nullptr);
    ASSERT_NE(hud->GetMoneyCounter(), nullptr);
    const float width = director().getVisibleSize().width;
    EXPECT_FLOAT_EQ(hud->GetDeathCounter()->getPositionX(), width - 70.0f);
    EXPECT_FLOAT_EQ(hud->GetMoneyCounter()->getPositionX(), width - 170.0f);
    int counters = 0;
    for (const Scena::Node* child : hud->getChildren()) {
        counters += dynamic_cast<const MoneyHUD*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(counters, 1);

    Zaro::ScoreInterpolationData score;
    hud->SetScoreInterpolation(&score);
    const float before = hud->GetDeathCounter()->GetLabel()->getPositionX();
    score.deathCount = 12345;
    score.money = 7;
    runFrames(1, kFrame);
    EXPECT_EQ(hud->GetDeathCounter()->GetLabel()->getString(), "x 12345");
    EXPECT_EQ(hud->GetMoneyCounter()->GetLabel()->getString(), "x 7");
    EXPECT_GT(hud->GetDeathCounter()->GetLabel()->getPositionX(), before)
        << "the label stays 20 units right of the icon";
}

// The countdown bar is full at the longest countdown seen and empties with it; the timer
// pulses on whole minutes only.
TEST_F(HUD, TheCountdownBarAndTheTimerFollowTheScores) {
    Scena::Scene* scene = runScene();
    InGameHUD* hud = InGameHUD::create();
    scene->addChild(hud);
    hud->AddScoreKeeper(Zaro::ScoreKeeperID::TimeAttack);
    hud->AddScoreKeeper(Zaro::ScoreKeeperID::Timer);
    ASSERT_NE(hud->GetCountdownBar(), nullptr);
    ASSERT_NE(hud->GetTimer(), nullptr);
    Zaro::ScoreInterpolationData score;
    hud->SetScoreInterpolation(&score);
    for (const auto& [countdown, percent] :
         std::vector<std::pair<uint64_t, float>>{{10000, 100.0f}, {5000, 50.0f}, {10000, 100.0f}}) {
        Zaro::ScoreInterpolationData::countdownTime = countdown;
        runFrames(1, kFrame);
        EXPECT_FLOAT_EQ(hud->GetCountdownBar()->GetTimer()->getPercentage(), percent) << countdown;
    }
    Zaro::ScoreInterpolationData::countdownTime = 0;
    for (const auto& [ms, pulses] :
         std::vector<std::pair<uint64_t, bool>>{{60010, false}, {60000, true}, {120000, true}}) {
        score.timer = ms;
        runFrames(1, kFrame);
        EXPECT_EQ(director().getActionManager().getNumberOfRunningActionsInTarget(hud->GetTimer()) >
                      0,
                  pulses)
            << ms;
        runFor(0.3f, kFrame);
    }
    EXPECT_EQ(hud->GetTimer()->GetLabel()->getString(), "02:00:00");
}

using GameScenesTesting::InstalledAchievements;

// Story floors as the level select starts them: the level select is a plain scene that counts
// how often it was made, and the achievement manager is installed, so that the floors register
// their achievements as in the game.
class StoryFlow : public PlayScenes {
protected:
    void SetUp() override {
        PlayScenes::SetUp();
        road = std::make_unique<AppTesting::RecordingSceneRoad>();
        flow = std::make_unique<AppTesting::RecordingStoryFlow>();
        // The story's flow loads the next floor as the level select would: on this test's
        // progression and clock.
        flow->onLoadLevel = [this](int floor) {
            if (PlayTestSceneNode* next = PlayTestSceneNode::create(
                    StoryFloorMapFile(static_cast<uint32_t>(floor)), &progression, &clock)) {
                director().replaceScene(Scena::TransitionFade::create(0.5f, next));
            }
        };
        m_achievements = std::make_unique<InstalledAchievements>();
    }
    // The floors' games point at the manager, so it goes after them.
    void ReleaseAfterScenes() override {
        flow.reset();
        road.reset();
        m_achievements.reset();
    }

    // `map` played as story floor `floor`, with `lives` limited lives when given; it replaces
    // whatever runs.
    PlayTestSceneNode* PlayFloor(uint32_t floor, const std::string& map,
                                 std::optional<uint32_t> lives = std::nullopt) {
        progression = Zaro::LevelProgressionManager();
        progression.SetTotalLevels(101);
        if (lives) {
            progression.TurnOnScoreKeeper(Zaro::ScoreKeeperID::LimitedLives);
            progression.SetLives(*lives);
        }
        progression.SetLastUnlockedLevel(floor);
        progression.SetLastPlayedLevel(floor);
        PlayTestSceneNode* scene = PlayTestSceneNode::create(map, &progression, &clock);
        EXPECT_NE(scene, nullptr) << PlayTestSceneNode::LastFailure();
        if (scene != nullptr) {
            director().replaceScene(scene);
            runFrames(1, kFrame);
        }
        return scene;
    }

    void Press(const ZUICoreButton& button) {
        director().getEventDispatcher().tap(
            0, button.getParent()->convertToWorldSpace(button.getPosition()));
    }
    void PressKey(KeyCode key) {
        director().getEventDispatcher().keyPressed(key);
        director().getEventDispatcher().keyReleased(key);
    }

    // The limited-lives keeper runs the command inside the server's step; here another thread
    // does, as if the floor's last life had just been lost.
    static void LoseTheLastLife(PlayTestSceneNode& scene) {
        GameOverCommand* command = scene.GetPlayScene()->GetGameOverCommand();
        ASSERT_NE(command, nullptr);
        std::thread server([command] { command->Execute(); });
        server.join();
    }

    static bool WatchesTheDeaths(PlayTestSceneNode& scene) {
        return InstalledAchievements::WatchDeathsOf(scene.GetLocalGame());
    }

    // The level select the panels leave for: a plain scene of the recording road.
    std::unique_ptr<AppTesting::RecordingSceneRoad> road;
    // The next floors and endings the panels ask the story for.
    std::unique_ptr<AppTesting::RecordingStoryFlow> flow;

private:
    std::unique_ptr<InstalledAchievements> m_achievements;
};

// Every button of a story floor's panels, tapped as a player taps it: the monitor pause menu's
// resume, retry, settings, level select and customizer, the medal result's retry, next floor
// (through the story's flow) and level select, and the game-over form's retry (the run again
// from floor 0) and level select.
TEST_F(StoryFlow, EveryPanelButtonLeadsWhereItSays) {
    enum class Panel { Pause, Medal, GameOver };
    enum class Button { Top, Middle, Bottom, LeftTop, LeftBottom };
    enum class Leads { Resume, Floor, LevelSelect, StaysPaused, Customizer };
    struct Row {
        const char* name;
        uint32_t floor;
        Panel panel;
        Button button;
        Leads leads;
        uint32_t floorAfter;
    };
    const std::vector<Row> rows = {
        {"pause: resume", 1, Panel::Pause, Button::LeftTop, Leads::Resume, 1},
        {"pause: retry", 1, Panel::Pause, Button::Top, Leads::Floor, 1},
        {"pause: settings", 1, Panel::Pause, Button::Middle, Leads::StaysPaused, 1},
        {"pause: level select", 1, Panel::Pause, Button::Bottom, Leads::LevelSelect, 1},
        {"pause: customizer", 1, Panel::Pause, Button::LeftBottom, Leads::Customizer, 1},
        {"medal: retry", 0, Panel::Medal, Button::Top, Leads::Floor, 0},
        {"medal: next floor", 0, Panel::Medal, Button::Middle, Leads::Floor, 1},
        {"medal: level select", 0, Panel::Medal, Button::Bottom, Leads::LevelSelect, 0},
        {"game over: retry", 1, Panel::GameOver, Button::Top, Leads::Floor, 0},
        {"game over: level select", 1, Panel::GameOver, Button::Bottom, Leads::LevelSelect, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool limited = row.panel == Panel::GameOver;
        PlayTestSceneNode* scene = PlayFloor(row.floor, StoryFloorMapFile(row.floor),
                                             limited ? std::optional<uint32_t>(1) : std::nullopt);
        ASSERT_NE(scene, nullptr);
        switch (row.panel) {
        case Panel::Pause:
            PressKey(KeyCode::Escape);
            runFor(0.3f, kFrame);
            break;
        case Panel::Medal:
            scene->GoToWinScene();
            runFor(0.6f, kFrame);
            break;
        case Panel::GameOver:
            LoseTheLastLife(*scene);
            runFor(2.1f, kFrame);
            break;
        }
        ZUIMonitorMenu* panel = row.panel == Panel::Pause
                                    ? dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu())
                                    : scene->GetResultPanel();
        ASSERT_NE(panel, nullptr);
        ZUICoreButton* button = nullptr;
        switch (row.button) {
        case Button::Top:
            button = panel->GetTopButton();
            break;
        case Button::Middle:
            button = panel->GetMiddleButton();
            break;
        case Button::Bottom:
            button = panel->GetBottomButton();
            break;
        case Button::LeftTop:
            button = panel->GetLeftTopButton();
            break;
        case Button::LeftBottom:
            button = panel->GetLeftBottomButton();
            break;
        }
        ASSERT_NE(button, nullptr);
        const int selectsBefore = road->Count(SceneRoad::Destination::LevelSelect);
        Press(*button);
        runFor(1.2f, kFrame);

        EXPECT_EQ(progression.GetSinglePlayerData().lastPlayedLevel, row.floorAfter);
        switch (row.leads) {
        case Leads::Resume:
            EXPECT_EQ(Running(), scene);
            EXPECT_EQ(scene->GetPauseMenu(), nullptr);
            EXPECT_FALSE(scene->IsPauseLocked());
            EXPECT_TRUE(scene->GetLocalGame().IsServerStarted());
            break;
        case Leads::Floor: {
            PlayTestSceneNode* next = Running();
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next, scene);
            EXPECT_EQ(next->GetMapFile(), StoryFloorMapFile(row.floorAfter));
            EXPECT_EQ(next->GetPlayScene()->GetFloor(), row.floorAfter);
            if (limited) {
                EXPECT_EQ(progression.GetSinglePlayerData().lives, 3u);
            }
            break;
        }
        case Leads::LevelSelect:
            EXPECT_EQ(road->Count(SceneRoad::Destination::LevelSelect), selectsBefore + 1);
            ASSERT_FALSE(road->made.empty());
            EXPECT_EQ(director().getRunningScene(), road->made.back());
            break;
        case Leads::StaysPaused:
            EXPECT_EQ(Running(), scene);
            EXPECT_EQ(scene->GetPauseMenu(), panel);
            EXPECT_TRUE(scene->IsPauseLocked());
            break;
        case Leads::Customizer:
            ASSERT_NE(scene->GetCustomizer(), nullptr);
            EXPECT_EQ(panel->GetCustomNode(), static_cast<Scena::Node*>(scene->GetCustomizer()));
            EXPECT_TRUE(scene->IsPauseLocked());
            break;
        }
    }
}

// A floor that follows another, by a restart or from a panel, registers the death
// achievements over its own game; the floor it replaced takes only its own with it.
// The pause menu's settings button shows the volumes in the monitor, as the arcade's and the
// online game's do; a volume changed there is in the file once the menu is left.
TEST_F(StoryFlow, ThePauseMenusSettingsChangeTheVolumeAtOnceAndKeepItWhenLeft) {
    PlayTestSceneNode* scene = PlayFloor(1, StoryFloorMapFile(1));
    ASSERT_NE(scene, nullptr);
    PressKey(KeyCode::Escape);
    runFor(0.3f, kFrame);
    auto* pause = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
    ASSERT_NE(pause, nullptr);
    Press(*pause->GetMiddleButton());
    auto* settings = dynamic_cast<ZUISettingsMenu*>(pause->GetCustomNode());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetBackButton(), nullptr);

    Scena::Testing::DragSliderTo(*settings->GetMusicSlider(), 0);
    EXPECT_EQ(GlobalSettings.musicVolume, 0);
    Press(*pause->GetLeftTopButton());
    runFor(0.3f, kFrame);
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    std::ifstream file(Saved(ZUISettings::FileName));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(text.find("MUSIC_VOLUME=0\n"), std::string::npos) << "the menu left writes the file";
}

TEST_F(StoryFlow, TheFloorThatFollowsWatchesItsOwnGameForTheDeathAchievements) {
    struct Row {
        const char* name;
        std::optional<uint32_t> lives;
        std::function<void(PlayTestSceneNode&)> leave;
    };
    const std::vector<Row> rows = {
        {"R", std::nullopt, [this](PlayTestSceneNode&) { PressKey(KeyCode::R); }},
        {"the medal panel's next floor", std::nullopt,
         [this](PlayTestSceneNode& scene) {
             scene.GoToWinScene();
             runFor(0.6f, kFrame);
             Press(*scene.GetResultPanel()->GetMiddleButton());
         }},
        {"the game-over panel's retry", 1u,
         [this](PlayTestSceneNode& scene) {
             LoseTheLastLife(scene);
             runFor(2.1f, kFrame);
             Press(*scene.GetResultPanel()->GetTopButton());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayTestSceneNode* scene = PlayFloor(0, kLobby, row.lives);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(WatchesTheDeaths(*scene));
        row.leave(*scene);
        runFor(1.2f, kFrame);
        PlayTestSceneNode* next = Running();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, scene);
        EXPECT_TRUE(WatchesTheDeaths(*next));
    }
}

// Once the last life is lost the save is back on floor 0 and only the game-over panel goes on
// from there: R, the pause menu's retry and the floor's exit, before the panel or with it up,
// neither play this floor again nor record it as floor 0.
TEST_F(StoryFlow, ALostRunGoesOnOnlyFromTheGameOverPanel) {
    struct Row {
        const char* name;
        bool panelUp;
        std::function<void(PlayTestSceneNode&)> act;
    };
    const std::vector<Row> rows = {
        {"R before the panel", false, [this](PlayTestSceneNode&) { PressKey(KeyCode::R); }},
        {"R with the panel up", true, [this](PlayTestSceneNode&) { PressKey(KeyCode::R); }},
        {"the pause menu's retry before the panel", false,
         [this](PlayTestSceneNode& scene) {
             PressKey(KeyCode::Escape);
             runFor(0.3f, kFrame);
             if (auto* menu = dynamic_cast<ZUIMonitorMenu*>(scene.GetPauseMenu())) {
                 Press(*menu->GetTopButton());
             }
         }},
        {"the exit before the panel", false,
         [](PlayTestSceneNode& scene) { scene.GoToWinScene(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayTestSceneNode* scene = PlayFloor(1, StoryFloorMapFile(1), 1u);
        ASSERT_NE(scene, nullptr);
        LoseTheLastLife(*scene);
        runFor(row.panelUp ? 2.1f : 0.1f, kFrame);
        row.act(*scene);
        runFor(2.2f, kFrame);
        ASSERT_EQ(Running(), scene);
        ASSERT_NE(scene->GetResultPanel(), nullptr);
        EXPECT_EQ(scene->GetResultPanel()->GetMiddleButton(), nullptr) << "the game-over form";
        EXPECT_EQ(progression.GetSinglePlayerData().lastPlayedLevel, 0u);
        EXPECT_FALSE(progression.GetLevelStatus(0).IsBeaten());
        EXPECT_FALSE(progression.GetLevelStatus(1).IsBeaten());
    }
}

// The medal panel's next floor asks the story's flow for the floor after this one, with the
// save already on it; on the last floor it asks for the money-grab ending, which leads back to
// the level select.
TEST_F(StoryFlow, TheNextFloorAndTheLastFloorsEndingGoThroughTheStory) {
    struct Row {
        const char* name;
        uint32_t floor;
        const char* asked;
        uint32_t floorAfter;
        int selects;
    };
    const std::vector<Row> rows = {
        {"a floor", 0, "LoadLevel 1", 1, 0},
        {"the last floor", 100, "Ending 0", 100, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        flow->asked.clear();
        flow->onLoadLevel = nullptr;
        PlayTestSceneNode* scene = PlayFloor(row.floor, kLobby);
        ASSERT_NE(scene, nullptr);
        scene->GoToWinScene();
        runFor(0.6f, kFrame);
        ASSERT_NE(scene->GetResultPanel(), nullptr);
        const int selectsBefore = road->Count(SceneRoad::Destination::LevelSelect);
        Press(*scene->GetResultPanel()->GetMiddleButton());
        runFor(0.2f, kFrame);
        EXPECT_EQ(flow->asked, std::vector<std::string>{row.asked});
        EXPECT_EQ(progression.GetSinglePlayerData().lastPlayedLevel, row.floorAfter);
        EXPECT_EQ(road->Count(SceneRoad::Destination::LevelSelect), selectsBefore + row.selects);
    }
}

// The floor ending within the 0.2 s that the pause menu takes to slide away after its resume
// leaves the pause locked and the game stopped.
TEST_F(StoryFlow, AFloorThatEndsWhileThePauseMenuSlidesAwayStaysEnded) {
    struct Row {
        const char* name;
        std::optional<uint32_t> lives;
        std::function<void(PlayTestSceneNode&)> end;
    };
    const std::vector<Row> rows = {
        {"the exit", std::nullopt, [](PlayTestSceneNode& scene) { scene.GoToWinScene(); }},
        {"the last life lost", 1u, [](PlayTestSceneNode& scene) { LoseTheLastLife(scene); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayTestSceneNode* scene = PlayFloor(0, kLobby, row.lives);
        ASSERT_NE(scene, nullptr);
        PressKey(KeyCode::Escape);
        runFor(0.3f, kFrame);
        auto* menu = dynamic_cast<ZUIMonitorMenu*>(scene->GetPauseMenu());
        ASSERT_NE(menu, nullptr);
        Press(*menu->GetLeftTopButton());
        runFor(0.1f, kFrame);
        row.end(*scene);
        runFor(0.3f, kFrame);
        EXPECT_TRUE(scene->IsPauseLocked());
        EXPECT_FALSE(scene->GetLocalGame().IsServerStarted());
        PressKey(KeyCode::Escape);
        EXPECT_EQ(scene->GetPauseMenu(), nullptr);
    }
}

} // namespace
