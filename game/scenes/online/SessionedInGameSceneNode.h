#pragma once

#include "game/scenes/online/MultiplayerInGameSceneBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zaro {
class LevelProgressionManager;
class PassiveAchievementTriggerFactory;
struct ScoreInterpolationData;
} // namespace Zaro

class ZUIMedalResult;

// One story floor played online by the players of a lobby session: the online machinery of
// the custom-game scene over a remote server that never pauses, with the story's progression.
// At the end of the floor it records the medals and unlocks the next floor in the player's
// own progression (and saves it), shows the medal panel, and then moves the session on to the
// next floor through the lobby, plays a story ending, or returns to the session's elevator.
// The lobby client runs in its frames, since the session lives there. Main thread only.
class SessionedInGameSceneNode : public MultiplayerInGameSceneBase {
public:
    // What the server's confirmation of the own exit leads to.
    enum class EndAction : uint8_t { None, NextFloor, Menu };

    // Takes the client out of the holder; the progression is g_lvManager. Null when the scene
    // cannot be set up; the reason is logged and kept in LastFailure.
    static SessionedInGameSceneNode* create(const std::string& mapFile,
                                            std::unique_ptr<NetworkedZaroClient>& holder);
    static const std::string& LastFailure() { return s_lastFailure; }
    // Replaces the running scene by the session's elevator, moving in from the bottom.
    static void TransitionScene();

    SessionedInGameSceneNode(const std::string& mapFile,
                             std::unique_ptr<NetworkedZaroClient>& holder);
    ~SessionedInGameSceneNode() override;
    using Scena::Scene::init;
    bool init() override;
    const char* getTypeName() const override { return "SessionedInGameSceneNode"; }
    void update(float seconds) override;
    void onExitTransitionDidStart() override;

    Kind GetKind() const override { return Kind::Sessioned; }
    void EscPressed() override;
    void QPressed() override { PrepareReturnToMenu(); }
    void ReturnToMenu() override;

    // The server confirmed this client's exit.
    void ExitConfirmed();
    // The own player has exited the floor: the ending, or the medal panel with the floor
    // recorded, unlocked and saved.
    void GoToWinScene();
    void PrepareReturnToMenu();
    void ShowPauseMenu();
    void ProgressLvManager();
    void SetupAchievements();
    void PlayMusic();

    EndAction GetEndAction() const { return m_endAction; }
    uint32_t GetNextFloor() const { return m_nextFloor; }
    bool IsEndStepShown() const { return m_endStep; }
    bool StopsMusicOnExit() const { return m_stopMusicOnExit; }
    ZUIMedalResult* GetMedalPanel() const { return m_medalPanel; }

private:
    uint32_t Floor() const;
    // Records and unlocks the floor, then saves the progression.
    void RecordFloor(uint32_t floor, const Zaro::ScoreInterpolationData& score);
    void PlayEnding(uint8_t type);

    static std::string s_lastFailure;

    EndAction m_endAction = EndAction::None;
    Zaro::LevelProgressionManager* m_progression;
    bool m_stopMusicOnExit = true;
    std::unique_ptr<Zaro::PassiveAchievementTriggerFactory> m_passive;
    uint32_t m_nextFloor = 0;
    bool m_endStep = false;
    ZUIMedalResult* m_medalPanel = nullptr;
};
