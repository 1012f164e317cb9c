#include "core/units/PathFindingSteerer.h"

#include "core/level/grid/RectLocator.h"
#include "core/units/Arrival.h"
#include "core/units/PathedSteering.h"
#include "core/units/UnitCell.h"

#include <algorithm>
#include <cmath>

namespace Zaro {

PathFindingSteerer::PathFindingSteerer(SteerableUnit& unit, GridMapComponents& components,
                                       BlockableManager&)
    : m_unit(unit), m_components(components), m_pathFinder(components.gridMap) {}

void PathFindingSteerer::MoveTo(const GeometryLib::FPoint& target) {
    // A dying unit plays its death and an exiting one walks onto its pad, whatever is tapped.
    // A tap arrives from a client; a non-finite point would turn the unit's position into NaN
    // through the arrival, so it is refused as well.
    const PlayerStateManager& states = m_unit.steerable.GetStateManager();
    if (states.IsInDeathState() || states.IsExiting() || !std::isfinite(target.x) ||
        !std::isfinite(target.y)) {
        return;
    }
    m_unit.steerer.ClearSteerings();
    const GeometryLib::Point start = GeometryLib::FPointToPoint(m_unit.steerable.GetPosition());
    m_target = GeometryLib::FPointToPoint(target);
    if (OptimizedPathFound(start, m_target)) {
        m_arrivalSteering =
            std::make_unique<Arrival>(m_unit.steerable, KeepOffWalls(target), kArrivalRadius);
        m_unit.steerer.AppendSteering(m_arrivalSteering);
        return;
    }
    // Searched from the tap, so that the links read from the unit lead forward to it.
    const AStarPathFinder::CameFromMap cameFrom = m_pathFinder.Solve(m_target, start);
    if (cameFrom.count(start) == 0) {
        return;
    }
    std::vector<GeometryLib::FPoint> path = GetMovePath(cameFrom, start, m_target);
    if (path.empty()) {
        return;
    }
    KeepClearOfWalls(path);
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

void PathFindingSteerer::KeepClearOfWalls(std::vector<GeometryLib::FPoint>& path) const {
    // The search steps by whole tiles from the tapped point, so every waypoint keeps the tap's
    // offset inside its cell. Off centre, a unit runs a few pixels from a corridor's wall, and
    // at a corridor's mouth the wall avoidance's side probe catches the corner and cancels all
    // forward speed for good. Through the cells' centres the probes clear the corners.
    const GridMap& grid = m_components.gridMap;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        path[i] =
            GetCellCentre(grid, grid.GetGridFromPosition(GeometryLib::FPointToPoint(path[i])));
    }
    path.back() = KeepOffWalls(path.back());
}

GeometryLib::FPoint PathFindingSteerer::KeepOffWalls(const GeometryLib::FPoint& point) const {
    // The wall avoidance stops a unit a few pixels before a wall, short of the arrival's
    // finish, so a stop at a wall would never be reached and its steering would never end.
    const GridMap& grid = m_components.gridMap;
    const auto tile = static_cast<float>(grid.GetProperties().tileSize);
    const float margin = std::min(kWallMargin, tile / 2.0f);
    const GeometryLib::Point cell = grid.GetGridFromPosition(GeometryLib::FPointToPoint(point));
    const GeometryLib::FPoint low(static_cast<float>(cell.x) * tile,
                                  static_cast<float>(cell.y) * tile);
    // Only the map's own blocked tiles hold walls: nothing stops a unit beyond the map's edge.
    const auto isWall = [&](int dx, int dy) {
        const GeometryLib::FPoint centre =
            GetCellCentre(grid, GeometryLib::Point(static_cast<int16_t>(cell.x + dx),
                                                   static_cast<int16_t>(cell.y + dy)));
        const GeometryLib::Point inside = GeometryLib::FPointToPoint(centre);
        return grid.IsCordinateValid(inside) && !grid.IsUnoccupied(inside);
    };
    // How far the stop must move along one axis to be the margin off the cell's side toward
    // `side` (-1 or +1); 0 when it is far enough already.
    const auto shortfall = [&](float coordinate, float cellLow, int side) {
        const float off = side < 0 ? coordinate - cellLow : cellLow + tile - coordinate;
        return std::max(0.0f, margin - off);
    };
    GeometryLib::FPoint stop = point;
    for (const int side : {-1, 1}) {
        if (isWall(side, 0)) {
            stop.x -= static_cast<float>(side) * shortfall(stop.x, low.x, side);
        }
        if (isWall(0, side)) {
            stop.y -= static_cast<float>(side) * shortfall(stop.y, low.y, side);
        }
    }
    // The corner of a wall diagonally beside the cell: out of it the shorter way.
    for (const int sideX : {-1, 1}) {
        for (const int sideY : {-1, 1}) {
            const float alongX = shortfall(stop.x, low.x, sideX);
            const float alongY = shortfall(stop.y, low.y, sideY);
            if (alongX > 0.0f && alongY > 0.0f && isWall(sideX, sideY)) {
                if (alongX <= alongY) {
                    stop.x -= static_cast<float>(sideX) * alongX;
                } else {
                    stop.y -= static_cast<float>(sideY) * alongY;
                }
            }
        }
    }
    return stop;
}

std::vector<GeometryLib::FPoint> PathFindingSteerer::GetMovePath(
    const CameFromMap& cameFrom,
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
