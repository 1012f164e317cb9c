#pragma once

#include <cstdint>

namespace Zaro {

// One client's scores as the game client last received them. A new record is all zeros.
struct ScoreInterpolationData {
    uint32_t deathCount = 0;
    uint32_t lives = 0;
    // Milliseconds.
    uint64_t timer = 0;
    int32_t money = 0;

    // The time-attack countdown is one for the whole game, not per client: remaining
    // milliseconds, read by the in-game HUD. Only one game runs at a time.
    static inline uint64_t countdownTime = 0;
};

} // namespace Zaro
