/*
 * Runs an online story floor around a networked client and carries the player from its end to
 * whatever comes next. init wires the online scene, the achievements and the session details
 * before it connects and starts the music. GoToWinScene handles the finish: it plays an ending or
 * lets ProgressLvManager show the medal panel, and both ways record the floor through RecordFloor.
 * Leaving for the menu or the next floor takes two steps: the request stores m_endAction and calls
 * ExitProcedure, and ExitConfirmed later reads m_endAction to pick the destination. m_endStep,
 * m_gameOver and m_medalPanel hold back repeated input in between.
 */
#include "game/scenes/online/SessionedInGameSceneNode.h"

#include "app/KivoCollectableSaver.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/StoryFlow.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/PassiveAchievementTriggerFactory.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/units/PlayerState.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/music/SinglePlayerMusicManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/EngineLog.h"
#include "frontend/medals/ZUIMedalResult.h"
#include "game/scenes/online/KivoMultiplayerInGameScene.h"
#include "game/scenes/story/StoryMusic.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"
#include "online/SessionFloorRequest.h"
#include "ui/layout/RLM.h"

#include <exception>

using Zaro::PlayerState;

std::string SessionedInGameSceneNode::s_lastFailure;

namespace {

void Log(const std::string& line) {
    Scena::logMessage(Scena::LogLevel::Info, "SessionedInGameSceneNode: " + line);
}

} // namespace

SessionedInGameSceneNode*
SessionedInGameSceneNode::create(const std::string& mapFile,
                                 std::unique_ptr<NetworkedZaroClient>& holder) {
    return CreateOnline<SessionedInGameSceneNode>(mapFile, holder, s_lastFailure);
}

SessionedInGameSceneNode::SessionedInGameSceneNode(const std::string& mapFile,
                                                   std::unique_ptr<NetworkedZaroClient>& holder)
    : MultiplayerInGameSceneBase(mapFile, holder), m_progression(&Zaro::g_lvManager) {}

SessionedInGameSceneNode::~SessionedInGameSceneNode() {
    // The achievement manager was given a raw pointer to m_passive, so it is cleared here, before
    // the unique_ptr member frees the factory.
    if (m_passive != nullptr && Zaro::g_achievementManager != nullptr) {
        Zaro::g_achievementManager->SetPassiveAchFactory(nullptr);
    }
}

// Read from the progression on each call, so the result changes once the medal panel's middle
// button calls SetLastPlayedLevel. Code that must keep naming the finished floor holds a local
// copy.
uint32_t SessionedInGameSceneNode::Floor() const {
    return m_progression->GetSinglePlayerData().lastPlayedLevel;
}

bool SessionedInGameSceneNode::init() {
    if (!Scene::init() || m_client == nullptr) {
        return false;
    }
    KivoCollectableSaver::DontSaveLevel();
    m_client->SetCollectableData(KivoCollectableSaver::GetCollectableData());
    AddEvents();
    KivoMultiplayerInGameScene* online = CreateOnlineScene();
    // The exit callback is set twice on purpose of order: ExitConfirmed is in place while Init
    // runs, and GoToWinScene replaces it afterwards. Moving either call across Init changes which
    // handler Init finds.
    online->SetExitCallback([this] { ExitConfirmed(); });
    online->Init();
    SetupAchievements();
    online->SetExitCallback([this] { GoToWinScene(); });
    online->SetExitProcedure([this] { EscPressed(); });
    if (g_lobbyClient != nullptr) {
        const ZaroLobby::GameSession& session = g_lobbyClient->GetGameSession();
        online->SetSessionedInfo(session.number, Floor(), session.password);
    } else {
        // Without a lobby client the scene still starts, with session number 0 and an empty
        // password.
        online->SetSessionedInfo(0, Floor(), std::string());
    }
    scheduleUpdate();
    ConnectToGameServer(m_client.get());
    PlayMusic();
    return true;
}

void SessionedInGameSceneNode::SetupAchievements() {
    if (Zaro::g_achievementManager == nullptr) {
        return;
    }
    // The factory is created and registered before SyncAchievements runs, and the client gets the
    // manager last. Without a manager m_passive stays null, which the destructor relies on to know
    // that there is nothing to unregister.
    m_passive = std::make_unique<Zaro::PassiveAchievementTriggerFactory>(
        m_progression->GetSinglePlayerData());
    Zaro::g_achievementManager->SetPassiveAchFactory(m_passive.get());
    Zaro::g_achievementManager->SyncAchievements(Zaro::g_enabledPassiveAchIds);
    m_client->SetAchievemetManager(Zaro::g_achievementManager.get());
}

void SessionedInGameSceneNode::update(float seconds) {
    MultiplayerInGameSceneBase::update(seconds);
    if (g_lobbyClient != nullptr) {
        g_lobbyClient->Update();
    }
}

void SessionedInGameSceneNode::PlayMusic() {
    // An id of -1 leaves m_musicId as it was.
    if (const int32_t id = PlayStoryFloorMusic(Floor()); id != -1) {
        m_musicId = id;
    }
}

// A spectator has already finished the floor, so Escape brings back the end step instead of the
// pause menu.
void SessionedInGameSceneNode::EscPressed() {
    if (IsSpectating()) {
        GoToWinScene();
    } else {
        ShowPauseMenu();
    }
}

void SessionedInGameSceneNode::ShowPauseMenu() {
    ShowOnlinePauseMenu(HomeIcon::Keep, [this] { PrepareReturnToMenu(); });
}

void SessionedInGameSceneNode::PrepareReturnToMenu() {
    // Set before ExitProcedure, because ExitConfirmed switches on it; with None it would
    // disconnect and go nowhere.
    m_endAction = EndAction::Menu;
    ExitProcedure();
}

// Saving comes last so that the file holds both the new level status and the unlocked floor.
void SessionedInGameSceneNode::RecordFloor(uint32_t floor,
                                           const Zaro::ScoreInterpolationData& score) {
    m_progression->SetLevelStatusWithScoreInterpolationData(floor, score);
    m_progression->UnlockNext();
    SinglePlayerDataKivoFileProcessor::Save(*m_progression);
}

void SessionedInGameSceneNode::PlayEnding(uint8_t type) {
    // TransitionScene is static, so the callback handed to the cutscene does not depend on this
    // node still existing.
    StoryFlow::RunEndingCutScene(type, &SessionedInGameSceneNode::TransitionScene);
}

void SessionedInGameSceneNode::GoToWinScene() {
    // Lets one finish through at a time. The flag falls back to false only when the medal panel
    // has slid away for spectating, after which Escape can open the end step again.
    if (m_endStep) {
        return;
    }
    m_endStep = true;
    StopPauseMenu();
    const uint32_t own = m_client->GetClientID();
    Zaro::SteerableUnitManager& units = m_client->GetSteerableUnitManager();
    // The own unit is looked up only if the client still has one; otherwise a value-initialised
    // state is used.
    const PlayerState state =
        units.HasClient(own) ? units.GetUnit(own).steerable.GetStateManager().GetOvertakeState()
                             : PlayerState{};
    const uint32_t floor = Floor();
    const Zaro::ScoreInterpolationData score = m_client->GetScoreInterpolator().GetScore(own);
    // These two exits are story endings, type 0 for MoneyExit and 1 for SaveVizExit. They skip the
    // medal panel, and m_gameOver marks the run as finished.
    if (state == PlayerState::MoneyExit || state == PlayerState::SaveVizExit) {
        m_gameOver = true;
        PlayEnding(state == PlayerState::MoneyExit ? 0 : 1);
        RecordFloor(floor, score);
    } else {
        ProgressLvManager();
    }
    // Comes after both branches, each of which has recorded the floor by then, so the passive
    // achievements are updated against the new progression.
    if (Zaro::g_achievementManager != nullptr) {
        Zaro::g_achievementManager->UpdatePassiveAchievements();
    }
}

void SessionedInGameSceneNode::ProgressLvManager() {
    const uint32_t floor = Floor();
    const uint32_t own = m_client->GetClientID();
    const Zaro::ScoreInterpolationData score = m_client->GetScoreInterpolator().GetScore(own);
    // Copied before RecordFloor changes it, so the panel receives the status from before this run
    // next to the new medals.
    const Zaro::LevelStatus previous = m_progression->GetLevelStatus(floor);
    std::vector<Zaro::FinalLevelScore> medals;
    // A failure while computing medals is logged and leaves the list empty; the panel still shows
    // and the floor is still recorded and saved.
    try {
        Zaro::ScoreFinalizer finalizer;
        finalizer.AddScoreKeeper(Zaro::ScoreKeeperID::DeathCount);
        finalizer.SetLevel(floor);
        medals = finalizer.GetMedalsFromFinalScore(score);
    } catch (const std::exception& error) {
        Log(std::string("no medals for this floor: ") + error.what());
    }
    ZUIMedalResult* panel = ZUIMedalResult::create();
    m_nextFloor = floor + 1;
    if (panel != nullptr) {
        m_medalPanel = panel;
        panel->InitSinglePlayerMedals(floor, previous, medals);
        panel->RemoveTopButton();
        panel->SetBottomButtonCallback([this] { PrepareReturnToMenu(); });
        // The floor index runs from 0 to size - 1. With 10 entries, finishing floor 8 gives 9 > 9,
        // so there is a next floor; finishing floor 9 gives 10 > 9, so the middle button plays the
        // ending.
        const bool last = m_nextFloor > Zaro::BestScoreEntries().size() - 1;
        // Floor, score and the last-floor flag are captured by value, because the button is
        // pressed long after this method has returned.
        panel->SetMiddleButtonCallback([this, last, floor, score] {
            if (m_gameOver) {
                return;
            }
            if (last) {
                m_gameOver = true;
                PlayEnding(0);
                RecordFloor(floor, score);
                return;
            }
            m_progression->SetLastPlayedLevel(m_nextFloor);
            if (!Zaro::g_musicManager.ShouldNextLevelChangeMusic(m_nextFloor)) {
                // onExitTransitionDidStart passes this flag to StopSounds, so music shared with
                // the next floor is not asked to stop.
                m_stopMusicOnExit = false;
            }
            m_endAction = EndAction::NextFloor;
            ExitProcedure();
        });
        panel->SetLeftTopButtonIcon("icon_back.png", Scena::Vec2(-10.0f, 150.0f));
        // Clearing m_medalPanel at once makes a second tap during the slide do nothing. m_endStep
        // is released only when the slide has ended, so the end step cannot reopen while the panel
        // is still moving.
        panel->SetLeftTopButtonCallback([this] {
            if (m_medalPanel == nullptr) {
                return;
            }
            StartSpectating();
            ZUIMedalResult* leaving = m_medalPanel;
            m_medalPanel = nullptr;
            leaving->runAction(Scena::Sequence::create(
                {leaving->PlaySlideUp(), Scena::CallFunc::create([this] { m_endStep = false; })}));
        });
        addChild(panel);
        panel->setScale(RLM::GetStandardAssetScale());
        panel->SetOffScreen();
        panel->runAction(panel->PlaySlideDown());
    }
    // Outside the panel block, so the floor and its collectables are saved even when no panel
    // could be created, and without waiting for a button.
    RecordFloor(floor, score);
    KivoCollectableSaver::Save(Zaro::CollectableSaveData{floor}, m_client->GetCollectableData());
}

void SessionedInGameSceneNode::ExitConfirmed() {
    m_client->Disconnect();
    switch (m_endAction) {
    case EndAction::Menu:
        ReturnToMenu();
        break;
    case EndAction::NextFloor:
        m_exitRequested = true;
        // The server let the player out; from here the scene only waits for the lobby's
        // next floor, which is no connection error.
        SuppressExitCheck();
        // The floor's splash may come first; the lobby is asked once it has shown.
        StoryFlow::RunLoadLevel(
            static_cast<int>(m_nextFloor),
            [floor = static_cast<int>(m_nextFloor)] {
                // The floor number is captured by value and this is not, so the callback reads
                // nothing from the scene when it runs after the splash.
                CreateOrJoinSessionedGameLevelWithSceneSwap(floor);
            },
            0.0f);
        break;
    case EndAction::None:
        break;
    }
}

void SessionedInGameSceneNode::ReturnToMenu() {
    // The exit is marked as requested before the game is left, and the scene change comes last.
    m_exitRequested = true;
    LeaveGame();
    TransitionScene();
}

void SessionedInGameSceneNode::TransitionScene() {
    SceneRoad::Travel(SceneRoad::Destination::SessionedStory, kReturnHop);
}

void SessionedInGameSceneNode::onExitTransitionDidStart() {
    MultiplayerInGameSceneBase::onExitTransitionDidStart();
    StopSounds(m_stopMusicOnExit);
}
