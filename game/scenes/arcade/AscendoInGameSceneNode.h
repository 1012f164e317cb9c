#pragma once

#include "game/scenes/arcade/ArcadeInGameSceneNode.h"

// The Ascendo climb: the map's level mode shows one level after another; the run counts
// deaths and time, and its score rewards levels and punishes deaths and time. Escape pauses,
// Q ends the run with its score, R restarts.
class AscendoInGameSceneNode final : public ArcadeInGameSceneNode {
public:
    static AscendoInGameSceneNode* create(const std::string& mapPath,
                                          const std::string& leaderboardName);
    AscendoInGameSceneNode(std::string mapPath, std::string leaderboardName);

    void EscPressed() override { ShowPauseMenu(); }
    void RPressed() override;
    void QPressed() override { QuitShowScore(); }

    void SetupMusic() override;
    void GoToWinScene() override { QuitShowScore(); }
    void SetupScoreKeepers() override;
    // The result sheet's score, once: the level-mode HUD's handle is taken with it.
    uint32_t CalculateFinalScore() override;

    void ShowPauseMenu();
    void QuitShowScore();

    uint32_t GetFinalScore() const { return m_finalScore; }

private:
    uint32_t m_finalScore = 0;
};
