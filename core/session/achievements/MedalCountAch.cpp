/*
 * Counts the floors that earn the wanted medal under one keeper and compares the count with the
 * required number. Counts judges a single floor, AchievedUncached sums and stores, and
 * AchievedCached reuses the stored sum.
 */
#include "core/session/achievements/MedalCountAch.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/SinglePlayerData.h"

namespace Zaro {

std::unordered_map<const SinglePlayerData*, std::unordered_map<ScoreKeeperID, uint32_t>>
    MedalCountAch::m_cachedCount;

MedalCountAch::MedalCountAch(std::string name, const SinglePlayerData& record, ScoreKeeperID keeper,
                             LevelScoreMedal medal, uint32_t required)
    : AchievementTrigger(std::move(name), record), m_keeper(keeper), m_medal(medal),
      m_required(required) {}

bool MedalCountAch::AchievedCached() const {
    const auto cached = m_cachedCount.find(m_record);
    if (cached != m_cachedCount.end()) {
        // The record may have been counted for another keeper only, in which case this one still
        // needs its own scan.
        const auto count = cached->second.find(m_keeper);
        if (count != cached->second.end()) {
            return count->second >= m_required;
        }
    }
    return AchievedUncached();
}

bool MedalCountAch::AchievedUncached() const {
    uint32_t count = 0;
    for (uint32_t level = 0; level < m_record->levelStatuses.size(); ++level) {
        if (Counts(level)) {
            ++count;
        }
    }
    // Creates the inner map on first use and leaves the counts of other keepers alone.
    m_cachedCount[m_record][m_keeper] = count;
    return count >= m_required;
}

bool MedalCountAch::Counts(uint32_t level) const {
    const LevelStatus& status = m_record->levelStatuses[level];
    // Time attack is simply passed or not, so it is settled before the threshold table is needed,
    // and m_medal plays no part.
    if (m_keeper == ScoreKeeperID::TimeAttack) {
        return status.timeAttackPassed;
    }
    const auto& entries = g_bestScoreEntries;
    // The table can be shorter than the record, so this check has to precede the indexing below.
    if (level >= entries.size()) {
        return m_medal == LevelScoreMedal::None; // a floor without targets earns no medal
    }
    switch (m_keeper) {
    case ScoreKeeperID::DeathCount:
        // Compares for equality: a better medal than the wanted one does not count.
        return MedalByThresholds(status.bestDeathCount, entries[level].deathThresholds) == m_medal;
    case ScoreKeeperID::Timer:
        return MedalByThresholds(status.bestTime, entries[level].timerThresholds) == m_medal;
    default:
        return false; // no other keeper awards medals
    }
}

} // namespace Zaro
