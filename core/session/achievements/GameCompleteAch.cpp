/*
 * Scans the floors of a record into one BeatStatus, which the objects for that record share
 * through a static map whatever their type. AchievedCached evaluates the stored status or falls
 * back to the scan, while AchievedUncached always scans and stores. A stored status does not
 * follow changes in the record until a new scan or InvalidateCache.
 */
#include "core/session/achievements/GameCompleteAch.h"

#include "core/session/progression/SinglePlayerData.h"

namespace Zaro {

std::unordered_map<const SinglePlayerData*, GameCompleteAch::BeatStatus> GameCompleteAch::m_cache;

GameCompleteAch::GameCompleteAch(std::string name, const SinglePlayerData& record,
                                 CompleteType type)
    : AchievementTrigger(std::move(name), record), m_type(type) {}

bool GameCompleteAch::AchievedCached() const {
    const auto cached = m_cache.find(m_record);
    return cached != m_cache.end() ? Evaluate(cached->second) : AchievedUncached();
}

bool GameCompleteAch::AchievedUncached() const {
    // The flags start true and floors can only clear them, so a record without floors passes all
    // three.
    BeatStatus status;
    for (const LevelStatus& level : m_record->levelStatuses) {
        if (!level.IsBeaten()) {
            // Nothing below can set a flag again, so the scan may stop here. The lives result is
            // still stored after the loop.
            status.allBeaten = status.allTimed = status.allTimeAttackPassed = false;
            break;
        }
        if (level.bestTime == LevelStatus::NoTime) {
            status.allTimed = false;
        }
        if (!level.timeAttackPassed) {
            status.allTimeAttackPassed = false;
        }
    }
    status.livesResult = m_record->limitedLivesRecord;
    m_cache[m_record] = status;
    return CheckBeatStatus();
}

// Never scans: without a stored status the answer is false.
bool GameCompleteAch::CheckBeatStatus() const {
    const auto cached = m_cache.find(m_record);
    return cached != m_cache.end() && Evaluate(cached->second);
}

bool GameCompleteAch::Evaluate(const BeatStatus& status) const {
    switch (m_type) {
    case CompleteType::AllBeaten:
        return status.allBeaten;
    case CompleteType::AllTimed:
        return status.allTimed;
    case CompleteType::AllTimeAttackPassed:
        return status.allTimeAttackPassed;
    case CompleteType::LivesResultThree:
        // An exact match, so a result of 3 does not also meet the types for two lives or one.
        return status.livesResult == 3;
    case CompleteType::LivesResultTwo:
        return status.livesResult == 2;
    case CompleteType::LivesResultOne:
        return status.livesResult == 1;
    case CompleteType::AllModes:
        // Unsigned, so a run never finished (all ones) fails.
        return status.allBeaten && status.allTimed && status.allTimeAttackPassed &&
               status.livesResult < 4;
    }
    return false;
}

} // namespace Zaro
