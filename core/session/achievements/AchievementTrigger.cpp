/*
 * Stores what each passive trigger asks about and clears the answer caches of the four trigger
 * kinds together.
 */
#include "core/session/achievements/AchievementTrigger.h"

#include "core/session/achievements/GameCompleteAch.h"
#include "core/session/achievements/LevelBeatenAch.h"
#include "core/session/achievements/LevelsBeatenAch.h"
#include "core/session/achievements/MedalCountAch.h"

namespace Zaro {

AchievementTrigger::AchievementTrigger(std::string name, const SinglePlayerData& record)
    : m_name(std::move(name)), m_record(&record) {}

void AchievementTrigger::InvalidateAllCache() {
    // Each kind has its own static cache, so a new caching kind must be added here or its answers
    // would outlive a pass.
    GameCompleteAch::InvalidateCache();
    LevelBeatenAch::InvalidateCache();
    LevelsBeatenAch::InvalidateCache();
    MedalCountAch::InvalidateCache();
}

} // namespace Zaro
