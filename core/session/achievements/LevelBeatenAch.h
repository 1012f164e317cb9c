#pragma once

#include "core/session/achievements/AchievementTrigger.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace Zaro {

// Met once one particular floor is beaten (the boss floors).
class LevelBeatenAch : public AchievementTrigger {
public:
    LevelBeatenAch(std::string name, const SinglePlayerData& record, uint32_t level);

    bool AchievedCached() const override;
    // A floor beyond the record's statuses is never beaten, and nothing is cached for it.
    bool AchievedUncached() const override;

    static void InvalidateCache() { m_cache.clear(); }

private:
    uint32_t m_level;

    // The indexes of the beaten floors of each record.
    static std::unordered_map<const SinglePlayerData*, std::unordered_set<uint32_t>> m_cache;
};

} // namespace Zaro
