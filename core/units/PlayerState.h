#pragma once

#include <cstdint>

namespace Zaro {

// A unit's gameplay state. The values travel in the game-state snapshots, so the numbering
// is part of the game protocol.
enum class PlayerState : uint32_t {
    None = 0,
    SpikeDeath = 3,
    FallDeath = 5,
    VortexDeath = 6,
    MovingDeath = 8,
    RatTrapped = 10,
    Exit = 17,
    ExplodeDeath = 22,
    ZapDeath = 23,
    SugarRush = 24,
    SaveVizExit = 25,
    MoneyExit = 26,
};

} // namespace Zaro
