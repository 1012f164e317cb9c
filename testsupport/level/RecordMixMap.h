#pragma once

#include "content/floors/MapBuilder.h"

#include <cstdint>

namespace Zaro {

// A map whose traps, map events and map elements cycle through every record class, spread
// over a grid of columns x rows 16-pixel tiles: the fuzzer's seed for the record sections and
// the map-reading benchmark's large map.
MapBuilder BuildRecordMixMap(uint32_t columns, uint32_t rows, uint32_t records);

} // namespace Zaro
