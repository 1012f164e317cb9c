#pragma once

#include "core/units/AStarPathFinder.h"
#include "core/units/JumpPointsFinder.h"

#include <unordered_set>
#include <vector>

namespace Zaro {

// A* whose successors are jump points: straight and diagonal runs are scanned without pushing
// the cells between, which keeps the open list small on open floors.
class AStarJPSPathFinder : public AStarPathFinder {
public:
    explicit AStarJPSPathFinder(const GridMap& grid);

    void InitializeSolve(const GeometryLib::Point& start, const GeometryLib::Point& goal) override;
    // The jump points from the node, searched in the direction from its predecessor.
    std::vector<GeometryLib::Point> GetNextNodeSet(GeometryLib::Point node) override;

    // Sign of each coordinate's change, in whole tiles.
    GeometryLib::Point GetParentDirection(const GeometryLib::Point& from,
                                          const GeometryLib::Point& to) const;

private:
    // Every point handed out during the current search; the finder below refers to it.
    std::unordered_set<GeometryLib::Point> m_jumpPoints;
    JumpPointsFinder m_jumpPointsFinder;
};

} // namespace Zaro
