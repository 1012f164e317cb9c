#pragma once

#include "foundation/geometry/Rect.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// Every maximal rectangle of free tiles (cell units, corner at the first column and row), in
// order of corner row, corner column and width. `blocked` is row by row, column 0 first.
// Brute force, meant for the small maps of tests and tools.
std::vector<GeometryLib::Rect> FindMaximalFreeRectangles(const std::vector<uint8_t>& blocked,
                                                         uint32_t columns, uint32_t rows);

} // namespace Zaro
