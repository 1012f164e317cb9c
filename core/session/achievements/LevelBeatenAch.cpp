/*
 * Collects the indexes of a record's beaten floors in a shared set, so one scan answers for
 * whichever floor is asked about later.
 */
#include "core/session/achievements/LevelBeatenAch.h"

#include "core/session/progression/SinglePlayerData.h"

namespace Zaro {

std::unordered_map<const SinglePlayerData*, std::unordered_set<uint32_t>> LevelBeatenAch::m_cache;

LevelBeatenAch::LevelBeatenAch(std::string name, const SinglePlayerData& record, uint32_t level)
    : AchievementTrigger(std::move(name), record), m_level(level) {}

bool LevelBeatenAch::AchievedCached() const {
    const auto cached = m_cache.find(m_record);
    return cached != m_cache.end() ? cached->second.count(m_level) != 0 : AchievedUncached();
}

bool LevelBeatenAch::AchievedUncached() const {
    const auto& statuses = m_record->levelStatuses;
    // Indexes start at zero: with 100 statuses, 99 is the last one accepted.
    if (m_level >= statuses.size()) {
        return false;
    }
    std::unordered_set<uint32_t>& beaten = m_cache[m_record];
    // On a repeated scan this is the old set, and floors no longer beaten have to leave it.
    beaten.clear();
    for (uint32_t i = 0; i < statuses.size(); ++i) {
        if (statuses[i].IsBeaten()) {
            beaten.insert(i);
        }
    }
    return beaten.count(m_level) != 0;
}

} // namespace Zaro
