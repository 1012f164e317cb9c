#pragma once

#include <string>

namespace Zaro {

class SinglePlayerData;

// A passive achievement: one question about the single-player progression record. The
// answers are cached per record in static caches shared by every trigger of a kind, so that
// one pass over many triggers computes each kind of answer once; the caches are emptied at
// the start of every pass, so a cached answer never outlives a pass.
class AchievementTrigger {
public:
    AchievementTrigger(std::string name, const SinglePlayerData& record);
    virtual ~AchievementTrigger() = default;

    // The answer from the cache when it holds one for this record, else AchievedUncached.
    virtual bool AchievedCached() const = 0;
    // Computes the answer from the record and stores what it computed in the cache.
    virtual bool AchievedUncached() const = 0;

    const std::string& GetName() const { return m_name; }

    // Empties the caches of every trigger kind.
    static void InvalidateAllCache();

protected:
    std::string m_name;
    // Not owned: the progression manager's record, which outlives the trigger.
    const SinglePlayerData* m_record;
};

} // namespace Zaro
