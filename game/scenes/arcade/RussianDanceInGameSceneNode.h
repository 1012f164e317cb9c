#pragma once

#include "foundation/utilities/Command.h"
#include "game/scenes/arcade/ArcadeInGameSceneNode.h"

#include <functional>
#include <memory>

// Run by the limited-lives keeper on the local server's thread when the last life is lost:
// it only posts its callback to the main thread.
class GameOverDanceCommand final : public Zavediduver::Command {
public:
    explicit GameOverDanceCommand(std::function<void()> callback)
        : m_callback(std::move(callback)) {}
    void Execute() override;

private:
    std::function<void()> m_callback;
};

// The Russian dance: one fixed floor to the dance music with three lives; the score is the
// time survived plus 1000 per life left. Losing the last life shows the score 1.5 s later.
// Escape pauses the game and the music, R restarts, Q abandons the run.
class RussianDanceInGameSceneNode final : public ArcadeInGameSceneNode {
public:
    static RussianDanceInGameSceneNode* create();
    RussianDanceInGameSceneNode();
    // The local game stops, joining the server thread that runs the command, before the
    // command goes.
    ~RussianDanceInGameSceneNode() override;

    void EscPressed() override { ShowPauseMenu(); }
    void RPressed() override;

    void SetupMusic() override;
    void GoToWinScene() override;
    void SetupScoreKeepers() override;
    uint32_t CalculateFinalScore() override { return m_finalScore; }

    void ShowPauseMenu();
    void QuitShowScore();

    GameOverDanceCommand* GetGameOverCommand() const { return m_gameOver.get(); }
    uint32_t GetFinalScore() const { return m_finalScore; }

private:
    std::unique_ptr<GameOverDanceCommand> m_gameOver;
    uint32_t m_finalScore = 0;
};
