#pragma once

#include <cstdint>

namespace Zaro {

// How far up its row a map y lies, as a z-order offset: 0 at the bottom of a row down to
// -285 near its top, so that within a row lower positions are drawn in front. `tileSize` is
// the row height in pixels; a size of 0 or less gives 0. Total for any y.
int GetZOffset(float y, int tileSize);

// y / tileSize truncated toward zero and held to the 16-bit range of grid cells, so that
// row arithmetic cannot overflow whatever position a snapshot carries. NaN gives row 0.
int RowOfPosition(float y, int tileSize);

// z + offset, held to the int range: a map record's z-order offset is any 32-bit value.
int AddZOrderOffset(int z, int64_t offset);

} // namespace Zaro
