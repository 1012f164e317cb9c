/*
 * Counts the beaten floors of a record and caches the number, not the verdict, so objects with
 * different requirements share one scan.
 */
#include "core/session/achievements/LevelsBeatenAch.h"

#include "core/session/progression/SinglePlayerData.h"

namespace Zaro {

std::unordered_map<const SinglePlayerData*, uint32_t> LevelsBeatenAch::m_cached;

LevelsBeatenAch::LevelsBeatenAch(std::string name, const SinglePlayerData& record,
                                 uint32_t required)
    : AchievementTrigger(std::move(name), record), m_required(required) {}

bool LevelsBeatenAch::AchievedCached() const {
    const auto cached = m_cached.find(m_record);
    // With 12 cached, a requirement of 10 is met and one of 50 is not, both without another scan.
    return cached != m_cached.end() ? cached->second >= m_required : AchievedUncached();
}

bool LevelsBeatenAch::AchievedUncached() const {
    uint32_t beaten = 0;
    for (const LevelStatus& status : m_record->levelStatuses) {
        if (status.IsBeaten()) {
            ++beaten;
        }
    }
    m_cached[m_record] = beaten;
    return beaten >= m_required;
}

} // namespace Zaro
