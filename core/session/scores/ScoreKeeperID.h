#pragma once

#include <cstdint>

namespace Zaro {

// Names a score keeper and the layout of its score block.
enum class ScoreKeeperID : uint8_t {
    DeathCount = 0,
    Timer = 1,
    TimeAttack = 2,
    LimitedLives = 3,
    Money = 4,
};

} // namespace Zaro
