/*
 * Finds paths on the grid with A*, keeping one record per cell with its cost, point, predecessor
 * and travel direction. InitializeSolve prepares this state and must run before anything reads it;
 * Solve then pops nodes, collects successors through the overridable AppendSuccessors and lets
 * Reach decide which are worth pushing. m_reached tells which records hold values of the current
 * search. BuildCameFromMap turns those into the result, whether or not the goal was met.
 */
#include "core/units/AStarPathFinder.h"

#include <cmath>
#include <cstdlib>

namespace Zaro {

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Whole numbers keep costs integral: (16, 16) has the root 22.6 and costs 22. The squares are
// taken as doubles because those of large differences would overflow an int.
int TruncatedDistance(int dx, int dy) {
    // The root of a whole square is exact, so straight steps need no root.
    if (dx == 0 || dy == 0) {
        return std::abs(dx + dy);
    }
    const double x = dx;
    const double y = dy;
    return static_cast<int>(std::sqrt(x * x + y * y));
}

} // namespace

AStarPathFinder::AStarPathFinder(const GridMap& grid)
    : m_grid(grid), m_directions(grid.GetDirections()) {}

void AStarPathFinder::InitializeSolve(const GeometryLib::Point& start,
                                      const GeometryLib::Point& goal) {
    m_start = start;
    m_goal = goal;
    // The grid may have been given another tile size since the finder was made; nodes must
    // move by whole tiles of the grid as it is now.
    m_directions = m_grid.GetDirections();
    // The grid may have been resized since the last search.
    const auto records = static_cast<std::size_t>(m_grid.GetCellCount()) + 1;
    // The count has one record beyond the cells, for a start outside the map. With an unchanged
    // count the old records stay, still holding values of the last search.
    if (m_recordCount != records) {
        // Left unset: a record is read only after its cell was reached and it was written.
        m_records.reset(new NodeRecord[records]);
        m_recordCount = records;
    }
    // Nothing else here prepares the set for a new search, so it must come out empty even at an
    // unchanged size; a leftover cell would be compared with its old cost.
    m_reached.Resize(records);
    const int32_t stride = m_grid.GetCellStride();
    // Turns each direction into an offset of the cell index, under the same i as in m_directions.
    // With a stride of 34, the step (16, -16) becomes 1 - 34 = -33.
    for (std::size_t i = 0; i < m_directions.size() && i < 8; ++i) {
        m_cellSteps[i] = Sign(m_directions[i].x) + Sign(m_directions[i].y) * stride;
    }
    m_goalCell = NodeOf(goal).cell;
    m_startInGoalCell = m_grid.AreOfSameGrid(start, goal);

    const PathNode startNode = NodeOf(start);
    m_reached.Insert(static_cast<int32_t>(RecordIndexOf(startNode.cell)));
    // Cost 0 and itself as predecessor: no route back to the start can be cheaper, so this record
    // stays as written for the whole search.
    m_records[RecordIndexOf(startNode.cell)] =
        NodeRecord{0, start.x, start.y, start.x, start.y, 0, 0};
}

AStarPathFinder::CameFromMap AStarPathFinder::Solve(const GeometryLib::Point& start,
                                                    const GeometryLib::Point& goal) {
    InitializeSolve(start, goal);
    m_open.Clear();
    m_open.Push(OpenNode{start.priority, NodeOf(start)});
    while (!m_open.Empty()) {
        const OpenNode current = m_open.Top();
        m_open.Pop();
        // The goal is tested when popped, not when first reached, so a cheaper route found in
        // between still replaces its record.
        if (IsInGoalCell(current.node)) {
            return BuildCameFromMap(&current.node);
        }
        // A cell may be queued more than once. Cost and predecessor come from the record, so an
        // older entry expands with the latest values and successors that gain nothing are refused
        // by Reach.
        const NodeRecord& currentRecord = m_records[RecordIndexOf(current.node.cell)];
        const int currentCost = currentRecord.cost;
        m_successors.clear();
        AppendSuccessors(current.node, currentRecord.Parent(), m_successors);
        for (const PathNode& next : m_successors) {
            int32_t priority = 0;
            if (Reach(current.node, currentCost, next, priority)) {
                m_open.Push(OpenNode{priority, next});
            }
        }
    }
    return BuildCameFromMap(nullptr);
}

// Records the route to next over from if it is the first or strictly cheaper; on a tie the earlier
// route stays. Priority is written only when the result is true.
bool AStarPathFinder::Reach(const PathNode& from, int fromCost, const PathNode& next,
                            int32_t& priority) {
    const int dx = next.x - from.x;
    const int dy = next.y - from.y;
    const int cost = fromCost + StepCost(dx, dy);
    // Successors lie inside the map, so their cells index their records.
    NodeRecord& record = m_records[static_cast<std::size_t>(next.cell)];
    // The insertion must come first: for a newly reached cell the record may be unset, and the
    // short circuit keeps its cost from being read.
    if (!m_reached.Insert(next.cell) && cost >= record.cost) {
        return false;
    }
    record = NodeRecord{cost,
                        next.x,
                        next.y,
                        from.x,
                        from.y,
                        static_cast<int8_t>(Sign(dx)),
                        static_cast<int8_t>(Sign(dy))};
    // Same estimate as Heuristic. A node at (32, 32) with cost 22 and the goal at (80, 32) gets 22
    // + 48 = 70.
    priority = cost + std::abs(m_goal.x - next.x) + std::abs(m_goal.y - next.y);
    return true;
}

// Without a reached goal the index is m_recordCount, which no record has, so nothing is filed
// under the goal. If the start already lies in the goal's cell, the map's single entry leads from
// the goal to the start.
AStarPathFinder::CameFromMap AStarPathFinder::BuildCameFromMap(const PathNode* reachedGoal) const {
    // The node that reached the goal's cell is filed under the goal itself.
    const std::size_t goalIndex =
        reachedGoal == nullptr ? m_recordCount : RecordIndexOf(reachedGoal->cell);
    CameFromMap cameFrom;
    cameFrom.Reserve(m_reached.InOrder().size());
    for (const int32_t index : m_reached.InOrder()) {
        const NodeRecord& record = m_records[static_cast<std::size_t>(index)];
        const GeometryLib::Point node = static_cast<std::size_t>(index) == goalIndex
                                            ? m_goal
                                            : GeometryLib::Point(record.x, record.y);
        cameFrom.Insert(node, record.Parent());
    }
    return cameFrom;
}

// Uses the directions taken at construction or by the last InitializeSolve, and no search records.
std::vector<GeometryLib::Point> AStarPathFinder::GetNextNodeSet(GeometryLib::Point node) {
    std::vector<GeometryLib::Point> next;
    for (const GeometryLib::Point& step : m_directions) {
        if (m_grid.IsNeighbourReachable(step, node)) {
            next.push_back(AddStep(node, step));
        }
    }
    return next;
}

int AStarPathFinder::StepCost(int dx, int dy) {
    if (dx == 0 || dy == 0) {
        return TruncatedDistance(dx, dy);
    }
    const int length = std::abs(dx);
    if (length != std::abs(dy)) {
        return TruncatedDistance(dx, dy);
    }
    // Lengths that share a slot, such as 16 and 80, overwrite each other; the stored length tells
    // whose cost is there. Signs don't matter, as all four diagonals of a length cost the same.
    DiagonalCost& known = m_diagonalCosts[static_cast<std::size_t>(length) % 64];
    if (known.length != length) {
        known = DiagonalCost{length, TruncatedDistance(dx, dy)};
    }
    return known.cost;
}

// The parent is ignored, so the cell just left is offered again and Reach turns it down.
void AStarPathFinder::AppendSuccessors(const PathNode& node, const GeometryLib::Point&,
                                       std::vector<PathNode>& successors) {
    const int32_t stride = m_grid.GetCellStride();
    for (std::size_t i = 0; i < m_directions.size(); ++i) {
        const GeometryLib::Point& step = m_directions[i];
        if (node.cell == PathNode::kOutsideCell) {
            // Only the start lies outside the map; its steps are the grid's own test.
            if (m_grid.IsNeighbourReachable(step, node.GetPoint())) {
                successors.push_back(NodeOf(AddStep(node.GetPoint(), step)));
            }
        } else if (m_grid.IsCellStepReachable(node.cell, Sign(step.x), Sign(step.y) * stride)) {
            // Cell and point advance together, sparing a lookup. The point keeps its offset within
            // the tile: (37, 20) moves to (53, 20) with a step of 16.
            successors.push_back(PathNode{node.cell + m_cellSteps[i],
                                          static_cast<int16_t>(node.x + step.x),
                                          static_cast<int16_t>(node.y + step.y)});
        }
    }
}

int AStarPathFinder::CalcPathCost(const GeometryLib::Point& from,
                                  const GeometryLib::Point& to) const {
    return TruncatedDistance(to.x - from.x, to.y - from.y);
}

int AStarPathFinder::Heuristic(const GeometryLib::Point& from, const GeometryLib::Point& to) const {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

PathNode AStarPathFinder::NodeOf(const GeometryLib::Point& point) const {
    return PathNode{m_grid.FindCellIndex(point), point.x, point.y};
}

// Reads the record unchecked, so the cell must have passed IsReached first.
GeometryLib::Point AStarPathFinder::ParentPointOf(int32_t cell) const {
    return m_records[RecordIndexOf(cell)].Parent();
}

bool AStarPathFinder::IsReached(int32_t cell) const {
    // Nothing is known of a grid resized since the last search: its cells may lie past the
    // records.
    return m_recordCount == static_cast<std::size_t>(m_grid.GetCellCount()) + 1 &&
           m_reached.Contains(static_cast<int32_t>(RecordIndexOf(cell)));
}

// An outside node is always the start, and its index can't be compared: an outside goal would have
// the same one. The answer worked out from the points in InitializeSolve is used instead.
bool AStarPathFinder::IsInGoalCell(const PathNode& node) const {
    return node.cell == PathNode::kOutsideCell ? m_startInGoalCell : node.cell == m_goalCell;
}

} // namespace Zaro
