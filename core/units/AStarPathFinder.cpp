#include "core/units/AStarPathFinder.h"

#include "core/units/OpenListHeap.h"
#include "core/units/PathStep.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace Zaro {

AStarPathFinder::AStarPathFinder(const GridMap& grid)
    : m_grid(grid), m_directions(grid.GetDirections()) {}

void AStarPathFinder::InitializeSolve(const GeometryLib::Point& start,
                                      const GeometryLib::Point& goal) {
    m_goal = goal;
    m_costSoFar.clear();
    m_cameFrom.clear();
    m_cameFrom[start] = start;
    m_costSoFar[start] = 0;
}

AStarPathFinder::CameFromMap AStarPathFinder::Solve(const GeometryLib::Point& start,
                                                    const GeometryLib::Point& goal) {
    InitializeSolve(start, goal);
    OpenListHeap open;
    open.Push(start);
    while (!open.Empty()) {
        const GeometryLib::Point current = open.Top();
        open.Pop();
        if (m_grid.AreOfSameGrid(current, m_goal)) {
            if (!(current == m_goal)) {
                const GeometryLib::Point parent = m_cameFrom.at(current);
                m_cameFrom.erase(current);
                m_cameFrom[m_goal] = parent;
            }
            break;
        }
        const int currentCost = m_costSoFar.at(current);
        for (GeometryLib::Point next : GetNextNodeSet(current)) {
            const int cost = currentCost + CalcPathCost(current, next);
            auto known = m_costSoFar.find(next);
            if (known != m_costSoFar.end() && cost >= known->second) {
                continue;
            }
            m_costSoFar[next] = cost;
            next.priority = cost + Heuristic(next, m_goal);
            open.Push(next);
            m_cameFrom[next] = current;
        }
    }
    // The finder holds state for one search only, so the map is handed over, not copied.
    return std::move(m_cameFrom);
}

std::vector<GeometryLib::Point> AStarPathFinder::GetNextNodeSet(GeometryLib::Point node) {
    std::vector<GeometryLib::Point> next;
    for (const GeometryLib::Point& step : m_directions) {
        if (m_grid.IsNeighbourReachable(step, node)) {
            next.push_back(AddStep(node, step));
        }
    }
    return next;
}

int AStarPathFinder::CalcPathCost(const GeometryLib::Point& from,
                                  const GeometryLib::Point& to) const {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

int AStarPathFinder::Heuristic(const GeometryLib::Point& from, const GeometryLib::Point& to) const {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

} // namespace Zaro
