#pragma once

#include "core/units/AStarPathFinder.h"
#include "core/units/JumpPointsFinder.h"

#include <vector>

namespace Zaro {

// A* whose successors are jump points: straight and diagonal runs are scanned without pushing
// the cells between, which keeps the open list small on open floors.
class AStarJPSPathFinder : public AStarPathFinder {
public:
    explicit AStarJPSPathFinder(const GridMap& grid);

    void InitializeSolve(const GeometryLib::Point& start, const GeometryLib::Point& goal) override;
    // The jump points from the node, searched in the direction from its predecessor in the
    // current search; each is handed out.
    std::vector<GeometryLib::Point> GetNextNodeSet(GeometryLib::Point node) override;

    // Sign of each coordinate's change, in whole tiles.
    GeometryLib::Point GetParentDirection(const GeometryLib::Point& from,
                                          const GeometryLib::Point& to) const;

protected:
    void AppendSuccessors(const PathNode& node, const GeometryLib::Point& parent,
                          std::vector<PathNode>& successors) override;

private:
    // The point the node was reached from in this search, or its own point.
    GeometryLib::Point ParentOf(const PathNode& node) const;

    JumpPointsFinder m_jumpPointsFinder;
    std::vector<PathNode> m_found;
};

} // namespace Zaro
