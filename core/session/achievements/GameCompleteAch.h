#pragma once

#include "core/session/achievements/AchievementTrigger.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

// Met by the whole story: every floor beaten, timed or passed in time attack, or the lives
// a limited-lives run finished with.
class GameCompleteAch : public AchievementTrigger {
public:
    enum class CompleteType : uint32_t {
        AllBeaten = 0,
        AllTimed = 1,
        AllTimeAttackPassed = 2,
        LivesResultThree = 3,
        LivesResultTwo = 4,
        LivesResultOne = 5,
        // Every floor beaten, timed and passed, and a limited-lives run finished.
        AllModes = 6,
    };

    struct BeatStatus {
        bool allBeaten = true;
        bool allTimed = true;
        bool allTimeAttackPassed = true;
        // The record's limited-lives result; all ones for none.
        uint32_t livesResult = 0;
    };

    GameCompleteAch(std::string name, const SinglePlayerData& record, CompleteType type);

    bool AchievedCached() const override;
    bool AchievedUncached() const override;
    bool CheckBeatStatus() const;

    static void InvalidateCache() { m_cache.clear(); }

private:
    bool Evaluate(const BeatStatus& status) const;

    CompleteType m_type;

    static std::unordered_map<const SinglePlayerData*, BeatStatus> m_cache;
};

} // namespace Zaro
