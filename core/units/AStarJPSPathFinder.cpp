#include "core/units/AStarJPSPathFinder.h"

#include <cstdint>

namespace Zaro {

namespace {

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

std::vector<GeometryLib::Point> AStarJPSPathFinder::GetNextNodeSet(GeometryLib::Point node) {
    // Asked between searches, the grid may have been resized since the last one.
    m_jumpPointsFinder.FitToGrid();
    m_found.clear();
    const PathNode from = NodeOf(node);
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

GeometryLib::Point AStarJPSPathFinder::ParentOf(const PathNode& node) const {
    // The start is its own predecessor; a node not reached in this search has none.
    const bool known =
        IsReached(node.cell) && (node.cell != PathNode::kOutsideCell || node.GetPoint() == m_start);
    return known ? ParentPointOf(node.cell) : node.GetPoint();
}

GeometryLib::Point AStarJPSPathFinder::GetParentDirection(const GeometryLib::Point& from,
                                                          const GeometryLib::Point& to) const {
    const int tileSize = static_cast<int>(m_grid.GetProperties().tileSize);
    return GeometryLib::Point(SignTimes(to.x - from.x, tileSize),
                              SignTimes(to.y - from.y, tileSize));
}

} // namespace Zaro
