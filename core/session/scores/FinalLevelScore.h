#pragma once

#include "core/session/scores/LevelScoreMedal.h"
#include "core/session/scores/ScoreKeeperID.h"

#include <string>

namespace Zaro {

// One challenge of a won floor as the result screen shows it; the screen dispatches on the
// kind (death count, timer, time attack or limited lives).
struct FinalLevelScore {
    ScoreKeeperID kind = ScoreKeeperID::DeathCount;
    LevelScoreMedal medal = LevelScoreMedal::None;
    std::string text;

    bool operator==(const FinalLevelScore&) const = default;
};

} // namespace Zaro
