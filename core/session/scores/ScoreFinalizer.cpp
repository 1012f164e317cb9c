/*
 * Builds the result lines of a finished floor from its final scores. SetLevel picks the row of the
 * best-score table, the added ids pick the challenges, and GetMedalsFromFinalScore calls one
 * helper for each id. Death count and timer are rated against the row's thresholds, while time
 * attack and limited lives give text without a medal.
 */
#include "core/session/scores/ScoreFinalizer.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/scores/MedalHelper.h"

#include <stdexcept>
#include <string>

namespace Zaro {

void ScoreFinalizer::SetLevel(uint32_t level) {
    // Checked before the assignment, so a bad level never reaches m_level; the helpers below index
    // the table without a check of their own.
    if (level >= BestScoreEntries().size()) {
        throw std::runtime_error("no such level score");
    }
    m_level = level;
}

std::vector<FinalLevelScore>
ScoreFinalizer::GetMedalsFromFinalScore(const ScoreInterpolationData& score) const {
    std::vector<FinalLevelScore> results;
    for (const ScoreKeeperID id : m_keepers) {
        switch (id) {
        case ScoreKeeperID::DeathCount:
            results.push_back(GetDeathCountFinalScore(score));
            break;
        case ScoreKeeperID::Timer:
            results.push_back(GetTimerFinalScore(score));
            break;
        case ScoreKeeperID::TimeAttack:
            results.push_back(GetTimeAttackFinalScore(score));
            break;
        case ScoreKeeperID::LimitedLives:
            results.push_back(GetLimitedLivesFinalScore(score));
            break;
        // Money has no result line, so adding its id makes the whole call throw, and results
        // collected so far are dropped.
        default:
            throw std::runtime_error("no such handler for scorekeeper");
        }
    }
    return results;
}

// The count is shown even when it earns no medal, unlike the timer's value.
FinalLevelScore ScoreFinalizer::GetDeathCountFinalScore(const ScoreInterpolationData& score) const {
    const BestScoreEntry& entry = BestScoreEntries()[m_level];
    return {ScoreKeeperID::DeathCount, MedalByThresholds(score.deathCount, entry.deathThresholds),
            MedalHelper::GetDeathCountString(score.deathCount)};
}

FinalLevelScore ScoreFinalizer::GetTimerFinalScore(const ScoreInterpolationData& score) const {
    const BestScoreEntry& entry = BestScoreEntries()[m_level];
    const LevelScoreMedal medal = MedalByThresholds(score.timer, entry.timerThresholds);
    // A time past the bronze threshold is not shown. If that threshold were 60000, a time of 60000
    // would still read "1m ", but 60001 would read "No medal".
    return {ScoreKeeperID::Timer, medal,
            medal == LevelScoreMedal::None ? "No medal" : MedalHelper::GetTimerString(score.timer)};
}

FinalLevelScore ScoreFinalizer::GetTimeAttackFinalScore(const ScoreInterpolationData&) {
    return {ScoreKeeperID::TimeAttack, LevelScoreMedal::None, "Time attack completed!"};
}

// Gives the bare number of lives, without the praise that GetLimitedLivesString adds.
FinalLevelScore ScoreFinalizer::GetLimitedLivesFinalScore(const ScoreInterpolationData& score) {
    return {ScoreKeeperID::LimitedLives, LevelScoreMedal::None, std::to_string(score.lives)};
}

} // namespace Zaro
