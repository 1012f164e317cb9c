#pragma once

#include "foundation/geometry/Point.h"
#include "content/floors/MapBuilder.h"

#include <cstdint>

namespace Zaro::Testing {

// A boss floor whose small spawner covers a lever that disables the boss. Once the spawner
// has put its trap doors down, a unit stepping onto the lever resets the spawner from inside
// the walk over the lever's cell, which frees the door spawned on that very cell.
struct BossLeverFloor {
    static constexpr uint32_t kBoss = 1, kDropper = 2, kSpawner = 3, kLever = 7;
    // The spawner covers both cells: a unit sets it off on the first and pulls the lever on
    // the second. Both lie where the level-play fuzz target walks its units over this file.
    static inline const GeometryLib::Point kStartCell{0, 0};
    static inline const GeometryLib::Point kLeverCell{0, 1};

    static MapBuilder Build();
};

} // namespace Zaro::Testing
