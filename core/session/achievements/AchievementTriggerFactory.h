#pragma once

#include "core/session/achievements/AchievementTrigger.h"

#include <memory>
#include <string>
#include <vector>

namespace Zaro {

class AchievementTriggerFactory {
public:
    virtual ~AchievementTriggerFactory() = default;
    // One trigger for each name whose condition does not hold yet, in the order of names.
    virtual std::vector<std::unique_ptr<AchievementTrigger>>
    Create(const std::vector<std::string>& names) = 0;
};

} // namespace Zaro
