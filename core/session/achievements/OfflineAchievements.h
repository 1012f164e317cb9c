#pragma once

#include "core/session/achievements/Achievements.h"

namespace ThirdParty {

// The achievement service of a machine without the platform's game service: never signed
// in, so it is never initialised and every query and unlock is ignored.
class OfflineAchievements : public Achievements {
public:
    void Init() override {}
    bool IsInitialized() const override { return false; }
    void GetAchievement(const std::string&) override {}
    void SetAchievementInMemory(const Achievement&) override {}
    void SetAchievementToStore(const Achievement&) override {}
    void Store() override {}
    void Reset() override {}
};

} // namespace ThirdParty
