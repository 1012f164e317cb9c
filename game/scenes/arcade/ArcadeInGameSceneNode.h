#pragma once

#include "core/session/local/SinglePlayerZaro.h"
#include "foundation/utilities/SteppedClock.h"
#include "game/scenes/ingame/InGameSceneNode.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace Zaro {
class DeathScoreKeeper;
class LimitedLivesSK;
class TimeAttackScoreKeeper;
class TimerScoreKeeper;
} // namespace Zaro

class CharacterCustomizer;
class InGameHUD;
class KivoInGameScene;
class ZUIArcadeScore;
class ZUIMonitorMenu;

// The play scene of the arcade modes: one level on a local game of its own, the in-game HUD
// with the keepers the mode asks for, the arcade pause and result menus, and one upload of
// the run's final score to the mode's leaderboard. Main thread only; the keepers run on the
// local server thread once added.
class ArcadeInGameSceneNode : public InGameSceneNode {
public:
    // With a stepped clock (not owned; it outlives every arcade scene) the local games of the
    // arcade scenes made from then on play in lockstep: each frame waits for the server and
    // then steps the clock, so the same inputs give the same run. Null: the steady clock.
    static Zavediduver::SteppedClock* s_lockstep;

    // `mapPath` is below the assets' "maps/" folder.
    ArcadeInGameSceneNode(std::string mapPath, std::string leaderboardName);
    // The local game stops (its server thread joined) before the in-game scene that points
    // at it goes.
    ~ArcadeInGameSceneNode() override;

    bool init() override;
    void update(float seconds) override;
    void onExitTransitionDidStart() override;
    // Back to the arcade menu, moving in from the top.
    void EscPressed() override;
    void QPressed() override;

    virtual void SubmitFinalScore();
    virtual void SetupMusic() = 0;
    // The end of the run as the in-game scene reports it.
    virtual void GoToWinScene() = 0;
    // The HUD; the modes call this first and then add their keepers.
    virtual void SetupScoreKeepers();
    virtual uint32_t CalculateFinalScore() = 0;

    void CreateDeathScoreKeeper();
    void CreateTimerScoreKeeper();
    void CreateLimitedLivesScoreKeeper();
    void CreateTimeAttackScoreKeeper();

    Zaro::SinglePlayerZaro& GetLocalGame() { return m_localGame; }
    KivoInGameScene* GetPlayScene() const;
    InGameHUD* GetHUD() const { return m_hud; }
    const std::string& GetMapPath() const { return m_mapPath; }
    const std::string& GetLeaderboardName() const { return m_leaderboardName; }
    int32_t GetMusicId() const { return m_musicId; }
    // The run has ended: its result is shown or being shown.
    bool HasEnded() const { return m_ended; }
    // The result menu once the run has ended, else null.
    ZUIMonitorMenu* GetResultMenu() const { return m_resultMenu; }

    // Creates an arcade scene the engine way: null, with the reason logged, when its
    // initialisation fails or its level cannot be set up.
    template <typename Scene, typename... Args> static Scene* CreateScene(Args&&... args);

protected:
    // Whether the scene still exists when work posted to the main thread runs: the scene
    // holds the only strong reference.
    std::weak_ptr<const bool> Liveness() const { return m_alive; }

    // The arcade pause menu; what differs between the modes is given here.
    struct PauseMenuChoices {
        // The top button restarts; without it there is none.
        bool restart = true;
        // The music pauses with the game.
        bool pauseMusic = false;
        // The bottom button; `slideAwayFirst` moves the menu away before it runs.
        std::function<void()> bottom;
        bool slideAwayFirst = true;
    };
    void ShowArcadePauseMenu(const PauseMenuChoices& choices);

    // The start of a run's end: the pause menu locked for good and slid away; then, the first
    // time only, the run marked ended and the local game stopped (its scores stay readable).
    // False when the run had ended before, so a run shows one result and uploads once.
    bool EndRun();

    // Whether a result's score goes to the leaderboard: a run that could not be finished is
    // shown but not uploaded.
    enum class Upload { Score, Nothing };
    // The result menu over the mode's sheet, sliding down and then revealing the sheet; its
    // bottom button goes back to the arcade menu, its top one runs `restart`; the score is
    // uploaded unless told otherwise. The caller has locked the pause menu, set its ended flag
    // and stopped the game.
    void ShowArcadeResult(ZUIArcadeScore* sheet, const std::string& title,
                          const std::string& bottomIcon, std::function<void()> restart,
                          Upload upload = Upload::Score);
    // Replaces this scene with `next` through a fade of `seconds`; a null scene changes
    // nothing.
    static void ReplaceWithFade(Scena::Scene* next, float seconds);
    enum class From { Top, Bottom };
    static void ReturnToArcadeMenu(From from);

    void SetMusicId(int32_t id) { m_musicId = id; }
    Zaro::DeathScoreKeeper* GetDeathKeeper() const { return m_deathKeeper; }
    Zaro::TimerScoreKeeper* GetTimerKeeper() const { return m_timerKeeper; }
    Zaro::LimitedLivesSK* GetLivesKeeper() const { return m_livesKeeper; }

private:
    // Hands the keeper to the local game, which owns it from then on, and declares its
    // counter to the HUD; the pointer stays valid while the local game lives.
    template <typename Keeper> Keeper* AddKeeper(std::unique_ptr<Keeper> keeper);
    void ResumeFromPause(bool resumeMusic);
    void SlideAway(Scena::Node* menu, std::function<void()> then);

    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    Zaro::SinglePlayerZaro m_localGame;
    Zavediduver::SteppedClock* m_lockstep;
    int32_t m_musicId = -1;
    InGameHUD* m_hud = nullptr;
    std::string m_mapPath;
    std::string m_leaderboardName;
    Zaro::DeathScoreKeeper* m_deathKeeper = nullptr;
    Zaro::TimerScoreKeeper* m_timerKeeper = nullptr;
    Zaro::LimitedLivesSK* m_livesKeeper = nullptr;
    Zaro::TimeAttackScoreKeeper* m_timeAttackKeeper = nullptr;
    CharacterCustomizer* m_customizer = nullptr;
    ZUIMonitorMenu* m_resultMenu = nullptr;
    bool m_ended = false;
};

void LogArcadeFailure(const std::string& what);

template <typename Scene, typename... Args>
Scene* ArcadeInGameSceneNode::CreateScene(Args&&... args) {
    auto* scene = new (std::nothrow) Scene(static_cast<Args&&>(args)...);
    if (scene == nullptr) {
        return nullptr;
    }
    try {
        if (!scene->init()) {
            scene->release();
            return nullptr;
        }
    } catch (const std::exception& error) {
        LogArcadeFailure(scene->GetMapPath() + ": " + error.what());
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}
