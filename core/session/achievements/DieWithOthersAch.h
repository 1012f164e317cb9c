#pragma once

#include "core/session/achievements/ActiveAchievement.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

class ScoreInterpolator;
class SteerableUnitManager;

// Met when another player's death count goes up while that player is within the radius of
// the player and the player's own death count changed less than the window ago.
class DieWithOthersAch : public ActiveAchievement {
public:
    DieWithOthersAch(std::string name, SteerableUnitManager& units, ScoreInterpolator& scores);

    void Update(float seconds) override;
    bool IsAchieved() const override { return m_achieved; }

    virtual uint32_t GetDeathCount(uint32_t clientId);

private:
    // Map units.
    float m_radius = 192.0f;
    // Seconds.
    float m_window = 1.0f;
    SteerableUnitManager* m_units;
    ScoreInterpolator* m_scores;
    bool m_achieved = false;
    std::unordered_map<uint32_t, uint32_t> m_lastDeathCounts;
    // Seconds since the player's own death count last changed.
    float m_sinceOwnDeath = 0.0f;
};

} // namespace Zaro
