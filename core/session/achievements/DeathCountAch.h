#pragma once

#include "core/session/achievements/ActiveAchievement.h"

#include <cstdint>

namespace Zaro {

class ScoreInterpolator;

// Carries the player's deaths in this game into a saved total over all games and is met once
// the total reaches the target. Two over the same counter write the same value, since both
// start from the total as it was when the game began.
class DeathCountAch : public ActiveAchievement {
public:
    DeathCountAch(std::string name, ScoreInterpolator& scores, uint32_t target, uint32_t& counter);

    void Update(float seconds) override;
    bool IsAchieved() const override;

private:
    ScoreInterpolator* m_scores;
    uint32_t m_target;
    uint32_t* m_counter;
    // The counter's value at creation.
    uint32_t m_base;
};

} // namespace Zaro
