#pragma once

#include "app/services/GameServiceRecords.h"
#include "core/session/achievements/Achievements.h"

#include <string>
#include <unordered_map>

namespace ThirdParty {

class ClosureQueue;

// The platform's achievements under the game's names. The player's achievements are fetched
// once after sign-in; only those the name dictionary knows exist for the game. Unlocks go to
// the service on the connection in g_gameServices.
class PlatformAchievements : public Achievements {
public:
    // The queue is not owned and outlives the wrapper.
    explicit PlatformAchievements(ClosureQueue& queue);

    // Fetches unless initialised; each call while a fetch is under way starts another.
    void Init() override;
    bool IsInitialized() const override { return m_initialized; }
    void GetAchievement(const std::string& name) override;
    // The service has no separate step for what is set in memory: both unlock at once, even
    // an achievement already achieved.
    void SetAchievementInMemory(const Achievement& achievement) override;
    void SetAchievementToStore(const Achievement& achievement) override;
    void Store() override {}
    void Reset() override {}

    // Throws std::out_of_range "bimap<>: invalid key" for an id the dictionary lacks.
    static Achievement TranslateAchievement(const ServiceAchievement& achievement);

private:
    ClosureQueue& m_queue;
    bool m_initialized = false;
    std::unordered_map<std::string, Achievement> m_fetched;
};

} // namespace ThirdParty
