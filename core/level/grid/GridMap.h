#pragma once

#include "core/level/format/MapProperties.h"
#include "core/level/grid/CellBitLines.h"
#include "core/level/grid/TileStatus.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace Zaro {

// A map point outside the map was used where a tile was needed.
class InvalidGridCordinates : public std::exception {};

// Where a map point lies in the grid: its cell, the cell's origin in map pixels, and the
// point's offset inside the cell.
struct GridPosition {
    GeometryLib::Point cell;
    GeometryLib::Point cellOrigin;
    GeometryLib::Point offset;
};

// The tile grid of a map. Arguments are map pixels unless named cells; a cell is a map
// coordinate divided by the tile size, rounded down.
class GridMap {
public:
    GridMap();
    explicit GridMap(const MapProperties& properties);

    // Replaces the properties and resizes the tile table; throws std::runtime_error for
    // properties that ValidateMapProperties refuses.
    void New(const MapProperties& properties);
    void InitializeGrid();

    // Visits every tile row by row (row 0 first, column 0 first within a row) with the tile's
    // origin in map pixels and its writable status; the free cells' bits are made anew after.
    void ForAllTilesDo(const std::function<void(const GeometryLib::Point&, TileStatus&)>& fn);

    bool IsCordinateValid(const GeometryLib::Point& point) const;
    void AssertValidCordinates(const GeometryLib::Point& point) const;
    TileStatus GetTileStatus(const GeometryLib::Point& point) const;
    void SetTileStatus(const GeometryLib::Point& point, TileStatus status);
    void Clear();

    GeometryLib::Point GetGridFromPosition(GeometryLib::Point point) const;
    GridPosition GetMapToGrid(const GeometryLib::Point& point) const;

    // False, never an exception, for points outside the map or without a tile.
    bool IsUnoccupied(const GeometryLib::Point& point) const;
    bool IsUnoccupied(const GeometryLib::FPoint& point) const;
    bool AreOfSameGrid(const GeometryLib::Point& a, const GeometryLib::Point& b) const;

    // The eight neighbour steps in map pixels: the four straight ones first, then diagonals.
    const std::vector<GeometryLib::Point>& GetDirections() const { return m_directions; }
    // Whether `step` (one of GetDirections) from `from` lands on a free tile without squeezing
    // diagonally between two walls.
    bool IsNeighbourReachable(const GeometryLib::Point& step, const GeometryLib::Point& from) const;

    int32_t GetGridWidth() const { return m_gridWidth; }
    int32_t GetGridHeight() const { return m_gridHeight; }
    const MapProperties& GetProperties() const { return m_properties; }

    // Fast access for searches. The tiles are kept row by row inside a ring of blocked cells,
    // so a cell index moves by one per column and by the stride per row, and the neighbours of
    // any cell inside the map can be read without bounds checks.
    int32_t GetCellStride() const { return m_gridWidth + 2; }
    // Cells in the table, ring included.
    int32_t GetCellCount() const { return static_cast<int32_t>(m_cells.size()); }
    // Valid for -1 <= cx <= grid width and -1 <= cy <= grid height.
    int32_t GetCellIndex(int32_t cx, int32_t cy) const {
        return (cy + 1) * GetCellStride() + cx + 1;
    }
    // The index of the tile that holds a map point, or -1 for a point outside the map.
    int32_t FindCellIndex(const GeometryLib::Point& point) const {
        const GeometryLib::Point cell = GetGridFromPosition(point);
        const bool inside =
            cell.x >= 0 && cell.y >= 0 && cell.x < m_gridWidth && cell.y < m_gridHeight;
        return inside ? GetCellIndex(cell.x, cell.y) : -1;
    }
    bool IsFreeCell(int32_t index) const {
        return m_cells[static_cast<std::size_t>(index)] == TileStatus::Free;
    }
    // IsNeighbourReachable for a move of the cell table from a cell inside the map: dx is -1,
    // 0 or 1, dy is -stride, 0 or stride.
    bool IsCellStepReachable(int32_t index, int32_t dx, int32_t dy) const {
        return IsFreeCell(index + dx + dy) &&
               (dx == 0 || dy == 0 || IsFreeCell(index + dx) || IsFreeCell(index + dy));
    }
    // The free cells of the table as bit rows and columns (table columns and rows, ring
    // included), kept up to date with every change of a tile.
    const CellBitLines& GetFreeCellBits() const { return m_freeBits; }
    // The free cells of the 3 x 3 block around a cell inside the map, the cell itself
    // included: bit NeighbourBit(dx, dy) for the cell dx columns and dy rows away. Kept up to
    // date with every change of a tile, as the bits are.
    static constexpr int NeighbourBit(int dx, int dy) { return (dx + 1) + 3 * (dy + 1); }
    uint32_t GetFreeNeighbourhood(int32_t index) const {
        return m_neighbourhoods[static_cast<std::size_t>(index)];
    }

private:
    void BuildDirections();
    bool IsFreeAt(int32_t x, int32_t y) const;
    // The entry of the tile that holds a valid point; throws std::out_of_range for a point of
    // a grid that has no tile there (a default-constructed one).
    std::size_t TileIndexOf(const GeometryLib::Point& point) const;
    void BuildFreeCellBits();
    uint16_t NeighbourhoodAt(int32_t index) const;

    // Row-major, with the ring of blocked cells around the map.
    std::vector<TileStatus> m_cells;
    CellBitLines m_freeBits;
    // By cell of the table; the ring's entries stay 0.
    std::vector<uint16_t> m_neighbourhoods;
    MapProperties m_properties;
    int32_t m_gridWidth = 0;
    int32_t m_gridHeight = 0;
    std::vector<GeometryLib::Point> m_directions;
};

} // namespace Zaro
