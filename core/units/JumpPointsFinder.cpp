#include "core/units/JumpPointsFinder.h"

#include <algorithm>
#include <array>

namespace Zaro {

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

JumpPointsFinder::JumpPointsFinder(const GridMap& grid)
    : m_grid(grid), m_allDirections(grid.GetDirections()),
      m_tileSize(static_cast<int>(grid.GetProperties().tileSize)) {
    ClearJumpPoints();
}

void JumpPointsFinder::SetGoal(GeometryLib::Point goal) {
    // A new search: the grid may have been given another tile size since the last one.
    m_allDirections = m_grid.GetDirections();
    m_tileSize = static_cast<int>(m_grid.GetProperties().tileSize);
    m_goal = goal;
    const GeometryLib::Point cell = m_grid.GetGridFromPosition(goal);
    m_goalCellX = cell.x * m_tileSize;
    m_goalCellY = cell.y * m_tileSize;
    m_goalCell = m_grid.FindCellIndex(goal);
}

void JumpPointsFinder::ClearJumpPoints() {
    // The grid may have been resized since the last search.
    m_handedOut.Resize(static_cast<std::size_t>(m_grid.GetCellCount()));
}

void JumpPointsFinder::FitToGrid() {
    if (m_handedOut.Count() != static_cast<std::size_t>(m_grid.GetCellCount())) {
        ClearJumpPoints();
    }
}

void JumpPointsFinder::AddJumpPoint(const GeometryLib::Point& point) {
    FitToGrid();
    AddJumpPoint(m_grid.FindCellIndex(point));
}

void JumpPointsFinder::AddJumpPoint(int32_t cell) {
    // No ray reaches a point outside the map, so there is nothing to mark for one.
    if (cell != PathNode::kOutsideCell) {
        m_handedOut.Insert(cell);
    }
}

bool JumpPointsFinder::IsInGoalCell(const GeometryLib::Point& point) const {
    return point.x >= m_goalCellX && point.x < m_goalCellX + m_tileSize && point.y >= m_goalCellY &&
           point.y < m_goalCellY + m_tileSize;
}

std::vector<GeometryLib::Point> JumpPointsFinder::Find(GeometryLib::Point node,
                                                       GeometryLib::Point direction) {
    FitToGrid();
    std::vector<PathNode> found;
    AppendJumpPoints(PathNode{m_grid.FindCellIndex(node), node.x, node.y}, direction, found);
    std::vector<GeometryLib::Point> points;
    for (const PathNode& jumpPoint : found) {
        points.push_back(jumpPoint.GetPoint());
    }
    return points;
}

void JumpPointsFinder::AppendJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                                        std::vector<PathNode>& jumpPoints) const {
    if (IsInGoalCell(node.GetPoint())) {
        jumpPoints.push_back(node);
        return;
    }
    const std::size_t first = jumpPoints.size();
    const Candidates& candidates = CandidatesOf({Sign(direction.x), Sign(direction.y)});
    for (int i = 0; i < candidates.count; ++i) {
        const StepSigns step = candidates.steps[i];
        if (!IsExpandable(node, step)) {
            continue;
        }
        int32_t jumpCell = 0;
        const int steps = JumpSteps(node, step, jumpCell);
        if (steps == 0) {
            continue;
        }
        const GeometryLib::Point offset = StepOf(step);
        const PathNode jumpPoint{jumpCell, static_cast<int16_t>(node.x + steps * offset.x),
                                 static_cast<int16_t>(node.y + steps * offset.y)};
        const bool repeated =
            std::any_of(jumpPoints.begin() + static_cast<std::ptrdiff_t>(first), jumpPoints.end(),
                        [&](const PathNode& known) { return known.cell == jumpPoint.cell; });
        if (!repeated) {
            jumpPoints.push_back(jumpPoint);
        }
    }
}

constexpr JumpPointsFinder::Candidates JumpPointsFinder::MakeCandidates(StepSigns direction) {
    const int dx = direction.x;
    const int dy = direction.y;
    if (dx == 0 && dy == 0) {
        // The grid's direction order.
        return {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}, 8};
    }
    if (dx == 0) {
        return {{{0, dy}, {1, dy}, {-1, dy}}, 3};
    }
    if (dy == 0) {
        return {{{dx, 0}, {dx, 1}, {dx, -1}}, 3};
    }
    return {{{dx, dy}, {dx, 0}, {0, dy}, {dx, -dy}, {-dx, dy}}, 5};
}

const JumpPointsFinder::Candidates& JumpPointsFinder::CandidatesOf(StepSigns direction) {
    // By (x + 1) * 3 + (y + 1).
    static constexpr std::array<Candidates, 9> kTable = [] {
        std::array<Candidates, 9> table{};
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                table[static_cast<std::size_t>((x + 1) * 3 + y + 1)] = MakeCandidates({x, y});
            }
        }
        return table;
    }();
    return kTable[static_cast<std::size_t>((direction.x + 1) * 3 + direction.y + 1)];
}

GeometryLib::Point JumpPointsFinder::StepOf(StepSigns signs) const {
    return GeometryLib::Point(static_cast<int16_t>(signs.x * m_tileSize),
                              static_cast<int16_t>(signs.y * m_tileSize));
}

std::vector<GeometryLib::Point>
JumpPointsFinder::GetNeighbourDirections(const GeometryLib::Point&,
                                         const GeometryLib::Point& direction) {
    const Candidates& candidates = CandidatesOf({Sign(direction.x), Sign(direction.y)});
    std::vector<GeometryLib::Point> steps;
    for (int i = 0; i < candidates.count; ++i) {
        steps.push_back(StepOf(candidates.steps[i]));
    }
    return steps;
}

bool JumpPointsFinder::IsDirectionExpandable(const GeometryLib::Point& node,
                                             const GeometryLib::Point& step) const {
    return m_grid.IsUnoccupied(GeometryLib::Point(static_cast<int16_t>(node.x + step.x), node.y)) ||
           m_grid.IsUnoccupied(GeometryLib::Point(node.x, static_cast<int16_t>(node.y + step.y)));
}

bool JumpPointsFinder::IsExpandable(const PathNode& node, StepSigns step) const {
    if (node.cell == PathNode::kOutsideCell) {
        return IsDirectionExpandable(node.GetPoint(), StepOf(step));
    }
    return m_grid.IsFreeCell(node.cell + step.x) ||
           m_grid.IsFreeCell(node.cell + step.y * m_grid.GetCellStride());
}

bool JumpPointsFinder::FindJumpPointSuccessful(const GeometryLib::Point& node,
                                               const GeometryLib::Point& step,
                                               GeometryLib::Point& jumpPoint) const {
    // A zero step would never leave the node.
    if (step.x == 0 && step.y == 0) {
        return false;
    }
    int32_t jumpCell = 0;
    const int steps = JumpSteps(PathNode{m_grid.FindCellIndex(node), node.x, node.y},
                                {Sign(step.x), Sign(step.y)}, jumpCell);
    if (steps == 0) {
        return false;
    }
    jumpPoint = GeometryLib::Point(static_cast<int16_t>(node.x + steps * step.x),
                                   static_cast<int16_t>(node.y + steps * step.y));
    return true;
}

int JumpPointsFinder::JumpSteps(const PathNode& node, StepSigns step, int32_t& jumpCell) const {
    const int32_t moveX = step.x;
    const int32_t moveY = step.y * m_grid.GetCellStride();
    // The ray's cell, which ends on the jump point.
    int32_t& cell = jumpCell;
    if (node.cell == PathNode::kOutsideCell) {
        // Only the search's start lies outside the map; its first step is the grid's own test.
        const GeometryLib::Point offset = StepOf(step);
        if (!m_grid.IsNeighbourReachable(offset, node.GetPoint())) {
            return 0;
        }
        cell = m_grid.FindCellIndex(AddStep(node.GetPoint(), offset));
    } else {
        if (!m_grid.IsCellStepReachable(node.cell, moveX, moveY)) {
            return 0;
        }
        cell = node.cell + moveX + moveY;
    }
    if (moveX == 0) {
        return StraightSteps(cell, moveY, 1);
    }
    if (moveY == 0) {
        return StraightSteps(cell, moveX, m_grid.GetCellStride());
    }
    return DiagonalSteps(cell, moveX, moveY);
}

int JumpPointsFinder::StraightSteps(int32_t& jumpCell, int32_t move, int32_t side) const {
    int32_t cell = jumpCell;
    for (int steps = 1;; ++steps) {
        if (IsJumpPoint(cell)) {
            return 0;
        }
        if (cell == m_goalCell || IsForcedBeside(cell, side, move) ||
            IsForcedBeside(cell, -side, move)) {
            jumpCell = cell;
            return steps;
        }
        cell += move;
        if (!m_grid.IsFreeCell(cell)) {
            return 0;
        }
    }
}

int JumpPointsFinder::DiagonalSteps(int32_t& jumpCell, int32_t moveX, int32_t moveY) const {
    const int32_t stride = m_grid.GetCellStride();
    int32_t cell = jumpCell;
    for (int steps = 1;; ++steps) {
        if (IsJumpPoint(cell)) {
            return 0;
        }
        if (cell == m_goalCell || IsForcedBeside(cell, moveX, moveY) ||
            IsForcedBeside(cell, -moveX, moveY) || IsForcedBeside(cell, moveY, moveX) ||
            IsForcedBeside(cell, -moveY, moveX) ||
            // A straight ray that finds a jump point makes this diagonal cell the jump point.
            HasStraightJumpPoint(cell, moveX, stride) || HasStraightJumpPoint(cell, moveY, 1)) {
            jumpCell = cell;
            return steps;
        }
        if (!m_grid.IsCellStepReachable(cell, moveX, moveY)) {
            return 0;
        }
        cell += moveX + moveY;
    }
}

bool JumpPointsFinder::HasStraightJumpPoint(int32_t cell, int32_t move, int32_t side) const {
    cell += move;
    return m_grid.IsFreeCell(cell) && StraightSteps(cell, move, side) != 0;
}

bool JumpPointsFinder::ReachedJumpPoint(GeometryLib::Point cell,
                                        const GeometryLib::Point& step) const {
    return !m_grid.IsUnoccupied(cell) && m_grid.IsNeighbourReachable(step, cell);
}

} // namespace Zaro
