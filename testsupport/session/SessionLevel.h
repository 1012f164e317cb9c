#pragma once

#include "content/floors/MapBuilder.h"
#include "testsupport/session/SessionWorld.h"

#include <cstdint>
#include <vector>

namespace Zaro::Testing {

// A level for map-state tests, fuzz seeds and benchmarks: `traps` interval traps numbered
// from 1 in rows of 32 cells, with cycles of different offsets and lengths so that their
// states change on different steps.
MapBuilder BuildSessionLevel(uint32_t traps);
// The same traps along the top of a free square grid of `tiles` x `tiles` 16-pixel tiles (at
// least 34), with its free rectangle, and the players' spawn point in the middle, away from the
// traps: a level on which units can be walked around (online play, benchmarks).
MapBuilder BuildOpenSessionLevel(uint32_t traps, uint32_t tiles);
// Its spawn point, in map pixels.
GeometryLib::FPoint OpenSessionLevelSpawn(uint32_t tiles);

// `count` numbered elements from `firstNumber` on, cycling through every element kind that
// sends a state.
std::vector<SessionWorld::Element> SessionElements(uint32_t count, uint32_t firstNumber = 1000);

} // namespace Zaro::Testing
