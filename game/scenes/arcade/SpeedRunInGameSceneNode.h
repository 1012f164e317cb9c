#pragma once

#include "game/scenes/arcade/ArcadeInGameSceneNode.h"

// The speed run: every story floor in turn, each a scene of its own that carries the clock
// and the deaths of the floors before it; the music follows the story's ranges and plays on
// across floors that share one. After the last floor the total time is the score; a floor
// that cannot be loaded stops the run on its result, which is not uploaded. Escape pauses
// (without a restart), Q abandons the run, R does nothing.
class SpeedRunInGameSceneNode final : public ArcadeInGameSceneNode {
public:
    static SpeedRunInGameSceneNode* create(unsigned long carriedTime, unsigned int carriedDeaths,
                                           unsigned int floor);
    SpeedRunInGameSceneNode(unsigned long carriedTime, unsigned int carriedDeaths,
                            unsigned int floor);

    void onExitTransitionDidStart() override;
    void EscPressed() override { ShowPauseMenu(); }
    void RPressed() override {}

    void SetupMusic() override;
    void GoToWinScene() override;
    void SetupScoreKeepers() override;
    uint32_t CalculateFinalScore() override { return m_finalScore; }

    void ShowPauseMenu();
    void Restart();

    unsigned int GetFloor() const { return m_floor; }
    bool StopsMusicOnExit() const { return m_stopMusic; }

private:
    // The result menu over the run's time so far.
    void ShowResult(const std::string& title, Upload upload);

    uint64_t m_carriedTime;
    bool m_stopMusic = true;
    uint32_t m_floor;
    uint32_t m_carriedDeaths;
    uint32_t m_finalScore = 0;
};
