#pragma once

#include "core/session/local/SinglePlayerZaro.h"
#include "foundation/utilities/SteppedClock.h"
#include "game/scenes/ingame/InGameSceneNode.h"
#include "game/scenes/story/LivesCommands.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zaro {
class LevelProgressionManager;
}

class KivoPlayTestScene;
class PlainPanel;

// One story floor on the local game: the scene owns the game (a client and a server thread),
// builds the floor's in-game scene, plays its music, runs the pause menu and ends the floor
// with the medal panel, from which the next floor, a restart or the level select follow.
// Main thread only, except the lives commands, which post here from the server thread.
class PlayTestSceneNode : public InGameSceneNode {
public:
    // The seed every floor's server draws its random numbers from, for replays that must
    // give the same game; none seeds each floor from the random device.
    static std::optional<uint32_t> s_seed;

    // `mapFile` is a name under the assets' "maps/" folder. With a stepped clock (not owned;
    // it outlives the scene and every scene that follows it) the local game plays in
    // lockstep: each frame waits for the server and then steps the clock by one frame, so
    // the same inputs give the same game; without one it runs on the steady clock. Null when
    // the floor cannot be set up; the reason is logged and kept in LastFailure.
    static PlayTestSceneNode* create(const std::string& mapFile,
                                     Zaro::LevelProgressionManager* progression,
                                     Zavediduver::SteppedClock* lockstep = nullptr);
    static const std::string& LastFailure() { return s_lastFailure; }

    explicit PlayTestSceneNode(Zavediduver::SteppedClock* lockstep);
    ~PlayTestSceneNode() override;
    using Scena::Scene::init;
    bool init(const std::string& mapFile, Zaro::LevelProgressionManager* progression);
    const char* getTypeName() const override { return "PlayTestSceneNode"; }
    void onExitTransitionDidStart() override;

    void EscPressed() override { ShowPauseMenu(); }
    void RPressed() override { RestartScene(); }
    void QPressed() override { ReturnToSinglePlayerScene(); }

    void GoToWinScene();
    void RestartScene();
    void ShowPauseMenu();
    void ProgressLvManager();
    void PlayMusic();
    void StopMusic();
    static void ReturnToSinglePlayerScene();
    void InjectServerCommand(unsigned int) {}

    // The last life is lost and the save is back on floor 0: from here on only the game-over
    // panel goes on, so the pause menu is locked and R and the floor's exit do nothing.
    void MarkRunLost();
    // The lost run's panel, which the game-over command shows.
    void ShowGameOver();
    // Runs `work` on this node after `seconds`; it is dropped with the node.
    void RunAfter(float seconds, std::function<void()> work);

    Zaro::SinglePlayerZaro& GetLocalGame() { return m_localGame; }
    KivoPlayTestScene* GetPlayScene() const;
    PlainPanel* GetResultPanel() const { return m_resultPanel; }
    const std::string& GetMapFile() const { return m_mapFile; }
    bool StopsMusicOnExit() const { return m_stopMusicOnExit; }

private:
    void Resume();
    void ShowPanel(PlainPanel* panel);
    uint32_t Floor() const;

    static std::string s_lastFailure;

    SceneLiveness m_alive = std::make_shared<const bool>(true);
    Zavediduver::SteppedClock* m_lockstep;
    Zaro::SinglePlayerZaro m_localGame;
    std::string m_mapFile;
    int32_t m_musicId = -1;
    bool m_stopMusicOnExit = true;
    Zaro::LevelProgressionManager* m_progression = nullptr;
    PlainPanel* m_resultPanel = nullptr;
    bool m_runLost = false;
};
