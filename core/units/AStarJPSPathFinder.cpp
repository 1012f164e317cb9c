/*
 * Searches the grid with A* over jump points, borrowing cost records, Reach and path building from
 * AStarPathFinder but keeping its own open list. Solve resets both through InitializeSolve, then
 * pops a place, asks m_jumpPointsFinder for jump points in the recorded travel direction and
 * passes each to ReachFrom, which pushes those that improved. The records outlive the search, so
 * GetNextNodeSet can later derive a node's direction from them. Solve and GetNextNodeSet share
 * m_found as scratch space.
 */
#include "core/units/AStarJPSPathFinder.h"

#include <cstdint>

namespace Zaro {

namespace {

// Only the sign of the difference survives: with 16-unit tiles, -40 gives -16 and 3 gives 16.
int16_t SignTimes(int difference, int tileSize) {
    return static_cast<int16_t>(difference > 0 ? tileSize : difference < 0 ? -tileSize : 0);
}

} // namespace

AStarJPSPathFinder::AStarJPSPathFinder(const GridMap& grid)
    : AStarPathFinder(grid), m_jumpPointsFinder(grid) {}

void AStarJPSPathFinder::InitializeSolve(const GeometryLib::Point& start,
                                         const GeometryLib::Point& goal) {
    AStarPathFinder::InitializeSolve(start, goal);
    m_jumpPointsFinder.SetGoal(goal);
    m_jumpPointsFinder.ClearJumpPoints();
}

AStarJPSPathFinder::CameFromMap AStarJPSPathFinder::Solve(const GeometryLib::Point& start,
                                                          const GeometryLib::Point& goal) {
    InitializeSolve(start, goal);
    // A search that meets its goal returns with places still queued, so they are dropped here.
    m_openPlaces.Clear();
    const PathNode startNode = NodeOf(start);
    // A start outside the map has no place; only it is taken by the general successors.
    const JumpPointsFinder::TableCell startPlace =
        startNode.cell == PathNode::kOutsideCell
            ? JumpPointsFinder::TableCell{PathNode::kOutsideCell, 0, 0}
            : m_jumpPointsFinder.TableCellOf(startNode.cell);
    // The start is alone in the heap, so its priority cannot affect the order. An outside start
    // carries column and row 0, which the branch for outside nodes never reads.
    m_openPlaces.Push(OpenPlace{start.priority, startNode.cell,
                                static_cast<uint16_t>(startPlace.column),
                                static_cast<uint16_t>(startPlace.row)});
    JumpPointsFinder::JumpPoint found[8];
    while (!m_openPlaces.Empty()) {
        const OpenPlace current = m_openPlaces.Top();
        m_openPlaces.Pop();
        // A cell reached again at lower cost is pushed a second time. The older entry then reads
        // the same improved record, so no stale cost is used.
        const NodeRecord& record = RecordOf(current.cell);
        const PathNode node{current.cell, record.x, record.y};
        if (IsInGoalCell(node)) {
            return BuildCameFromMap(&node);
        }
        const int cost = record.cost;
        if (node.cell == PathNode::kOutsideCell) {
            // The node is passed as its own parent, which makes the direction (0, 0).
            m_found.clear();
            AppendSuccessors(node, node.GetPoint(), m_found);
            for (const PathNode& next : m_found) {
                const JumpPointsFinder::TableCell at = m_jumpPointsFinder.TableCellOf(next.cell);
                ReachFrom(node, cost, next, at.column, at.row);
            }
            continue;
        }
        const int count = m_jumpPointsFinder.FindFrom(
            node, {node.cell, current.column, current.row}, record.travelX, record.travelY, found);
        m_jumpPointsFinder.HandOut(found, count);
        for (int i = 0; i < count; ++i) {
            ReachFrom(node, cost, found[i].node, found[i].column, found[i].row);
        }
    }
    return BuildCameFromMap(nullptr);
}

// Column and row must be those of next.cell: they are stored unchecked and used when the place is
// popped.
void AStarJPSPathFinder::ReachFrom(const PathNode& from, int fromCost, const PathNode& next,
                                   int32_t column, int32_t row) {
    int32_t priority = 0;
    if (Reach(from, fromCost, next, priority)) {
        m_openPlaces.Push(OpenPlace{priority, next.cell, static_cast<uint16_t>(column),
                                    static_cast<uint16_t>(row)});
    }
}

std::vector<GeometryLib::Point> AStarJPSPathFinder::GetNextNodeSet(GeometryLib::Point node) {
    // Asked between searches, the grid may have been resized since the last one.
    m_jumpPointsFinder.FitToGrid();
    m_found.clear();
    const PathNode from = NodeOf(node);
    // A node without a known predecessor gets its own point back, so it is searched with direction
    // (0, 0), like a start.
    AppendSuccessors(from, ParentOf(from), m_found);
    std::vector<GeometryLib::Point> points;
    for (const PathNode& jumpPoint : m_found) {
        points.push_back(jumpPoint.GetPoint());
    }
    return points;
}

void AStarJPSPathFinder::AppendSuccessors(const PathNode& node, const GeometryLib::Point& parent,
                                          std::vector<PathNode>& successors) {
    m_jumpPointsFinder.HandOutJumpPoints(node, GetParentDirection(parent, node.GetPoint()),
                                         successors);
}

// All points outside the map share one record, so the cell alone cannot identify the start; its
// point must match too.
GeometryLib::Point AStarJPSPathFinder::ParentOf(const PathNode& node) const {
    // The start is its own predecessor; a node not reached in this search has none.
    const bool known =
        IsReached(node.cell) && (node.cell != PathNode::kOutsideCell || node.GetPoint() == m_start);
    return known ? ParentPointOf(node.cell) : node.GetPoint();
}

// The distance is dropped: from (48, 48) to (96, 48) with 16-unit tiles gives (16, 0).
GeometryLib::Point AStarJPSPathFinder::GetParentDirection(const GeometryLib::Point& from,
                                                          const GeometryLib::Point& to) const {
    const int tileSize = static_cast<int>(m_grid.GetProperties().tileSize);
    return GeometryLib::Point(SignTimes(to.x - from.x, tileSize),
                              SignTimes(to.y - from.y, tileSize));
}

} // namespace Zaro
