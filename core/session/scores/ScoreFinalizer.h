#pragma once

#include "core/session/scores/FinalLevelScore.h"
#include "core/session/scores/ScoreInterpolationData.h"
#include "core/session/scores/ScoreKeeperID.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// Turns the local player's final score of a won story floor into medals and texts, rating
// each added challenge against that floor's best-score entry.
class ScoreFinalizer {
public:
    // Throws std::runtime_error "no such level score" for a level without an entry; the
    // selection is then unchanged. Floor 0 is selected until the first call.
    void SetLevel(uint32_t level);
    // Reported in the order added; duplicates are reported twice.
    void AddScoreKeeper(ScoreKeeperID id) { m_keepers.push_back(id); }

    // One result per added id. An id outside 0 to 3 throws std::runtime_error "no such
    // handler for scorekeeper" and nothing is returned.
    std::vector<FinalLevelScore> GetMedalsFromFinalScore(const ScoreInterpolationData& score) const;

    FinalLevelScore GetDeathCountFinalScore(const ScoreInterpolationData& score) const;
    FinalLevelScore GetTimerFinalScore(const ScoreInterpolationData& score) const;
    static FinalLevelScore GetTimeAttackFinalScore(const ScoreInterpolationData& score);
    static FinalLevelScore GetLimitedLivesFinalScore(const ScoreInterpolationData& score);

    uint32_t GetLevel() const { return m_level; }

private:
    uint32_t m_level = 0;
    std::vector<ScoreKeeperID> m_keepers;
};

} // namespace Zaro
