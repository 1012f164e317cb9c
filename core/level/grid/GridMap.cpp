/*
 * Keeps the tile table of a map and two tables derived from it: the free-cell bit lines and a 3 x
 * 3 free mask per cell. Resizing, clearing and visiting rebuild both derived tables, while
 * SetTileStatus patches just the entries around one tile, so searches can read them without
 * looking at the tiles. Points in map pixels are floored to cells and then turned into indexes of
 * a table that has a blocked ring around the map. Any new code that writes m_cells must also bring
 * the derived tables up to date.
 */
#include "core/level/grid/GridMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Zaro {

namespace {

// Division rounding toward negative infinity, so points left of or below the map get
// negative cells instead of sharing cell 0.
int32_t FloorDivide(int32_t value, int32_t divisor) {
    // Plain division truncates toward zero: -1 / 32 gives 0 with remainder -1, so the quotient
    // drops to -1. -32 / 32 leaves no remainder and stays -1.
    int32_t quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0)) {
        --quotient;
    }
    return quotient;
}

} // namespace

// With width and height 0 the table is just the 2 x 2 ring, which matches a stride of 2. No point
// has a tile here, so TileIndexOf throws and IsUnoccupied answers false.
GridMap::GridMap() : m_cells(4, TileStatus::Blocked), m_properties(3, 3, 1) {
    BuildDirections();
    BuildFreeCellBits();
}

GridMap::GridMap(const MapProperties& properties) {
    New(properties);
}

void GridMap::New(const MapProperties& properties) {
    // Validation comes before the assignment, so refused properties leave the grid as it was.
    ValidateMapProperties(properties);
    m_properties = properties;
    InitializeGrid();
}

void GridMap::InitializeGrid() {
    // The old size has to be read before it is overwritten, since the old table can only be
    // indexed with its own stride. On first construction it is 0 x 0, so no tile counts as
    // existing and all start free.
    const int32_t oldWidth = m_gridWidth;
    const int32_t oldHeight = m_gridHeight;
    const std::vector<TileStatus> oldCells = std::move(m_cells);
    // A partial tile at the far edge gets no cell: width 100 with tile size 32 makes 3 columns.
    m_gridWidth = static_cast<int32_t>(m_properties.width / m_properties.tileSize);
    m_gridHeight = static_cast<int32_t>(m_properties.height / m_properties.tileSize);
    // Everything starts blocked and the loop below writes only cells inside the map, which leaves
    // the ring blocked.
    m_cells.assign(static_cast<std::size_t>(GetCellStride()) *
                       static_cast<std::size_t>(m_gridHeight + 2),
                   TileStatus::Blocked);
    for (int32_t cy = 0; cy < m_gridHeight; ++cy) {
        for (int32_t cx = 0; cx < m_gridWidth; ++cx) {
            // Tiles that already existed keep their status.
            const bool existed = cx < oldWidth && cy < oldHeight;
            // Old and new indexes differ when the width does: cell (1, 0) is entry 7 at old width
            // 3 (stride 5) but entry 9 at new width 5 (stride 7).
            m_cells[static_cast<std::size_t>(GetCellIndex(cx, cy))] =
                existed ? oldCells[static_cast<std::size_t>((cy + 1) * (oldWidth + 2) + cx + 1)]
                        : TileStatus::Free;
        }
    }
    // The steps depend on the tile size and the bits on the finished cells, so both come last.
    BuildDirections();
    BuildFreeCellBits();
}

void GridMap::BuildFreeCellBits() {
    const int32_t stride = GetCellStride();
    m_freeBits.Resize(stride, m_gridHeight + 2);
    m_neighbourhoods.assign(m_cells.size(), 0);
    for (int32_t cy = 0; cy < m_gridHeight; ++cy) {
        // The three cells of each of the rows below, at and above the cell, slid along the
        // row: a step reads one new cell per row.
        // Before the first cell the block holds the ring's column (blocked) and column 0.
        int32_t index = GetCellIndex(0, cy);
        // These are bits 2, 5 and 8, the dx = 1 column. The ring column's bits are left at 0
        // because the ring is blocked.
        uint32_t block =
            (static_cast<uint32_t>(IsFreeCell(index - stride)) << NeighbourBit(1, -1)) |
            (static_cast<uint32_t>(IsFreeCell(index)) << NeighbourBit(1, 0)) |
            (static_cast<uint32_t>(IsFreeCell(index + stride)) << NeighbourBit(1, 1));
        // The mask in the shift clears bits 2, 5 and 8, into which the next row's lowest bit would
        // otherwise slide. With all nine cells free, 511 >> 1 is 255, masking gives 219, and the
        // three new cells make it 511 again.
        for (int32_t cx = 0; cx < m_gridWidth; ++cx, ++index) {
            if (IsFreeCell(index)) {
                // The bit lines count the ring, so cell (0, 0) sits at column 1, row 1.
                m_freeBits.Insert(cx + 1, cy + 1);
            }
            // Shifting by one moves each row's cells one column toward dx = -1; the column
            // that was at dx = -1 leaves.
            block = ((block >> 1) & 0b011'011'011u) |
                    (static_cast<uint32_t>(IsFreeCell(index + 1 - stride)) << NeighbourBit(1, -1)) |
                    (static_cast<uint32_t>(IsFreeCell(index + 1)) << NeighbourBit(1, 0)) |
                    (static_cast<uint32_t>(IsFreeCell(index + 1 + stride)) << NeighbourBit(1, 1));
            m_neighbourhoods[static_cast<std::size_t>(index)] = static_cast<uint16_t>(block);
        }
    }
}

// Computes one mask from scratch and must agree with the sliding version in BuildFreeCellBits. The
// index must be inside the map, as the reads reach one row and one column away. If only the cell
// itself is free, bit 4 is set and the result is 16.
uint16_t GridMap::NeighbourhoodAt(int32_t index) const {
    const int32_t stride = GetCellStride();
    uint32_t free = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            free |= static_cast<uint32_t>(IsFreeCell(index + dx + dy * stride))
                    << NeighbourBit(dx, dy);
        }
    }
    return static_cast<uint16_t>(free);
}

void GridMap::BuildDirections() {
    const auto tile = static_cast<int16_t>(m_properties.tileSize);
    m_directions = {GeometryLib::Point(static_cast<int16_t>(-tile), 0),
                    GeometryLib::Point(0, tile),
                    GeometryLib::Point(tile, 0),
                    GeometryLib::Point(0, static_cast<int16_t>(-tile)),
                    GeometryLib::Point(tile, tile),
                    GeometryLib::Point(static_cast<int16_t>(-tile), static_cast<int16_t>(-tile)),
                    GeometryLib::Point(tile, static_cast<int16_t>(-tile)),
                    GeometryLib::Point(static_cast<int16_t>(-tile), tile)};
}

void GridMap::ForAllTilesDo(const std::function<void(const GeometryLib::Point&, TileStatus&)>& fn) {
    // Checked up front so that an empty function is refused even on a grid without tiles, where it
    // would never be called.
    if (!fn) {
        throw std::bad_function_call();
    }
    // The visitor may change any tile, and may throw half way.
    struct RebuildAfter {
        GridMap& grid;
        // Runs on return and on unwinding alike. During the visit the derived tables still show
        // the earlier state, while IsUnoccupied already sees changed cells.
        ~RebuildAfter() { grid.BuildFreeCellBits(); }
    } rebuild{*this};
    const auto tile = static_cast<int32_t>(m_properties.tileSize);
    for (int32_t cy = 0; cy < m_gridHeight; ++cy) {
        for (int32_t cx = 0; cx < m_gridWidth; ++cx) {
            const GeometryLib::Point origin(static_cast<int16_t>(cx * tile),
                                            static_cast<int16_t>(cy * tile));
            // The visitor gets a reference into m_cells, so it must not resize the grid.
            fn(origin, m_cells[static_cast<std::size_t>(GetCellIndex(cx, cy))]);
        }
    }
}

bool GridMap::IsCordinateValid(const GeometryLib::Point& point) const {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<int16_t>(m_properties.width) &&
           point.y < static_cast<int16_t>(m_properties.height);
}

void GridMap::AssertValidCordinates(const GeometryLib::Point& point) const {
    if (!IsCordinateValid(point)) {
        throw InvalidGridCordinates();
    }
}

std::size_t GridMap::TileIndexOf(const GeometryLib::Point& point) const {
    AssertValidCordinates(point);
    const auto cx = static_cast<int32_t>(static_cast<uint32_t>(point.x) / m_properties.tileSize);
    const auto cy = static_cast<int32_t>(static_cast<uint32_t>(point.y) / m_properties.tileSize);
    // A point may be valid yet lie in the strip without a tile: with width 100 and tile size 32, x
    // = 98 falls in column 3 of 0 to 2.
    if (cx >= m_gridWidth || cy >= m_gridHeight) {
        throw std::out_of_range("GridMap: no tile at the point");
    }
    return static_cast<std::size_t>(GetCellIndex(cx, cy));
}

TileStatus GridMap::GetTileStatus(const GeometryLib::Point& point) const {
    return m_cells[TileIndexOf(point)];
}

void GridMap::SetTileStatus(const GeometryLib::Point& point, TileStatus status) {
    const std::size_t index = TileIndexOf(point);
    // Written first because NeighbourhoodAt reads m_cells below.
    m_cells[index] = status;
    // Column and row count the ring: at width 3 (stride 5), index 7 is column 2, row 1, which is
    // cell (1, 0).
    const auto column = static_cast<int32_t>(index % static_cast<std::size_t>(GetCellStride()));
    const auto row = static_cast<int32_t>(index / static_cast<std::size_t>(GetCellStride()));
    if (status == TileStatus::Free) {
        m_freeBits.Insert(column, row);
    } else {
        m_freeBits.Erase(column, row);
    }
    // The blocks of the cell and of its neighbours inside the map.
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t x = column + dx;
            const int32_t y = row + dy;
            // Ring entries are skipped: their masks stay 0, and computing them would read outside
            // the table.
            if (x >= 1 && x <= m_gridWidth && y >= 1 && y <= m_gridHeight) {
                const int32_t neighbour = y * GetCellStride() + x;
                m_neighbourhoods[static_cast<std::size_t>(neighbour)] = NeighbourhoodAt(neighbour);
            }
        }
    }
}

void GridMap::Clear() {
    for (int32_t cy = 0; cy < m_gridHeight; ++cy) {
        // Each fill starts at column 0 and covers the map's width, so the ring stays blocked.
        std::fill_n(m_cells.begin() + GetCellIndex(0, cy), m_gridWidth, TileStatus::Free);
    }
    BuildFreeCellBits();
}

GeometryLib::Point GridMap::GetGridFromPosition(GeometryLib::Point point) const {
    const auto tile = static_cast<int32_t>(m_properties.tileSize);
    return GeometryLib::Point(static_cast<int16_t>(FloorDivide(point.x, tile)),
                              static_cast<int16_t>(FloorDivide(point.y, tile)));
}

GridPosition GridMap::GetMapToGrid(const GeometryLib::Point& point) const {
    const auto tile = static_cast<int32_t>(m_properties.tileSize);
    const GeometryLib::Point cell = GetGridFromPosition(point);
    // With tile size 32, point (-5, 40) lies in cell (-1, 1) with origin (-32, 32) and offset (27,
    // 8); flooring keeps the offset from going negative left of the map.
    const GeometryLib::Point origin(static_cast<int16_t>(cell.x * tile),
                                    static_cast<int16_t>(cell.y * tile));
    const GeometryLib::Point offset(static_cast<int16_t>(point.x - origin.x),
                                    static_cast<int16_t>(point.y - origin.y));
    return GridPosition{cell, origin, offset};
}

bool GridMap::IsUnoccupied(const GeometryLib::Point& point) const {
    // A point of the map without a tile (a grid never given one) counts as blocked, so that
    // searches over it never raise.
    const int32_t index = FindCellIndex(point);
    // The index test must stand before IsFreeCell, which would turn -1 into a huge subscript.
    return IsCordinateValid(point) && index >= 0 && IsFreeCell(index);
}

bool GridMap::IsUnoccupied(const GeometryLib::FPoint& point) const {
    return IsUnoccupied(GeometryLib::FPointToPoint(point));
}

bool GridMap::AreOfSameGrid(const GeometryLib::Point& a, const GeometryLib::Point& b) const {
    return GetGridFromPosition(a) == GetGridFromPosition(b);
}

bool GridMap::IsFreeAt(int32_t x, int32_t y) const {
    // Sums of a point and a step may leave the 16-bit range; such points are off the map.
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) {
        return false;
    }
    return IsUnoccupied(GeometryLib::Point(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

bool GridMap::IsNeighbourReachable(const GeometryLib::Point& step,
                                   const GeometryLib::Point& from) const {
    // The sums are made in int, so they cannot wrap before IsFreeAt checks their range.
    // IsCellStepReachable applies the same rule to table indexes, and the two have to stay in
    // agreement.
    if (!IsFreeAt(from.x + step.x, from.y + step.y)) {
        return false;
    }
    if (step.x == 0 || step.y == 0) {
        return true;
    }
    // A diagonal may pass one wall corner but not squeeze between two walls.
    return IsFreeAt(from.x + step.x, from.y) || IsFreeAt(from.x, from.y + step.y);
}

} // namespace Zaro
