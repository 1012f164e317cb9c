#pragma once

#include "content/floors/MapBuilder.h"

#include <cstdint>

namespace Zaro {

// A boss floor for whole games on the session: a walled arena of 20 x 14 cells of 32 pixels,
// the spawn point in its top left corner. A timer event wakes the boss a second in. It runs
// every scenario in turn (bombs dropped where a unit enters the arena and a small trap spawner
// over the middle, a cannon beam, a large spawner, two arms) and kills on its two hit cells;
// when its health is gone, the event on its number sends every player out. The spawners draw
// how many traps they place and where, so a game on this floor follows the session's seed.
struct BossFloor {
    static constexpr uint32_t Columns = 20;
    static constexpr uint32_t Rows = 14;
    static constexpr uint32_t TileSize = 32;
    static constexpr uint32_t BossNumber = 1;
    static constexpr uint32_t SmallSpawnerNumber = 3;
    static constexpr uint32_t LargeSpawnerNumber = 4;
    // The small spawner's area, in cells: a unit entering it sets the spawner off.
    static constexpr int16_t SmallSpawnerLeft = 7;
    static constexpr int16_t SmallSpawnerTop = 5;
    static constexpr int16_t SmallSpawnerWidth = 6;
    static constexpr int16_t SmallSpawnerHeight = 4;

    static MapBuilder Build();
};

} // namespace Zaro
