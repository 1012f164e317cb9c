#pragma once

#include "core/session/achievements/Achievement.h"

#include <functional>
#include <string>

namespace ThirdParty {

// The game's view of the platform's achievement service, as far as the achievement manager
// uses it. The service answers on the main thread.
class Achievements {
public:
    using AchievementCallback = std::function<void(const Achievement&)>;

    virtual ~Achievements() = default;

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

    void SetOnAchievementGetCallback(const AchievementCallback& callback) {
        m_onAchievementGet = callback;
    }

protected:
    AchievementCallback m_onAchievementGet;
};

} // namespace ThirdParty
