#include "core/units/PathFindingSteerer.h"

#include "core/level/RectLocator.h"
#include "core/units/Arrival.h"
#include "core/units/PathedSteering.h"

#include <cmath>

namespace Zaro {

PathFindingSteerer::PathFindingSteerer(SteerableUnit& unit, GridMapComponents& components,
                                       BlockableManager&)
    : m_unit(unit), m_components(components), m_pathFinder(components.gridMap) {}

void PathFindingSteerer::MoveTo(const GeometryLib::FPoint& target) {
    // A tap arrives from a client; a non-finite point would turn the unit's position into NaN
    // through the arrival, so it is refused like a tap of a dead unit.
    if (m_unit.steerable.GetStateManager().IsInDeathState() || !std::isfinite(target.x) ||
        !std::isfinite(target.y)) {
        return;
    }
    m_unit.steerer.ClearSteerings();
    const GeometryLib::Point start = GeometryLib::FPointToPoint(m_unit.steerable.GetPosition());
    m_target = GeometryLib::FPointToPoint(target);
    if (OptimizedPathFound(start, m_target)) {
        m_arrivalSteering = std::make_unique<Arrival>(m_unit.steerable, target, kArrivalRadius);
        m_unit.steerer.AppendSteering(m_arrivalSteering);
        return;
    }
    // Searched from the tap, so that the links read from the unit lead forward to it.
    const AStarPathFinder::CameFromMap cameFrom = m_pathFinder.Solve(m_target, start);
    if (cameFrom.count(start) == 0) {
        return;
    }
    const std::vector<GeometryLib::FPoint> path = GetMovePath(cameFrom, start, m_target);
    if (path.empty()) {
        return;
    }
    m_pathSteering = std::make_unique<PathedSteering>(m_unit.steerable, path, m_arrivalRadius);
    m_unit.steerer.AppendSteering(m_pathSteering);
}

bool PathFindingSteerer::OptimizedPathFound(const GeometryLib::Point& start,
                                            const GeometryLib::Point& target) const {
    // The grid's cells round down, so a tap left of or below the map is not taken for a cell
    // on its edge.
    const GridMap& grid = m_components.gridMap;
    const RectLocator locator(m_components.maximalRectangles);
    GeometryLib::Rect found;
    return locator.AreInSameRectangle(
        {grid.GetGridFromPosition(start), grid.GetGridFromPosition(target)}, found);
}

std::vector<GeometryLib::FPoint> PathFindingSteerer::GetMovePath(
    const std::unordered_map<GeometryLib::Point, GeometryLib::Point>& cameFrom,
    const GeometryLib::Point& start, const GeometryLib::Point& target) const {
    std::vector<GeometryLib::FPoint> path;
    GeometryLib::Point current = start;
    // A search's links form a tree; the bound only guards against a hand-made map with a
    // cycle, which would otherwise never end.
    while (!(current == target) && path.size() < cameFrom.size()) {
        auto link = cameFrom.find(current);
        if (link == cameFrom.end()) {
            break;
        }
        current = link->second;
        if (!m_components.gridMap.IsUnoccupied(current)) {
            break;
        }
        path.push_back(GeometryLib::PointToFPoint(current));
    }
    return path;
}

} // namespace Zaro
