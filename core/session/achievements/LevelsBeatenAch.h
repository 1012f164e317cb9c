#pragma once

#include "core/session/achievements/AchievementTrigger.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

// Met once at least a number of floors are beaten, whichever they are.
class LevelsBeatenAch : public AchievementTrigger {
public:
    LevelsBeatenAch(std::string name, const SinglePlayerData& record, uint32_t required);

    bool AchievedCached() const override;
    bool AchievedUncached() const override;

    static void InvalidateCache() { m_cached.clear(); }

private:
    uint32_t m_required;

    // The number of beaten floors of each record.
    static std::unordered_map<const SinglePlayerData*, uint32_t> m_cached;
};

} // namespace Zaro
