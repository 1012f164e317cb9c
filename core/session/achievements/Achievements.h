#pragma once

#include "core/session/achievements/Achievement.h"
#include "core/session/achievements/AchievementSummary.h"
#include "foundation/utilities/Worker.h"

#include <functional>
#include <string>

namespace ThirdParty {

// The game's view of the platform's achievement service. Its results and callbacks are
// delivered on the main thread, and it is used from the main thread only.
class Achievements : public Zavediduver::Worker {
public:
    using AchievementCallback = std::function<void(const Achievement&)>;
    using StoreCallback = std::function<void(const AchievementSummary&)>;

    // Starts fetching the player's achievements; the service is initialised once a fetch
    // has succeeded.
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    // Calls the fetched-achievement callback at once with the record of that name, when the
    // service is initialised and knows the name; otherwise does nothing.
    virtual void GetAchievement(const std::string& name) = 0;
    // Both mark the named achievement as unlocked; only the name of the record is read.
    virtual void SetAchievementInMemory(const Achievement& achievement) = 0;
    virtual void SetAchievementToStore(const Achievement& achievement) = 0;
    // Sends what was set in memory.
    virtual void Store() = 0;
    // Takes back the player's achievements, where the service allows it.
    virtual void Reset() = 0;

    // Each replaces the callback set before.
    void SetOnAchievementGetCallback(const AchievementCallback& callback) {
        m_onAchievementGet = callback;
    }
    void SetOnStoreCallback(const StoreCallback& callback) { m_onStore = callback; }

protected:
    AchievementCallback m_onAchievementGet;
    StoreCallback m_onStore;
};

} // namespace ThirdParty
