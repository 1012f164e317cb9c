#pragma once

#include "core/units/AStarPathFinder.h"
#include "core/units/JumpPointsFinder.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// A* whose successors are jump points: straight and diagonal runs are scanned without pushing
// the cells between, which keeps the open list small on open floors.
class AStarJPSPathFinder : public AStarPathFinder {
public:
    explicit AStarJPSPathFinder(const GridMap& grid);

    void InitializeSolve(const GeometryLib::Point& start, const GeometryLib::Point& goal) override;
    // The search of the base, with the jump points of each node inside the map found from its
    // place in the cell table, which the open list keeps beside the cell.
    CameFromMap Solve(const GeometryLib::Point& start, const GeometryLib::Point& goal) override;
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
    // A node of the open list. Columns and rows of the table fit 16 bits, as do the map's
    // coordinates.
    struct OpenPlace {
        int32_t priority;
        int32_t cell;
        uint16_t column;
        uint16_t row;
    };

    void ReachFrom(const PathNode& from, int fromCost, const PathNode& next, int32_t column,
                   int32_t row);
    // The point the node was reached from in this search, or its own point.
    GeometryLib::Point ParentOf(const PathNode& node) const;

    JumpPointsFinder m_jumpPointsFinder;
    std::vector<PathNode> m_found;
    BasicOpenListHeap<OpenPlace> m_openPlaces;
};

} // namespace Zaro
