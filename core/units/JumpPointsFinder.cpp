#include "core/units/JumpPointsFinder.h"

#include "core/units/PathStep.h"

#include <algorithm>
#include <cstdint>

namespace Zaro {

JumpPointsFinder::JumpPointsFinder(const GridMap& grid,
                                   std::unordered_set<GeometryLib::Point>& jumpPoints)
    : m_grid(grid), m_allDirections(grid.GetDirections()), m_jumpPoints(jumpPoints),
      m_tileSize(static_cast<int>(grid.GetProperties().tileSize)) {}

void JumpPointsFinder::SetGoal(GeometryLib::Point goal) {
    m_goal = goal;
    const GeometryLib::Point cell = m_grid.GetGridFromPosition(goal);
    m_goalCellX = cell.x * m_tileSize;
    m_goalCellY = cell.y * m_tileSize;
}

bool JumpPointsFinder::IsInGoalCell(const GeometryLib::Point& point) const {
    return point.x >= m_goalCellX && point.x < m_goalCellX + m_tileSize && point.y >= m_goalCellY &&
           point.y < m_goalCellY + m_tileSize;
}

std::vector<GeometryLib::Point> JumpPointsFinder::Find(GeometryLib::Point node,
                                                       GeometryLib::Point direction) {
    m_found.clear();
    if (IsInGoalCell(node)) {
        m_found.push_back(node);
        return m_found;
    }
    for (const GeometryLib::Point& step : GetNeighbourDirections(node, direction)) {
        if (!IsDirectionExpandable(node, step)) {
            continue;
        }
        GeometryLib::Point jumpPoint;
        if (FindJumpPointSuccessful(node, step, jumpPoint) &&
            std::find(m_found.begin(), m_found.end(), jumpPoint) == m_found.end()) {
            m_found.push_back(jumpPoint);
        }
    }
    return m_found;
}

std::vector<GeometryLib::Point>
JumpPointsFinder::GetNeighbourDirections(const GeometryLib::Point&,
                                         const GeometryLib::Point& direction) {
    const auto t = static_cast<int16_t>(m_tileSize);
    const int16_t dx = direction.x;
    const int16_t dy = direction.y;
    if (dx == 0 && dy == 0) {
        return m_allDirections;
    }
    if (dx == 0) {
        return {direction, {t, dy}, {static_cast<int16_t>(-t), dy}};
    }
    if (dy == 0) {
        return {direction, {dx, t}, {dx, static_cast<int16_t>(-t)}};
    }
    return {direction,
            {dx, 0},
            {0, dy},
            {dx, static_cast<int16_t>(-dy)},
            {static_cast<int16_t>(-dx), dy}};
}

bool JumpPointsFinder::IsDirectionExpandable(const GeometryLib::Point& node,
                                             const GeometryLib::Point& step) const {
    return m_grid.IsUnoccupied(GeometryLib::Point(static_cast<int16_t>(node.x + step.x), node.y)) ||
           m_grid.IsUnoccupied(GeometryLib::Point(node.x, static_cast<int16_t>(node.y + step.y)));
}

bool JumpPointsFinder::FindJumpPointSuccessful(const GeometryLib::Point& node,
                                               const GeometryLib::Point& step,
                                               GeometryLib::Point& jumpPoint) const {
    // A zero step would never leave the node.
    if (step.x == 0 && step.y == 0) {
        return false;
    }
    if (step.x == 0 || step.y == 0) {
        return ExpandStraight(node, step, jumpPoint);
    }
    if (!m_grid.IsNeighbourReachable(step, node)) {
        return false;
    }
    return ExpandDiagonal(node, step, jumpPoint);
}

template <typename StopsAt>
bool JumpPointsFinder::Ray(const GeometryLib::Point& start, const GeometryLib::Point& step,
                           GeometryLib::Point& jumpPoint, StopsAt stopsAt) const {
    GeometryLib::Point previous = start;
    GeometryLib::Point current = AddStep(start, step);
    for (;;) {
        if (!CanStepOnto(previous, step, current)) {
            return false;
        }
        if (IsInGoalCell(current) || stopsAt(current)) {
            jumpPoint = current;
            return true;
        }
        previous = current;
        current = AddStep(current, step);
    }
}

bool JumpPointsFinder::ExpandStraight(const GeometryLib::Point& start,
                                      const GeometryLib::Point& step,
                                      GeometryLib::Point& jumpPoint) const {
    const GeometryLib::Point side(step.y, step.x);
    const GeometryLib::Point otherSide(static_cast<int16_t>(-step.y),
                                       static_cast<int16_t>(-step.x));
    return Ray(start, step, jumpPoint, [&](const GeometryLib::Point& current) {
        return ReachedJumpPoint(AddStep(current, side), step) ||
               ReachedJumpPoint(AddStep(current, otherSide), step);
    });
}

bool JumpPointsFinder::ExpandDiagonal(const GeometryLib::Point& start,
                                      const GeometryLib::Point& step,
                                      GeometryLib::Point& jumpPoint) const {
    const GeometryLib::Point alongX(step.x, 0);
    const GeometryLib::Point alongY(0, step.y);
    const GeometryLib::Point backX(static_cast<int16_t>(-step.x), 0);
    const GeometryLib::Point backY(0, static_cast<int16_t>(-step.y));
    return Ray(start, step, jumpPoint, [&](const GeometryLib::Point& current) {
        // A straight scan that finds a jump point makes this diagonal point the jump point.
        GeometryLib::Point straightJumpPoint;
        return ReachedJumpPoint(AddStep(current, alongX), alongY) ||
               ReachedJumpPoint(AddStep(current, backX), alongY) ||
               ReachedJumpPoint(AddStep(current, alongY), alongX) ||
               ReachedJumpPoint(AddStep(current, backY), alongX) ||
               ExpandStraight(current, alongX, straightJumpPoint) ||
               ExpandStraight(current, alongY, straightJumpPoint);
    });
}

bool JumpPointsFinder::CanStepOnto(const GeometryLib::Point& previous,
                                   const GeometryLib::Point& step,
                                   const GeometryLib::Point& current) const {
    return m_grid.IsNeighbourReachable(step, previous) && m_jumpPoints.count(current) == 0;
}

bool JumpPointsFinder::ReachedJumpPoint(GeometryLib::Point cell,
                                        const GeometryLib::Point& step) const {
    return !m_grid.IsUnoccupied(cell) && m_grid.IsNeighbourReachable(step, cell);
}

} // namespace Zaro
