#pragma once

#include "core/session/achievements/ActiveAchievement.h"

#include <memory>
#include <string>

namespace Zaro {

// Opaque: handed through to the factory, which keeps the last one; nothing reads it.
class ActiveAchievementTag;

class ActiveAchievementFactory {
public:
    virtual ~ActiveAchievementFactory() = default;
    virtual std::unique_ptr<ActiveAchievement> Create(const std::string& name,
                                                      ActiveAchievementTag* tag) = 0;
};

} // namespace Zaro
