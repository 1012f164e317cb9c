#pragma once

#include "core/level/GridMap.h"
#include "foundation/geometry/Point.h"

#include <unordered_map>
#include <vector>

namespace Zaro {

// A* over the integer map points that lie whole tiles apart from the search's start. The open
// list carries each node's priority in the point's own priority field; there is no closed set,
// so a node is pushed again whenever a cheaper way to it is found.
class AStarPathFinder {
public:
    // Node to the node it was reached from; the search's start maps to itself.
    using CameFromMap = std::unordered_map<GeometryLib::Point, GeometryLib::Point>;

    explicit AStarPathFinder(const GridMap& grid);
    AStarPathFinder(const AStarPathFinder&) = delete;
    AStarPathFinder& operator=(const AStarPathFinder&) = delete;
    virtual ~AStarPathFinder() = default;

    virtual void InitializeSolve(const GeometryLib::Point& start, const GeometryLib::Point& goal);
    // Searches until a node lies in the goal's cell, whose predecessor is then filed under the
    // goal itself, or until the open list runs empty. Never raises: points outside the map
    // count as blocked, and every node but the start lies inside the map, so the search is
    // bounded by the grid.
    CameFromMap Solve(const GeometryLib::Point& start, const GeometryLib::Point& goal);
    virtual std::vector<GeometryLib::Point> GetNextNodeSet(GeometryLib::Point node);

    // Map units: the Euclidean distance truncated to an integer.
    int CalcPathCost(const GeometryLib::Point& from, const GeometryLib::Point& to) const;
    // Manhattan distance in map units; it overestimates diagonals, so paths need not be the
    // shortest.
    int Heuristic(const GeometryLib::Point& from, const GeometryLib::Point& to) const;

protected:
    CameFromMap m_cameFrom;
    GeometryLib::Point m_goal;
    const GridMap& m_grid;
    std::vector<GeometryLib::Point> m_directions;
    std::unordered_map<GeometryLib::Point, int> m_costSoFar;
};

} // namespace Zaro
