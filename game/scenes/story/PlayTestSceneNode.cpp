/*
 * Plays one story floor from its setup to whatever follows it. create builds the scene, and init
 * joins the local game, the in-game scene and their callbacks before the floor starts. The
 * client's exit is posted to the main thread and reaches GoToWinScene, which stops the game and
 * then travels on, runs an ending or shows the medal panel through ProgressLvManager. A lost run
 * goes another way: MarkRunLost sets m_runLost, which closes both the exit and RestartScene, and
 * ShowGameOver then offers the new start. m_stopMusicOnExit decides whether the music ends with
 * the scene.
 */
#include "game/scenes/story/PlayTestSceneNode.h"

#include "app/AudioEngineEx.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngine.h"
#include "app/SceneRoad.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/StoryFloorSetup.h"
#include "app/StoryFlow.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/MedalHelper.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "core/units/PlayerState.h"
#include "core/view/music/SinglePlayerMusicManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "frontend/medals/ZUIMedalResult.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/ingame/PauseMenuPlaces.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "game/scenes/story/KivoPlayTestScene.h"
#include "game/scenes/story/StoryFloorTitle.h"
#include "game/scenes/story/StoryMusic.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <exception>
#include <new>

using Zaro::PlayerState;
using Zaro::ScoreKeeperID;

std::optional<uint32_t> PlayTestSceneNode::s_seed;
// Holds the map file and the exception's text, as "map: reason". The next scene that is set up
// successfully empties it again.
std::string PlayTestSceneNode::s_lastFailure;

namespace {

void Log(const std::string& line) {
    Scena::logMessage(Scena::LogLevel::Info, "PlayTestSceneNode: " + line);
}

} // namespace

PlayTestSceneNode* PlayTestSceneNode::create(const std::string& mapFile,
                                             Zaro::LevelProgressionManager* progression,
                                             Zavediduver::SteppedClock* lockstep) {
    // The nothrow form turns a failed allocation of the scene itself into null; exceptions thrown
    // later, by init, are caught below.
    auto* scene = new (std::nothrow) PlayTestSceneNode(lockstep);
    if (scene == nullptr) {
        return nullptr;
    }
    // Callers test for null and catch nothing, so an exception from any step of init has to end
    // here. The half-built scene is released and never handed out.
    try {
        if (!scene->init(mapFile, progression)) {
            scene->release();
            return nullptr;
        }
    } catch (const std::exception& error) {
        s_lastFailure = mapFile + ": " + error.what();
        Log("the floor could not be set up: " + s_lastFailure);
        scene->release();
        return nullptr;
    }
    s_lastFailure.clear();
    scene->autorelease();
    return scene;
}

namespace {

// Picks the clock the local game runs on: the shared steady clock for null, else the caller's
// stepped one. The cast gives both branches the common base type, without which the conditional
// expression would not compile.
const Zavediduver::Clock& ClockOf(const Zavediduver::SteppedClock* lockstep) {
    return lockstep == nullptr
               ? static_cast<const Zavediduver::Clock&>(Zavediduver::SteadyClock::Instance())
               : *lockstep;
}

} // namespace

PlayTestSceneNode::PlayTestSceneNode(Zavediduver::SteppedClock* lockstep)
    : m_lockstep(lockstep), m_localGame(ClockOf(lockstep)) {}

PlayTestSceneNode::~PlayTestSceneNode() {
    // Work posted from the server thread finds the scene gone from here on.
    m_alive.reset();
    // The client must not call into this scene or its in-game scene while it winds down.
    m_localGame.SetExitCallback({});
    m_localGame.SetZaroGameNotifier(nullptr);
    // The keepers hold the in-game scene's commands and run on the server thread, so the
    // server stops before the in-game scene, which points at the client, goes.
    m_localGame.Stop();
    DestroyInGameScene();
}

// Without a progression this gives 0, the same number as the lobby, so code that saves or unlocks
// must test m_progression itself and not rely on the floor.
uint32_t PlayTestSceneNode::Floor() const {
    return m_progression == nullptr ? 0 : m_progression->GetSinglePlayerData().lastPlayedLevel;
}

// The cast is unchecked. It holds because init puts a KivoPlayTestScene into the in-game slot; a
// change there to another type must change this too.
KivoPlayTestScene* PlayTestSceneNode::GetPlayScene() const {
    return static_cast<KivoPlayTestScene*>(GetInGameScene());
}

bool PlayTestSceneNode::init(const std::string& mapFile,
                             Zaro::LevelProgressionManager* progression) {
    if (!Scene::init()) {
        return false;
    }
    // Both members are set before anything below can call back into the scene, since Floor,
    // RestartScene and PlayMusic read them.
    m_mapFile = mapFile;
    m_progression = progression;
    AddEvents();
    m_localGame.SetCollectableData(KivoCollectableSaver::GetCollectableData());
    // The seed has to reach the game before play->Init() below, so that a replay's floor starts
    // with it.
    if (s_seed) {
        m_localGame.SetSeed(*s_seed);
    }
    // The root comes before the in-game scene, whose constructor is given GetRoot().
    SetRoot(std::make_unique<KivoNodeMediator>(this));
    // Entry 0 of the money keeper starts from the saved coins. ProgressLvManager later writes the
    // score's money back as the new total, so a floor begun at 0 would lose what was saved.
    if (m_progression != nullptr) {
        m_localGame.GetServerMoneyScoreKeeper().SetMoney(
            0, static_cast<int32_t>(m_progression->GetTotalCoins()));
    }
    auto scene = std::make_unique<KivoPlayTestScene>(GetRoot(), this, &m_localGame, mapFile,
                                                     m_progression, m_alive);
    scene->SetLockstep(m_lockstep);
    // The raw pointer is taken before the move; the slot owns the scene from the next line on, and
    // `play` stays valid as long as it does.
    KivoPlayTestScene* play = scene.get();
    SetInGameScene(std::move(scene));
    // The exit comes in the middle of the client's frame; the floor ends after it.
    std::weak_ptr<const bool> alive = m_alive;
    play->SetExitCallback([this, alive] {
        Scena::Director::getInstance().getScheduler().runOnMainThread([this, alive] {
            // The scene may be destroyed between the post and this run. The weak pointer is tested
            // here, on the main thread, before `this` is touched.
            if (alive.lock() == nullptr) {
                return;
            }
            // The end of a floor is the edge of a frame: a failure there is logged, and the
            // game goes on without its panel.
            try {
                GoToWinScene();
            } catch (const std::exception& error) {
                Log(std::string("the end of the floor failed: ") + error.what());
            }
        });
    });
    // Init follows the exit callback, so an exit finds its handler in place from the first frame
    // on.
    play->Init();
    play->SetReplayCallback([this] { RestartScene(); });
    play->SetHUDButtonCallback([this] { ShowPauseMenu(); });
    PlayMusic();
    return true;
}

// The delay and the call are one action of this node, which is why `work` may capture the node
// without testing that it is still alive.
void PlayTestSceneNode::RunAfter(float seconds, std::function<void()> work) {
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(seconds), Scena::CallFunc::create(std::move(work))}));
}

// Takes a filled panel with its callbacks set, makes it a child of the scene and slides it in. The
// z-order is one above the pause menu's kOverlayZOrder + 1, so the result covers it.
void PlayTestSceneNode::ShowResult(ZUIMedalResult* panel) {
    m_resultPanel = panel;
    addChild(panel, kOverlayZOrder + 2);
    panel->setScale(RLM::GetStandardAssetScale());
    panel->SetOffScreen();
    panel->runAction(panel->PlaySlideDown());
}

void PlayTestSceneNode::GoToWinScene() {
    if (m_runLost) {
        return; // the game-over panel is on its way
    }
    // The pause menu goes first, then the game stops, so the score and the player's last state are
    // read below when play is over.
    StopPauseMenu();
    m_localGame.Stop();
    const PlayerState state = m_localGame.GetSteerableUnitManager()
                                  .GetByIndex(0)
                                  .steerable.GetStateManager()
                                  .GetOvertakeState();
    if (m_progression == nullptr) {
        // A floor played without a record has nothing to save or to go on to.
        SceneRoad::Travel(SceneRoad::Destination::Credits, {SceneHop::Kind::Fade, 1.5f});
    } else if (state == PlayerState::MoneyExit || state == PlayerState::SaveVizExit) {
        m_progression->SetLevelStatusWithScoreInterpolationData(Floor(), m_localGame.GetScore());
        m_progression->UnlockNext();
        SinglePlayerDataKivoFileProcessor::Save(*m_progression);
        StoryFlow::RunEndingCutScene(state == PlayerState::MoneyExit ? 0 : 1,
                                     &ReturnToSinglePlayerScene);
    } else {
        ProgressLvManager();
    }
    // This runs after the branches above, so the achievements are updated once the floor's result
    // has been recorded. The manager may be absent.
    if (Zaro::g_achievementManager != nullptr) {
        Zaro::g_achievementManager->UpdatePassiveAchievements();
    }
}

// Works out the medals, shows the panel and then saves. The order matters: the previous record is
// read before the new score is stored, so the panel can set the two side by side.
void PlayTestSceneNode::ProgressLvManager() {
    const uint32_t floor = Floor();
    const Zaro::ScoreInterpolationData& score = m_localGame.GetScore();
    Zaro::LevelStatus previous;
    std::vector<Zaro::FinalLevelScore> medals;
    // A failure to work out medals is only logged. The panel still appears, with an empty medal
    // list, and the save below still happens.
    try {
        if (m_progression != nullptr) {
            previous = m_progression->GetLevelStatus(floor);
        }
        Zaro::ScoreFinalizer finalizer;
        finalizer.AddScoreKeeper(ScoreKeeperID::DeathCount);
        finalizer.AddScoreKeeper(ScoreKeeperID::Timer);
        if (m_progression != nullptr) {
            for (const ScoreKeeperID id : m_progression->GetScoreKeepers()) {
                // Timer was added above for every floor, so the progression's own entry for it is
                // left out to keep it from being added twice.
                if (id != ScoreKeeperID::Timer) {
                    finalizer.AddScoreKeeper(id);
                }
            }
        }
        finalizer.SetLevel(floor);
        medals = finalizer.GetMedalsFromFinalScore(score);
    } catch (const std::exception& error) {
        Log(std::string("no medals for this floor: ") + error.what());
    }
    if (ZUIMedalResult* panel = ZUIMedalResult::create()) {
        panel->InitSinglePlayerMedals(floor, previous, medals);
        panel->SetBottomButtonCallback([] { ReturnToSinglePlayerScene(); });
        // The last floor has no successor. With 101 entries the last index is 100: floor 99 gives
        // 100 > 100, false, and floor 100 gives 101 > 100, true.
        const bool last = floor + 1 > Zaro::BestScoreEntries().size() - 1;
        // The floor is captured by value, so the button leads to floor + 1 as it stood when the
        // panel was made, whatever the progression holds by the time of the press.
        panel->SetMiddleButtonCallback([this, floor, last] {
            if (last) {
                StoryFlow::RunEndingCutScene(0, &ReturnToSinglePlayerScene);
                return;
            }
            if (m_progression != nullptr) {
                StoryFloorSetup::Prepare(*m_progression, floor + 1);
            }
            // When the next floor keeps the same track, this scene must not stop it on leaving, or
            // the music would break off between the two floors.
            if (!Zaro::g_musicManager.ShouldNextLevelChangeMusic(floor + 1)) {
                m_stopMusicOnExit = false;
            }
            StoryFlow::RunLoadLevel(static_cast<int>(floor + 1));
        });
        panel->SetTopButtonCallback([this] { RestartScene(); });
        ShowResult(panel);
    }
    if (m_progression == nullptr) {
        return;
    }
    // The score's money is signed and the saved total is not. A balance of -5 is stored as 0 here
    // instead of wrapping to a huge number.
    m_progression->SetTotalCoins(static_cast<uint32_t>(std::max(score.money, 0)));
    m_progression->SetLevelStatusWithScoreInterpolationData(floor, score);
    m_progression->UnlockNext();
    SinglePlayerDataKivoFileProcessor::Save(*m_progression);
    KivoCollectableSaver::Save(Zaro::CollectableSaveData{floor}, m_localGame.GetCollectableData());
}

// Only sets the state; the local game runs on until ShowGameOver stops it. The flag has to be up
// during that wait, or an exit or restart could still go through.
void PlayTestSceneNode::MarkRunLost() {
    m_runLost = true;
    StopPauseMenu();
}

void PlayTestSceneNode::ShowGameOver() {
    m_localGame.Stop();
    StopPauseMenu();
    ZUIMedalResult* panel = ZUIMedalResult::create();
    if (panel == nullptr) {
        return;
    }
    panel->InitSinglePlayerGameOver();
    panel->SetBottomButtonCallback([] {
        SceneRoad::Travel(SceneRoad::Destination::LevelSelect, {SceneHop::Kind::FromTop, 0.4f});
    });
    // This button starts floor 0 itself because RestartScene refuses once m_runLost is set. The
    // lives are reset before the floor is prepared, and the new scene is given the same
    // progression and clock.
    panel->SetTopButtonCallback([this] {
        if (m_progression != nullptr) {
            m_progression->ResetLimitedLives();
            StoryFloorSetup::Prepare(*m_progression, 0);
        }
        if (Zaro::g_musicManager.ShouldNextLevelChangeMusic(0)) {
            AudioEngineEx::Get().StopAllMusic();
        }
        // The replacement is made only if the new floor could be set up; otherwise the game-over
        // panel stays on screen.
        if (PlayTestSceneNode* next =
                PlayTestSceneNode::create(StoryFloorMapFile(0), m_progression, m_lockstep)) {
            Scena::Director::getInstance().replaceScene(Scena::TransitionFade::create(1.0f, next));
        }
    });
    ShowResult(panel);
}

void PlayTestSceneNode::RestartScene() {
    if (m_runLost) {
        Log("the run is lost; the game-over panel starts it again");
        return;
    }
    // The floor that follows is the same one, so its track plays on through the fade.
    m_stopMusicOnExit = false;
    if (m_progression != nullptr) {
        StoryFloorSetup::Prepare(*m_progression, Floor());
    }
    // The new scene with its own local game is built while this one still exists, and takes its
    // place in a half-second fade. Null leaves the current scene running.
    if (PlayTestSceneNode* next = PlayTestSceneNode::create(m_mapFile, m_progression, m_lockstep)) {
        Scena::Director::getInstance().replaceScene(Scena::TransitionFade::create(0.5f, next));
    }
}

void PlayTestSceneNode::ReturnToSinglePlayerScene() {
    SceneRoad::Travel(SceneRoad::Destination::LevelSelect, {SceneHop::Kind::FromTop, 0.35f});
}

void PlayTestSceneNode::ShowPauseMenu() {
    if (IsPauseLocked()) {
        return;
    }
    // The lock is set before the menu is made, so a second Escape or a press on the HUD button
    // returns at the check above.
    SetPauseLock(true);
    m_localGame.Pause();
    ZUIMonitorMenu* menu = ShowMonitorPauseMenu(*this, kOverlayZOrder + 1);
    if (menu == nullptr) {
        return;
    }
    menu->SetReturnSpaceCallback([] {});
    menu->SetTopButtonCallback([this] { RestartScene(); });
    menu->SetMiddleButtonCallback([this] {
        // The edited character is taken over before the settings are shown, and the customizer is
        // forgotten with it.
        TakeCustomizedCharacter();
        ShowSettingsMenu();
    });
    menu->SetBottomButtonCallback([] { ReturnToSinglePlayerScene(); });
    menu->SetLeftTopButtonCallback([this] { Resume(); });
    menu->SetLeftBottomButtonIcon("icon_credits.png");
    // The lambda keeps the raw menu pointer, which is valid because the menu itself holds the
    // callback.
    menu->SetLeftBottomButtonCallback([this, menu] {
        m_customizer = CharacterCustomizer::create(m_localGame.GetCollectableData());
        if (m_customizer != nullptr) {
            menu->SetCustomNode(m_customizer);
        }
    });
    SetPauseMenu(menu);
}

void PlayTestSceneNode::TakeCustomizedCharacter() {
    if (m_customizer != nullptr) {
        // The customizer edits the saved character in place.
        GetPlayScene()->SetCharacter(KivoCharacterSaver::MyCharacter);
        // Clearing the pointer makes a second call do nothing, so both the settings button and
        // Resume may call this without knowing whether a customizer was opened.
        m_customizer = nullptr;
    }
}

void PlayTestSceneNode::Resume() {
    Scena::Node* menu = GetPauseMenu();
    if (menu == nullptr) {
        return;
    }
    // The game stays paused while the menu slides away. At the end the menu is forgotten, the lock
    // opened and the character applied before play goes on; the menu removes itself last, since it
    // is the node that runs this sequence.
    menu->runAction(
        Scena::Sequence::create({Scena::MoveTo::create(kPauseSlideSeconds, PauseMenuStart(*this)),
                                 Scena::CallFunc::create([this] {
                                     SetPauseMenu(nullptr);
                                     SetPauseLock(false);
                                     TakeCustomizedCharacter();
                                     m_localGame.Resume();
                                 }),
                                 Scena::RemoveSelf::create()}));
}

void PlayTestSceneNode::PlayMusic() {
    if (m_progression == nullptr) {
        return;
    }
    // -1 means no track was started, either because the floor keeps the music or because it has
    // none to play, so m_musicId is left alone.
    if (const int32_t id = PlayStoryFloorMusic(Floor()); id != -1) {
        m_musicId = id;
    }
}

// The id is reset after the stop, so a repeated call does nothing.
void PlayTestSceneNode::StopMusic() {
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
        m_musicId = -1;
    }
}

void PlayTestSceneNode::onExitTransitionDidStart() {
    InGameSceneNode::onExitTransitionDidStart();
    // Only the music depends on the flag. Sound effects, positional audio and the collectable
    // saver are cleared for every way out, a restart included.
    if (m_stopMusicOnExit) {
        StopMusic();
    }
    AudioEngineEx::Get().StopAllEffect();
    PositionAudioEngine::Get().Reset();
    KivoCollectableSaver::CleanUp();
}
