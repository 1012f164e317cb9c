#pragma once

#include "core/level/grid/CellBitLines.h"
#include "core/level/grid/GridMap.h"
#include "core/units/PathStep.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zaro {

// The successors of a node in the jump-point search: from the node, rays in the candidate
// directions run over free cells without stopping until they meet the goal's cell, a forced
// neighbour (a blocked side cell with a free cell diagonally ahead) or, for a diagonal ray, a
// straight ray that finds one. A ray ends at any point already handed out in this search.
//
// Rays walk the grid's cell table, whose ring of blocked cells stands for everything outside
// the map; only a start outside the map is tested point by point. Straight rays, and those a
// diagonal ray sends out at every cell, test 64 cells at a time on the grid's bit rows and
// columns of free cells. The handed-out points of one search share the start's offset inside
// their cells, so they are marked by cell, in bit rows and columns of the same shape.
class JumpPointsFinder {
public:
    explicit JumpPointsFinder(const GridMap& grid);

    void SetGoal(GeometryLib::Point goal);
    // Forgets every handed-out point: a new search begins.
    void ClearJumpPoints();
    // Forgets them only when the grid was resized since they were marked, so that a ray of
    // the new grid never reads past the marks.
    void FitToGrid();
    // Hands out a point inside the map (the node of a cell); rays stop short of it from now on.
    void AddJumpPoint(const GeometryLib::Point& point);
    void AddJumpPoint(int32_t cell);

    // The jump points reachable from the node when it was entered in the given direction
    // ((0, 0) for the search's start), in candidate order, without repeats.
    std::vector<GeometryLib::Point> Find(GeometryLib::Point node, GeometryLib::Point direction);
    // The same for a node of the search, appended to jumpPoints.
    void AppendJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                          std::vector<PathNode>& jumpPoints) const;
    // AppendJumpPoints, then every point found is handed out.
    void HandOutJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                           std::vector<PathNode>& jumpPoints);

    // A cell inside the map: its index in the cell table and its column and row there.
    struct TableCell {
        int32_t cell;
        int32_t column;
        int32_t row;
    };
    // A jump point found from a node, with its place in the table.
    struct JumpPoint {
        PathNode node;
        int32_t column;
        int32_t row;
    };
    TableCell TableCellOf(int32_t cell) const;
    // The search's own form of AppendJumpPoints, for a node inside the map that is not in the
    // goal's cell, at that place, entered in the direction (travelX, travelY) of signs: up to
    // 8 points are written to found, in candidate order, and their count is returned.
    int FindFrom(const PathNode& node, const TableCell& place, int travelX, int travelY,
                 JumpPoint* found) const;
    // Hands out points that FindFrom found.
    void HandOut(const JumpPoint* found, int count);

    // The first argument is not used: the candidates depend on the direction alone.
    std::vector<GeometryLib::Point> GetNeighbourDirections(const GeometryLib::Point& node,
                                                           const GeometryLib::Point& direction);
    bool IsDirectionExpandable(const GeometryLib::Point& node,
                               const GeometryLib::Point& step) const;
    bool FindJumpPointSuccessful(const GeometryLib::Point& node, const GeometryLib::Point& step,
                                 GeometryLib::Point& jumpPoint) const;
    // The cell is blocked or outside the map, and the cell one step further is free.
    bool ReachedJumpPoint(GeometryLib::Point cell, const GeometryLib::Point& step) const;

private:
    // A step as the signs of its coordinates.
    struct StepSigns {
        int x;
        int y;
    };
    struct Candidates {
        StepSigns steps[8];
        int count = 0;
    };
    // One row or column of the table as a ray reads it: the free cells of the line and of the
    // lines on either side, the handed-out marks of the line (none when null), and the goal's
    // place on the line (-1 when it lies elsewhere).
    struct Line {
        const uint64_t* free;
        const uint64_t* sideA;
        const uint64_t* sideB;
        const uint64_t* marks;
        int32_t goal;
    };

    // The rule, applied once per direction into a table.
    static constexpr Candidates MakeCandidates(StepSigns direction);
    static const Candidates& CandidatesOf(StepSigns direction);
    GeometryLib::Point StepOf(StepSigns signs) const;
    bool IsInGoalCell(const GeometryLib::Point& point) const;
    // The marks count only while they have the shape of the grid: a const query between
    // searches may find them made for the grid before a resize, and then none are known.
    bool MarksFitGrid() const {
        return m_handedOut.Columns() == m_grid.GetCellStride() &&
               m_handedOut.Rows() == m_grid.GetGridHeight() + 2;
    }
    bool IsExpandable(const PathNode& node, StepSigns step) const;
    // AppendJumpPoints; places receives the table cell of each point appended (up to 8), and
    // the count appended is returned.
    int AppendFound(const PathNode& node, const GeometryLib::Point& direction,
                    std::vector<PathNode>& jumpPoints, TableCell* places) const;
    // The jump point a ray from the node found that many steps away, at the cell `at`.
    JumpPoint JumpPointAt(const PathNode& node, StepSigns step, int steps,
                          const TableCell& at) const;
    // Marks a cell as handed out, remembering it for the next search's clearing.
    void MarkHandedOut(int32_t column, int32_t row);
    // The candidates (bit i for candidate i of the direction) that IsExpandable and the grid's
    // first step allow from a cell with that neighbourhood.
    static uint32_t FirstStepsOf(StepSigns direction, uint32_t neighbourhood);
    // What a diagonal ray learns at a cell from its neighbourhood.
    static constexpr uint32_t kForced = 1;        // one of its four forced-neighbour tests holds
    static constexpr uint32_t kFreeAlongX = 2;    // the straight ray along x may start
    static constexpr uint32_t kFreeAlongY = 4;    // the straight ray along y may start
    static constexpr uint32_t kNextReachable = 8; // the next diagonal step is allowed
    static uint32_t DiagonalTestsOf(StepSigns step, uint32_t neighbourhood);
    // Steps from the node to the jump point in the step's direction, or 0 when there is none;
    // `at` receives the jump point's cell. The node's place in the table is given unless it
    // lies outside the map.
    int JumpSteps(const PathNode& node, const TableCell& place, StepSigns step,
                  TableCell& at) const;
    // From the cell that the ray has just stepped onto, which `at` holds; the count includes
    // that step, and `at` becomes the jump point's cell. The marks are null when none count.
    int RaySteps(TableCell& at, StepSigns step, const CellBitLines* marks) const;
    template <int kX, int kY> int DiagonalSteps(TableCell& at, const CellBitLines* marks) const;
    // A straight ray along a row (kAlongRow) or a column from the free cell at (column, row),
    // one cell per step toward higher (kDirection 1) or lower (-1) places; the count includes
    // the first cell.
    template <bool kAlongRow, int kDirection>
    int LineSteps(int32_t column, int32_t row, const CellBitLines* marks) const;
    // The same on the line's bits, from the line's place `from`.
    template <int kDirection> static int Scan(const Line& line, int32_t from);
    const CellBitLines* MarksIfFitting() const { return MarksFitGrid() ? &m_handedOut : nullptr; }

    const GridMap& m_grid;
    std::vector<GeometryLib::Point> m_allDirections;
    GeometryLib::Point m_goal;
    // Low corner of the goal's cell in map units (wider than 16 bits at the map's far edge).
    int m_goalCellX = 0;
    int m_goalCellY = 0;
    int32_t m_goalCell = PathNode::kOutsideCell;
    // The goal's place in the table; -1 for a goal outside the map.
    int32_t m_goalColumn = -1;
    int32_t m_goalRow = -1;
    int m_tileSize;
    CellBitLines m_handedOut;
    // Column and row of every mark, so that a new search forgets them one by one.
    std::vector<std::pair<int32_t, int32_t>> m_handedOutCells;
};

} // namespace Zaro
