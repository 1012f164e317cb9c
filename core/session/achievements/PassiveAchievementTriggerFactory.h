#pragma once

#include "core/session/achievements/AchievementTriggerFactory.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zaro {

class SinglePlayerData;

using PassiveAchID = uint32_t;

// The passive achievements by name; ids 21 and 22 are unused.
const std::unordered_map<std::string, PassiveAchID>& PassiveAchIDs();
// The same table under the name every reader uses; do not read it from another static
// initialiser (call PassiveAchIDs() there).
extern const std::unordered_map<std::string, PassiveAchID>& g_passiveAchIDs;

// Builds the passive triggers over one progression record. The story scene that creates it
// owns it, and the record outlives both.
class PassiveAchievementTriggerFactory : public AchievementTriggerFactory {
public:
    explicit PassiveAchievementTriggerFactory(const SinglePlayerData& record);

    // Empties every trigger cache first. Unknown names are logged and skipped; a trigger
    // whose condition already holds is not returned.
    std::vector<std::unique_ptr<AchievementTrigger>>
    Create(const std::vector<std::string>& names) override;

private:
    std::unique_ptr<AchievementTrigger> Make(const std::string& name, PassiveAchID id) const;

    const SinglePlayerData& m_record;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
