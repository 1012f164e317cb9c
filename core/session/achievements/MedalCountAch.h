#pragma once

#include "core/session/achievements/AchievementTrigger.h"
#include "core/session/scores/LevelScoreMedal.h"
#include "core/session/scores/ScoreKeeperID.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

// Met once at least a number of floors hold one medal of one challenge: the death count or
// the timer rated against the story's best-score table, or the time attack passed.
class MedalCountAch : public AchievementTrigger {
public:
    MedalCountAch(std::string name, const SinglePlayerData& record, ScoreKeeperID keeper,
                  LevelScoreMedal medal, uint32_t required);

    bool AchievedCached() const override;
    bool AchievedUncached() const override;

    static void InvalidateCache() { m_cachedCount.clear(); }

private:
    bool Counts(uint32_t level) const;

    ScoreKeeperID m_keeper;
    LevelScoreMedal m_medal;
    uint32_t m_required;

    // Per record and keeper only, not per medal: every trigger of the game asks for gold.
    static std::unordered_map<const SinglePlayerData*, std::unordered_map<ScoreKeeperID, uint32_t>>
        m_cachedCount;
};

} // namespace Zaro
