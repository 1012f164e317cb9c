#pragma once

#include "core/level/grid/GridMap.h"
#include "foundation/geometry/Point.h"

#include <random>

namespace Zaro::Testing {

// Generated tile grids for path-finding tests and benchmarks. Sizes are in cells; every grid
// has the given tile size and starts free unless said otherwise.

// Each tile is a wall with the given chance.
GridMap ScatteredWalls(int width, int height, unsigned tileSize, double wallChance,
                       std::mt19937& random);

// A maze of cells x cells passages, carved by a depth-first walk on the even cells of a
// (2 cells - 1)-wide wall grid, with one tile in every `loopEvery` knocked free so that the
// maze has loops (0: a perfect maze).
GridMap Maze(int cells, unsigned tileSize, int loopEvery, std::mt19937& random);

// Solid rock with rectangular rooms carved out, each joined to the previous one by an
// L-shaped corridor one or two tiles wide.
GridMap RoomsAndCorridors(int width, int height, unsigned tileSize, int rooms,
                          std::mt19937& random);

// The centre of a cell, in map units.
GeometryLib::Point CellCentre(const GridMap& grid, int cx, int cy);

// The centre of a random free cell; the grid must have one.
GeometryLib::Point RandomFreeCentre(const GridMap& grid, std::mt19937& random);

} // namespace Zaro::Testing
