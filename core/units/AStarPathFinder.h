#pragma once

#include "core/level/grid/GridMap.h"
#include "core/units/CameFromMap.h"
#include "core/units/CellMarks.h"
#include "core/units/OpenListHeap.h"
#include "core/units/PathStep.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// A* over the integer map points that lie whole tiles apart from the search's start. There is
// no closed set, so a node is pushed again whenever a cheaper way to it is found.
//
// All nodes of one search share the start's offset inside its cell, so a node is named by its
// cell. A finder keeps one record per cell of the grid and reuses it across searches: a record
// counts only when its cell is marked as reached, and the marks are cleared cell by cell, so
// memory stays bounded by the grid and a search costs nothing for the cells it never reaches.
class AStarPathFinder {
public:
    // Node to the node it was reached from; the search's start maps to itself.
    using CameFromMap = Zaro::CameFromMap;

    explicit AStarPathFinder(const GridMap& grid);
    AStarPathFinder(const AStarPathFinder&) = delete;
    AStarPathFinder& operator=(const AStarPathFinder&) = delete;
    virtual ~AStarPathFinder() = default;

    virtual void InitializeSolve(const GeometryLib::Point& start, const GeometryLib::Point& goal);
    // Searches until a node lies in the goal's cell, whose predecessor is then filed under the
    // goal itself, or until the open list runs empty. Never raises: points outside the map
    // count as blocked, and every node but the start lies inside the map, so the search is
    // bounded by the grid.
    virtual CameFromMap Solve(const GeometryLib::Point& start, const GeometryLib::Point& goal);
    // The successors of a node as Solve takes them, given as points.
    virtual std::vector<GeometryLib::Point> GetNextNodeSet(GeometryLib::Point node);

    // Map units: the Euclidean distance truncated to an integer.
    int CalcPathCost(const GeometryLib::Point& from, const GeometryLib::Point& to) const;
    // Manhattan distance in map units; it overestimates diagonals, so paths need not be the
    // shortest.
    int Heuristic(const GeometryLib::Point& from, const GeometryLib::Point& to) const;

protected:
    // Appends the successors of a node in the order the search takes them; parent is the
    // point the node was reached from in this search, or the node's own point when it has none
    // (the start, or a node not reached).
    virtual void AppendSuccessors(const PathNode& node, const GeometryLib::Point& parent,
                                  std::vector<PathNode>& successors);
    // The node of a point of the current search.
    PathNode NodeOf(const GeometryLib::Point& point) const;
    // The point the node of a cell was last reached from in this search; the start's own
    // point for the start. The cell must have been reached.
    GeometryLib::Point ParentPointOf(int32_t cell) const;
    // Whether the cell's node was reached in this search.
    bool IsReached(int32_t cell) const;

    // What Solve is made of, for a search that finds its successors its own way: the record
    // of each node reached in this search, the goal test, the step that reaches a successor,
    // and the came-from map built from the records.
    struct NodeRecord {
        int32_t cost;
        // The node's point and the point it was reached from (its own for the start).
        int16_t x;
        int16_t y;
        int16_t parentX;
        int16_t parentY;
        // Signs of the last move, from the parent to the node; 0 and 0 for the start.
        int8_t travelX;
        int8_t travelY;

        GeometryLib::Point Parent() const { return GeometryLib::Point(parentX, parentY); }
    };
    const NodeRecord& RecordOf(int32_t cell) const { return m_records[RecordIndexOf(cell)]; }
    bool IsInGoalCell(const PathNode& node) const;
    // Files the node reached from `from` when it is new to the search or reached more cheaply
    // than before, and then gives the priority it enters the open list with. `next` lies
    // inside the map.
    bool Reach(const PathNode& from, int fromCost, const PathNode& next, int32_t& priority);
    // reachedGoal is the node that reached the goal's cell, or null when none did.
    CameFromMap BuildCameFromMap(const PathNode* reachedGoal) const;

    const GridMap& m_grid;
    std::vector<GeometryLib::Point> m_directions;
    GeometryLib::Point m_start;
    GeometryLib::Point m_goal;

private:
    struct OpenNode {
        int32_t priority;
        PathNode node;
    };

    // The index of a node's record and mark: a start outside the map has the last one.
    std::size_t RecordIndexOf(int32_t cell) const {
        return cell == PathNode::kOutsideCell ? m_recordCount - 1 : static_cast<std::size_t>(cell);
    }
    // The cost of a move between two nodes of the search, as CalcPathCost.
    int StepCost(int dx, int dy);

    // One per cell of the grid's table and, last, one for a start outside the map. Written
    // whenever its cell is reached, so never cleared.
    std::unique_ptr<NodeRecord[]> m_records;
    std::size_t m_recordCount = 0;
    // By record index, in the order first reached; they make up the came-from map.
    CellMarks m_reached;
    BasicOpenListHeap<OpenNode> m_open;
    std::vector<PathNode> m_successors;
    int32_t m_goalCell = PathNode::kOutsideCell;
    bool m_startInGoalCell = false;
    // The cell table's moves for the directions, in their order.
    int32_t m_cellSteps[8] = {};
    // Costs of diagonal moves by their length in map units, which repeat all through a
    // search; a length of 0 marks an unused entry.
    struct DiagonalCost {
        int length = 0;
        int cost = 0;
    };
    DiagonalCost m_diagonalCosts[64];
};

} // namespace Zaro
