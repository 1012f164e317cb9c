#pragma once

#include "core/level/GridMap.h"
#include "foundation/geometry/Point.h"

#include <unordered_set>
#include <vector>

namespace Zaro {

// The successors of a node in the jump-point search: from the node, rays in the candidate
// directions run over free cells without stopping until they meet the goal's cell, a forced
// neighbour (a blocked side cell with a free cell diagonally ahead) or, for a diagonal ray, a
// straight ray that finds one. A ray ends at any point already handed out in this search.
class JumpPointsFinder {
public:
    // jumpPoints is the owning search's set of handed-out points; it must outlive the finder.
    JumpPointsFinder(const GridMap& grid, std::unordered_set<GeometryLib::Point>& jumpPoints);

    void SetGoal(GeometryLib::Point goal);
    // The jump points reachable from the node when it was entered in the given direction
    // ((0, 0) for the search's start), in candidate order, without repeats.
    std::vector<GeometryLib::Point> Find(GeometryLib::Point node, GeometryLib::Point direction);

    // The first argument is not used: the candidates depend on the direction alone.
    std::vector<GeometryLib::Point> GetNeighbourDirections(const GeometryLib::Point& node,
                                                           const GeometryLib::Point& direction);
    bool IsDirectionExpandable(const GeometryLib::Point& node,
                               const GeometryLib::Point& step) const;
    bool FindJumpPointSuccessful(const GeometryLib::Point& node, const GeometryLib::Point& step,
                                 GeometryLib::Point& jumpPoint) const;
    bool ExpandStraight(const GeometryLib::Point& start, const GeometryLib::Point& step,
                        GeometryLib::Point& jumpPoint) const;
    bool ExpandDiagonal(const GeometryLib::Point& start, const GeometryLib::Point& step,
                        GeometryLib::Point& jumpPoint) const;
    // The cell is blocked or outside the map, and the cell one step further is free.
    bool ReachedJumpPoint(GeometryLib::Point cell, const GeometryLib::Point& step) const;

private:
    // The grid's AreOfSameGrid with the goal, without dividing on every cell of a ray.
    bool IsInGoalCell(const GeometryLib::Point& point) const;
    // Walks from start in whole steps while CanStepOnto holds; the first point in the goal's
    // cell or for which stopsAt holds is the jump point.
    template <typename StopsAt>
    bool Ray(const GeometryLib::Point& start, const GeometryLib::Point& step,
             GeometryLib::Point& jumpPoint, StopsAt stopsAt) const;
    // A ray goes on from previous to current = previous + step: the step is allowed and
    // current is not yet in the search.
    bool CanStepOnto(const GeometryLib::Point& previous, const GeometryLib::Point& step,
                     const GeometryLib::Point& current) const;

    const GridMap& m_grid;
    std::vector<GeometryLib::Point> m_allDirections;
    std::vector<GeometryLib::Point> m_found;
    GeometryLib::Point m_goal;
    // Low corner of the goal's cell in map units (wider than 16 bits at the map's far edge).
    int m_goalCellX = 0;
    int m_goalCellY = 0;
    std::unordered_set<GeometryLib::Point>& m_jumpPoints;
    int m_tileSize;
};

} // namespace Zaro
