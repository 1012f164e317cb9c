#pragma once

#include "testsupport/level/MapBuilder.h"
#include "testsupport/session/SessionWorld.h"

#include <cstdint>
#include <vector>

namespace Zaro::Testing {

// A level for map-state tests, fuzz seeds and benchmarks: `traps` interval traps numbered
// from 1 in rows of 32 cells, with cycles of different offsets and lengths so that their
// states change on different steps.
MapBuilder BuildSessionLevel(uint32_t traps);

// `count` numbered elements from `firstNumber` on, cycling through every element kind that
// sends a state.
std::vector<SessionWorld::Element> SessionElements(uint32_t count, uint32_t firstNumber = 1000);

} // namespace Zaro::Testing
