#pragma once

#include "core/session/scores/FinalLevelScore.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/SteppedClock.h"
#include "game/scenes/ingame/KivoInGameScene.h"
#include "game/scenes/story/LivesCommands.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zaro {
class LevelProgressionManager;
class PassiveAchievementTriggerFactory;
class SinglePlayerZaro;
} // namespace Zaro

class InGameHUD;
class PlayTestSceneNode;

// The in-game scene of a story floor on the local game: the challenge modes' score keepers
// the player turned on, with the HUD that shows them, the passive achievements, and the start
// of the local server; its frames wait for the server. Main thread only.
class KivoPlayTestScene final : public KivoInGameScene {
public:
    // Nothing is owned; the scene node owns the local game and outlives this scene. Without a
    // progression the floor has no challenge modes, HUD or achievements.
    KivoPlayTestScene(Zaro::NodeMediator* root, PlayTestSceneNode* scene,
                      Zaro::SinglePlayerZaro* localGame, std::string mapFile,
                      Zaro::LevelProgressionManager* progression, const SceneLiveness& alive);
    ~KivoPlayTestScene() override;

    void Init() override;
    // Nothing before the server runs or while it is paused.
    void Update(float seconds) override;

    void SetupScoreKeepers();
    void SetupAchievements();
    std::vector<Zaro::FinalLevelScore> GetFinalScores() const;
    void SetReplayCallback(const std::function<void()>& callback);
    void SetHUDButtonCallback(const std::function<void()>& callback);

    // Not owned; see PlayTestSceneNode::create.
    void SetLockstep(Zavediduver::SteppedClock* clock) { m_lockstep = clock; }

    InGameHUD* GetHUD() const { return m_hud; }
    uint32_t GetFloor() const;
    // Null unless limited lives are on.
    GameOverCommand* GetGameOverCommand() const { return m_gameOver.get(); }

private:
    PlayTestSceneNode* m_scene;
    Zaro::SinglePlayerZaro* m_localGame;
    InGameHUD* m_hud = nullptr;
    std::unique_ptr<Zavediduver::Command> m_timeOut;
    std::unique_ptr<GameOverCommand> m_gameOver;
    std::unique_ptr<OnLifeLostCommand> m_lifeLost;
    Zaro::ScoreFinalizer m_finalizer;
    Zaro::LevelProgressionManager* m_progression;
    std::unique_ptr<Zaro::PassiveAchievementTriggerFactory> m_passive;
    SceneLiveness m_alive;
    Zavediduver::SteppedClock* m_lockstep = nullptr;
};
