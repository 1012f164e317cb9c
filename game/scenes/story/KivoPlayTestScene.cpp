/*
 * Sets up a local story floor in a fixed order: base scene, score keepers, achievements, then the
 * server start, so that the keepers and their commands are in place before the server runs.
 * SetupScoreKeepers registers the challenges with the HUD and the score finalizer and adds the
 * keepers it builds to the local game. GetFinalScores later turns the game's score into medals
 * with that same finalizer. The commands that keepers trigger live in this scene's members,
 * because the keepers receive raw pointers.
 */
#include "game/scenes/story/KivoPlayTestScene.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/PassiveAchievementTriggerFactory.h"
#include "core/session/local/SinglePlayerKeepers.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "core/session/scores/TimeAttackScoreKeeper.h"
#include "core/units/KillAllCommand.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "game/scenes/story/StoryFloorTitle.h"

#include <algorithm>

using Zaro::ScoreKeeperID;

namespace {

constexpr uint64_t kTimeAttackRestartMs = 2000;
constexpr float kTimeOutWait = 2.0f;

} // namespace

KivoPlayTestScene::KivoPlayTestScene(Zaro::NodeMediator* root, PlayTestSceneNode* scene,
                                     Zaro::SinglePlayerZaro* localGame, std::string mapFile,
                                     Zaro::LevelProgressionManager* progression,
                                     const SceneLiveness& alive)
    : KivoInGameScene(root, scene, localGame, std::move(mapFile)), m_scene(scene),
      m_localGame(localGame), m_progression(progression), m_alive(alive) {}

KivoPlayTestScene::~KivoPlayTestScene() {
    // Unregisters the factory while it still exists; the manager holds only a raw pointer to it.
    if (m_passive != nullptr && Zaro::g_achievementManager != nullptr) {
        Zaro::g_achievementManager->SetPassiveAchFactory(nullptr);
    }
}

uint32_t KivoPlayTestScene::GetFloor() const {
    return m_progression == nullptr ? 0 : m_progression->GetSinglePlayerData().lastPlayedLevel;
}

void KivoPlayTestScene::Init() {
    KivoInGameScene::Init();
    SetupScoreKeepers();
    SetupAchievements();
    m_localGame->StartServer();
    // In lockstep the first frame must find the server at a settled point, so Init waits once here
    // and Update waits again before each step.
    if (m_lockstep != nullptr) {
        m_localGame->WaitForServer();
    }
}

void KivoPlayTestScene::Update(float seconds) {
    if (!m_localGame->IsServerStarted()) {
        return;
    }
    KivoInGameScene::Update(seconds);
    // The server state is asked again because the base update may have changed it, and waiting on
    // a server that no longer runs must be avoided. The clock steps only after the wait.
    if (m_lockstep != nullptr && m_localGame->IsServerStarted()) {
        m_localGame->WaitForServer();
        m_lockstep->Step();
    }
}

void KivoPlayTestScene::SetupScoreKeepers() {
    // Every story floor counts deaths and time: its record and medals are made of them.
    Zaro::AddDeathAndTimerKeepers(*m_localGame);
    if (m_progression == nullptr) {
        return;
    }
    const std::vector<ScoreKeeperID> challenges = m_progression->GetScoreKeepers();
    const uint32_t floor = GetFloor();
    m_finalizer.SetLevel(floor);
    // Without challenges m_hud stays null and the finalizer knows the floor but no keepers. The
    // two callback setters below check for that null.
    if (challenges.empty()) {
        return;
    }
    auto& units = m_localGame->GetServerSteerableUnitManager();
    const uint32_t self = m_localGame->GetClientID();
    m_hud = InGameHUD::create();
    m_hud->SetScoreInterpolation(&m_localGame->GetScore());
    GetEngineScene()->addChild(m_hud);
    m_hud->AddStaticTextByMenuButton(StoryFloorTitle(floor, m_scene->GetMapFile()));
    // Taken before any challenge keeper is added, so it lists only the keepers the game already
    // had. The Timer case below compares against it.
    const std::vector<ScoreKeeperID> known = m_localGame->GetScoreKeepersIDs();
    for (const ScoreKeeperID id : known) {
        m_hud->AddScoreKeeper(id);
        m_finalizer.AddScoreKeeper(id);
    }
    for (const ScoreKeeperID id : challenges) {
        std::unique_ptr<Zaro::ScoreKeeper> keeper;
        if (id == ScoreKeeperID::Timer) {
            // The story floor's own timer keeper already counts the time.
            if (std::find(known.begin(), known.end(), id) != known.end()) {
                // Skipping the rest of the loop also avoids a second Timer entry in the HUD and
                // the finalizer, which got theirs from the known ids.
                continue;
            }
        } else if (id == ScoreKeeperID::TimeAttack) {
            auto attack =
                std::make_unique<Zaro::TimeAttackScoreKeeper>(m_localGame->GetServerTimer());
            const auto& entries = Zaro::BestScoreEntries();
            // A floor outside the catalogue gets a limit of 0 instead of reading past the end.
            attack->SetTimeLimit(floor < entries.size() ? entries[floor].timeAttackLimit : 0);
            attack->SetRestartTime(kTimeAttackRestartMs);
            m_timeOut = std::make_unique<Zaro::KillAllCommand>(
                units, m_localGame->GetCheckpointManager(), GetGridMap(),
                Zaro::PlayerState::ExplodeDeath, kTimeOutWait);
            // The keeper gets a raw pointer, so m_timeOut has to stay alive for as long as the
            // keeper may fire it.
            attack->SetTimeoutCommand(m_timeOut.get());
            keeper = std::move(attack);
        } else if (id == ScoreKeeperID::LimitedLives) {
            auto lives = std::make_unique<Zaro::LimitedLivesSK>();
            // The keeper starts from the lives stored in the progression, so losses carry over
            // from one floor to the next.
            lives->AddPlayer(self, &units.GetUnit(self));
            lives->SetLives(self, m_progression->GetSinglePlayerData().lives);
            m_gameOver = std::make_unique<GameOverCommand>(*m_scene, m_progression, m_alive);
            // The command keeps a reference to the keeper object. Moving the unique_ptr afterwards
            // does not move that object, so the reference stays valid while the keeper lives.
            m_lifeLost = std::make_unique<OnLifeLostCommand>(m_progression, *lives, m_alive);
            lives->SetGameOverCommand(m_gameOver.get());
            lives->SetLifeLostCommand(m_lifeLost.get());
            keeper = std::move(lives);
        }
        m_hud->AddScoreKeeper(id);
        m_finalizer.AddScoreKeeper(id);
        // Null for an id that has no branch above: it is still listed in the HUD and the
        // finalizer, but no keeper is added to the game.
        if (keeper != nullptr) {
            m_localGame->AddScoreKeeper(keeper);
        }
    }
}

void KivoPlayTestScene::SetupAchievements() {
    if (m_progression == nullptr || Zaro::g_achievementManager == nullptr) {
        return;
    }
    // As m_passive is created only past this check, a null m_passive tells the destructor that
    // nothing was registered.
    m_passive = std::make_unique<Zaro::PassiveAchievementTriggerFactory>(
        m_progression->GetSinglePlayerData());
    Zaro::g_achievementManager->SetPassiveAchFactory(m_passive.get());
    Zaro::g_achievementManager->SyncAchievements(Zaro::g_enabledPassiveAchIds);
    m_localGame->SetAchievemetManager(Zaro::g_achievementManager.get());
}

std::vector<Zaro::FinalLevelScore> KivoPlayTestScene::GetFinalScores() const {
    return m_finalizer.GetMedalsFromFinalScore(m_localGame->GetScore());
}

void KivoPlayTestScene::SetReplayCallback(const std::function<void()>& callback) {
    // Without a HUD the callback is dropped, not kept for later.
    if (m_hud != nullptr) {
        m_hud->SetReplayCallback(callback);
    }
}

void KivoPlayTestScene::SetHUDButtonCallback(const std::function<void()>& callback) {
    if (m_hud != nullptr) {
        m_hud->SetMenuButtonCallback(callback);
    }
}
