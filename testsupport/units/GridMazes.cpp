/*
 * Generates tile grids from a caller's random engine, whose state is the only source of variation.
 * Each generator starts from an empty grid; the maze and the rooms first fill it with wall and
 * then carve free tiles out, while the scattered walls are added to free ground. Tiles are always
 * written through the centre point of their cell. The order of the random draws is part of the
 * result: adding, removing or swapping one changes the grid a seed gives.
 */
#include "testsupport/units/GridMazes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Zaro::Testing {

namespace {

GridMap EmptyGrid(int width, int height, unsigned tileSize) {
    return GridMap(MapProperties(static_cast<uint32_t>(width) * tileSize,
                                 static_cast<uint32_t>(height) * tileSize, tileSize));
}

void SetCell(GridMap& grid, int cx, int cy, TileStatus status) {
    grid.SetTileStatus(CellCentre(grid, cx, cy), status);
}

// Both corners are included and may come in either order. The rectangle is clipped to the grid, so
// callers may pass corners beyond its edge.
void FillCells(GridMap& grid, int x0, int y0, int x1, int y1, TileStatus status) {
    for (int cx = std::max(0, std::min(x0, x1));
         cx <= std::min(grid.GetGridWidth() - 1, std::max(x0, x1)); ++cx) {
        for (int cy = std::max(0, std::min(y0, y1));
             cy <= std::min(grid.GetGridHeight() - 1, std::max(y0, y1)); ++cy) {
            SetCell(grid, cx, cy, status);
        }
    }
}

int RandomInt(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

} // namespace

// Half a tile is rounded down: with 16-unit tiles cell 3 has its centre at 56, with 5-unit tiles
// at 17. The result must fit in 16 bits, so with 16-unit tiles 2047 is the highest usable cell
// index (32760).
GeometryLib::Point CellCentre(const GridMap& grid, int cx, int cy) {
    const auto tile = static_cast<int>(grid.GetProperties().tileSize);
    return GeometryLib::Point(static_cast<int16_t>(cx * tile + tile / 2),
                              static_cast<int16_t>(cy * tile + tile / 2));
}

// Draws cells until one is free, which gives every free cell the same chance. On a grid without
// one the loop never ends, and the number of draws taken from the engine depends on how full the
// grid is.
GeometryLib::Point RandomFreeCentre(const GridMap& grid, std::mt19937& random) {
    for (;;) {
        // y is drawn before x, in statements of their own, so that every compiler builds the
        // same grids from a seed (the recorded path-finding fingerprints depend on it).
        const int cy = RandomInt(random, 0, grid.GetGridHeight() - 1);
        const int cx = RandomInt(random, 0, grid.GetGridWidth() - 1);
        const GeometryLib::Point centre = CellCentre(grid, cx, cy);
        if (grid.IsUnoccupied(centre)) {
            return centre;
        }
    }
}

GridMap ScatteredWalls(int width, int height, unsigned tileSize, double wallChance,
                       std::mt19937& random) {
    GridMap grid = EmptyGrid(width, height, tileSize);
    std::bernoulli_distribution isWall(wallChance);
    for (int cx = 0; cx < width; ++cx) {
        for (int cy = 0; cy < height; ++cy) {
            if (isWall(random)) {
                SetCell(grid, cx, cy, TileStatus::Blocked);
            }
        }
    }
    return grid;
}

GridMap Maze(int cells, unsigned tileSize, int loopEvery, std::mt19937& random) {
    // Maze cell (x, y) lies on tile (2x, 2y) and the odd tiles between are walls or openings.
    // Three cells need 5 tiles: cells on 0, 2 and 4, walls on 1 and 3. There must be at least one
    // cell, as the walk starts by marking cell 0.
    const int side = 2 * cells - 1;
    GridMap grid = EmptyGrid(side, side, tileSize);
    FillCells(grid, 0, 0, side - 1, side - 1, TileStatus::Blocked);
    std::vector<bool> visited(static_cast<std::size_t>(cells * cells), false);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    visited[0] = true;
    SetCell(grid, 0, 0, TileStatus::Free);
    while (!stack.empty()) {
        // A copy, not a reference: the emplace_back below may move the stack's storage while x and
        // y are still needed.
        const auto [x, y] = stack.back();
        std::vector<std::pair<int, int>> unvisited;
        // The order of the directions decides which neighbour a random index picks, so it too is
        // part of what a seed gives.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells &&
                !visited[static_cast<std::size_t>(ny * cells + nx)]) {
                unvisited.emplace_back(nx, ny);
            }
        }
        // A dead end: step back to the previous cell, which may still have unvisited neighbours.
        // The walk ends once the start itself is popped, and by then every cell has been reached.
        if (unvisited.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nx, ny] = unvisited[static_cast<std::size_t>(
            RandomInt(random, 0, static_cast<int>(unvisited.size()) - 1))];
        visited[static_cast<std::size_t>(ny * cells + nx)] = true;
        // The tile between two neighbouring cells has the sum of their cell coordinates: going
        // from x 1 to x 2 opens tile 3, between tiles 2 and 4.
        SetCell(grid, x + nx, y + ny, TileStatus::Free);
        SetCell(grid, 2 * nx, 2 * ny, TileStatus::Free);
        stack.emplace_back(nx, ny);
    }
    if (loopEvery > 0) {
        // With side 5 and loopEvery 10 this makes 25 / 10 = 2 draws. A draw may hit a tile that is
        // already free, so the count is an upper limit on the walls opened.
        for (int i = 0; i < side * side / loopEvery; ++i) {
            const int cy = RandomInt(random, 0, side - 1); // y first, as in RandomFreeCentre
            const int cx = RandomInt(random, 0, side - 1);
            SetCell(grid, cx, cy, TileStatus::Free);
        }
    }
    return grid;
}

GridMap RoomsAndCorridors(int width, int height, unsigned tileSize, int rooms,
                          std::mt19937& random) {
    GridMap grid = EmptyGrid(width, height, tileSize);
    FillCells(grid, 0, 0, width - 1, height - 1, TileStatus::Blocked);
    int previousX = -1;
    int previousY = -1;
    for (int room = 0; room < rooms; ++room) {
        // Room sides run from 6 to a twelfth of the grid: 6 to 10 at width 120, and always 6 below
        // width 84. The inner max keeps the range valid on small grids.
        const int roomWidth = RandomInt(random, 6, std::max(6, width / 12));
        const int roomHeight = RandomInt(random, 6, std::max(6, height / 12));
        // The upper bound leaves a border of rock: the last room column is at most width - 2.
        // Where the grid is too small for that, the position is 1 and FillCells clips the room.
        const int x = RandomInt(random, 1, std::max(1, width - roomWidth - 1));
        const int y = RandomInt(random, 1, std::max(1, height - roomHeight - 1));
        FillCells(grid, x, y, x + roomWidth - 1, y + roomHeight - 1, TileStatus::Free);
        const int centreX = x + roomWidth / 2;
        const int centreY = y + roomHeight / 2;
        // -1 marks that there is no earlier room to join.
        if (previousX >= 0) {
            const int extra = RandomInt(random, 0, 1);
            // From centre (10, 5) to (20, 12) this opens row 5 from x 10 to 20, then column 20
            // from y 5 to 12. An extra of 1 adds row 6 and column 21.
            FillCells(grid, previousX, previousY, centreX, previousY + extra, TileStatus::Free);
            FillCells(grid, centreX, previousY, centreX + extra, centreY, TileStatus::Free);
        }
        previousX = centreX;
        previousY = centreY;
    }
    return grid;
}

} // namespace Zaro::Testing
