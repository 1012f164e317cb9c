#include "core/units/AStarJPSPathFinder.h"

#include <cstdint>

namespace Zaro {

namespace {

int16_t SignTimes(int difference, int tileSize) {
    return static_cast<int16_t>(difference > 0 ? tileSize : difference < 0 ? -tileSize : 0);
}

} // namespace

AStarJPSPathFinder::AStarJPSPathFinder(const GridMap& grid)
    : AStarPathFinder(grid), m_jumpPointsFinder(grid, m_jumpPoints) {}

void AStarJPSPathFinder::InitializeSolve(const GeometryLib::Point& start,
                                         const GeometryLib::Point& goal) {
    AStarPathFinder::InitializeSolve(start, goal);
    m_jumpPointsFinder.SetGoal(goal);
    m_jumpPoints.clear();
}

std::vector<GeometryLib::Point> AStarJPSPathFinder::GetNextNodeSet(GeometryLib::Point node) {
    auto parent = m_cameFrom.find(node);
    const GeometryLib::Point direction = parent == m_cameFrom.end()
                                             ? GeometryLib::Point()
                                             : GetParentDirection(parent->second, node);
    std::vector<GeometryLib::Point> next = m_jumpPointsFinder.Find(node, direction);
    m_jumpPoints.insert(next.begin(), next.end());
    return next;
}

GeometryLib::Point AStarJPSPathFinder::GetParentDirection(const GeometryLib::Point& from,
                                                          const GeometryLib::Point& to) const {
    const int tileSize = static_cast<int>(m_grid.GetProperties().tileSize);
    return GeometryLib::Point(SignTimes(to.x - from.x, tileSize),
                              SignTimes(to.y - from.y, tileSize));
}

} // namespace Zaro
