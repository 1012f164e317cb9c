// Tap-to-move searches over generated grids: the jump-point A* beside the grid A* it builds on
// and beside a plain reference A* (cells in arrays, closed set, octile heuristic), over the
// same grids and the same reachable queries. Time is per query.
#include "core/level/GridMap.h"
#include "core/units/AStarJPSPathFinder.h"
#include "core/units/AStarPathFinder.h"
#include "testsupport/units/GridMazes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

using GeometryLib::Point;

constexpr unsigned kTile = 16;
constexpr int kQueries = 32;

// Textbook A* over cells with the grid's own moves (no squeezing between two walls); returns
// whether the goal was reached.
class ReferenceAStar {
public:
    explicit ReferenceAStar(const Zaro::GridMap& grid)
        : m_grid(grid), m_width(grid.GetGridWidth()), m_height(grid.GetGridHeight()),
          m_cost(static_cast<std::size_t>(m_width * m_height)),
          m_closed(static_cast<std::size_t>(m_width * m_height)) {}

    bool Solve(const Point& start, const Point& goal) {
        std::fill(m_cost.begin(), m_cost.end(), INT32_MAX);
        std::fill(m_closed.begin(), m_closed.end(), false);
        const int startCell = CellOf(start);
        const int goalCell = CellOf(goal);
        using Entry = std::pair<int, int>; // priority, cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        m_cost[static_cast<std::size_t>(startCell)] = 0;
        open.emplace(Octile(startCell, goalCell), startCell);
        const auto& directions = m_grid.GetDirections();
        while (!open.empty()) {
            const int cell = open.top().second;
            open.pop();
            if (cell == goalCell) {
                return true;
            }
            if (m_closed[static_cast<std::size_t>(cell)]) {
                continue;
            }
            m_closed[static_cast<std::size_t>(cell)] = true;
            const Point point = CentreOf(cell);
            for (const Point& step : directions) {
                if (!m_grid.IsNeighbourReachable(step, point)) {
                    continue;
                }
                const int next = cell + step.x / static_cast<int>(kTile) +
                                 step.y / static_cast<int>(kTile) * m_width;
                const int cost =
                    m_cost[static_cast<std::size_t>(cell)] + (step.x != 0 && step.y != 0 ? 14 : 10);
                if (cost < m_cost[static_cast<std::size_t>(next)]) {
                    m_cost[static_cast<std::size_t>(next)] = cost;
                    open.emplace(cost + Octile(next, goalCell), next);
                }
            }
        }
        return false;
    }

private:
    int CellOf(const Point& point) const {
        return point.x / static_cast<int>(kTile) + point.y / static_cast<int>(kTile) * m_width;
    }
    Point CentreOf(int cell) const {
        return Zaro::Testing::CellCentre(m_grid, cell % m_width, cell / m_width);
    }
    int Octile(int from, int to) const {
        const int dx = std::abs(from % m_width - to % m_width);
        const int dy = std::abs(from / m_width - to / m_width);
        return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    }

    const Zaro::GridMap& m_grid;
    int m_width;
    int m_height;
    std::vector<int> m_cost;
    std::vector<bool> m_closed;
};

struct Scenario {
    Zaro::GridMap grid;
    std::vector<std::pair<Point, Point>> queries; // tapped point, unit
};

// Queries between random free cells that the reference search can connect.
Scenario MakeScenario(Zaro::GridMap grid, std::mt19937& random) {
    Scenario scenario{std::move(grid), {}};
    ReferenceAStar reference(scenario.grid);
    while (static_cast<int>(scenario.queries.size()) < kQueries) {
        const Point tap = Zaro::Testing::RandomFreeCentre(scenario.grid, random);
        const Point unit = Zaro::Testing::RandomFreeCentre(scenario.grid, random);
        if (reference.Solve(tap, unit)) {
            scenario.queries.emplace_back(tap, unit);
        }
    }
    return scenario;
}

enum class MapKind { Open, Maze, Rooms };

// Built once per kind, on first use, from a fixed seed.
const Scenario& ScenarioOf(MapKind kind) {
    static const std::vector<Scenario> scenarios = [] {
        std::vector<Scenario> built;
        std::mt19937 random(20261226);
        built.push_back(
            MakeScenario(Zaro::Testing::ScatteredWalls(256, 256, kTile, 0.08, random), random));
        built.push_back(MakeScenario(Zaro::Testing::Maze(128, kTile, 25, random), random));
        built.push_back(
            MakeScenario(Zaro::Testing::RoomsAndCorridors(512, 512, kTile, 60, random), random));
        return built;
    }();
    return scenarios[static_cast<std::size_t>(kind)];
}

template <typename Search>
void RunQueries(benchmark::State& state, const Scenario& scenario, Search&& search) {
    for (auto _ : state) {
        for (const auto& [tap, unit] : scenario.queries) {
            benchmark::DoNotOptimize(search(tap, unit));
        }
    }
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void JumpPoints(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    RunQueries(state, scenario, [&](const Point& tap, const Point& unit) {
        Zaro::AStarJPSPathFinder finder(scenario.grid);
        return finder.Solve(tap, unit).size();
    });
}

void GridAStar(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    RunQueries(state, scenario, [&](const Point& tap, const Point& unit) {
        Zaro::AStarPathFinder finder(scenario.grid);
        return finder.Solve(tap, unit).size();
    });
}

void Reference(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    ReferenceAStar reference(scenario.grid);
    RunQueries(state, scenario,
               [&](const Point& tap, const Point& unit) { return reference.Solve(tap, unit); });
}

BENCHMARK_CAPTURE(JumpPoints, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPoints, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPoints, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);

} // namespace
