// Tap-to-move searches over generated grids: the jump-point A* beside the grid A* it builds on
// and beside a plain reference A* (cells in arrays, closed set, octile heuristic), over the
// same grids and the same reachable queries. Time is per query. Each search keeps one finder
// per grid, as a reused finder would; JumpPointsFreshFinder shows the cost of a new finder per
// tap. PathSearchComparison runs the three searches in turn within each iteration, so that a
// busy machine slows them alike, and reports the jump-point search's speed-up over the
// reference.
#include "core/level/grid/GridMap.h"
#include "core/units/AStarJPSPathFinder.h"
#include "core/units/AStarPathFinder.h"
#include "testsupport/units/GridMazes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

using GeometryLib::Point;

constexpr unsigned kTile = 16;
constexpr int kQueries = 32;
// The server's fixed step, which a tap's search runs inside.
constexpr double kStepMicroseconds = 30000.0;

// Textbook A* over cells with the grid's own moves (no squeezing between two walls), on the
// grid's cell table as the jump-point search reads it; returns whether the goal was reached.
class ReferenceAStar {
public:
    explicit ReferenceAStar(const Zaro::GridMap& grid)
        : m_grid(grid), m_stride(grid.GetCellStride()),
          m_cost(static_cast<std::size_t>(grid.GetCellCount())),
          m_closed(static_cast<std::size_t>(grid.GetCellCount())) {
        for (const Point& step : grid.GetDirections()) {
            const int dx = (step.x > 0) - (step.x < 0);
            const int dy = (step.y > 0) - (step.y < 0);
            m_moves.push_back(Move{dx, dy * m_stride, dx != 0 && dy != 0 ? 14 : 10});
        }
    }

    bool Solve(const Point& start, const Point& goal) {
        std::fill(m_cost.begin(), m_cost.end(), INT32_MAX);
        std::fill(m_closed.begin(), m_closed.end(), false);
        const int startCell = m_grid.FindCellIndex(start);
        const int goalCell = m_grid.FindCellIndex(goal);
        using Entry = std::pair<int, int>; // priority, cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        m_cost[static_cast<std::size_t>(startCell)] = 0;
        open.emplace(Octile(startCell, goalCell), startCell);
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
            for (const Move& move : m_moves) {
                if (!m_grid.IsCellStepReachable(cell, move.dx, move.dy)) {
                    continue;
                }
                const int next = cell + move.dx + move.dy;
                const int cost = m_cost[static_cast<std::size_t>(cell)] + move.cost;
                if (cost < m_cost[static_cast<std::size_t>(next)]) {
                    m_cost[static_cast<std::size_t>(next)] = cost;
                    open.emplace(cost + Octile(next, goalCell), next);
                }
            }
        }
        return false;
    }

private:
    struct Move {
        int dx;
        int dy; // in cell-table entries
        int cost;
    };

    int Octile(int from, int to) const {
        const int dx = std::abs(from % m_stride - to % m_stride);
        const int dy = std::abs(from / m_stride - to / m_stride);
        return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    }

    const Zaro::GridMap& m_grid;
    int m_stride;
    std::vector<Move> m_moves;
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

// The thread's processor time in microseconds, which time spent waiting for a busy machine's
// processors does not count.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Each query is timed on its own, so that the slowest tap shows beside the mean:
// worst_query_us is the largest of the queries' mean times over the iterations, and
// worst_query_pct_of_step that time as a share of the server's 30 ms step.
template <typename Search>
void RunQueries(benchmark::State& state, const Scenario& scenario, Search&& search) {
    std::vector<double> queryTimes(scenario.queries.size(), 0.0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < scenario.queries.size(); ++i) {
            const auto& [tap, unit] = scenario.queries[i];
            const double begin = ThreadMicroseconds();
            benchmark::DoNotOptimize(search(tap, unit));
            queryTimes[i] += ThreadMicroseconds() - begin;
        }
    }
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double worst = *std::max_element(queryTimes.begin(), queryTimes.end()) /
                         static_cast<double>(state.iterations());
    state.counters["worst_query_us"] = worst;
    state.counters["worst_query_pct_of_step"] = worst / kStepMicroseconds * 100.0;
}

void JumpPoints(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    Zaro::AStarJPSPathFinder finder(scenario.grid);
    RunQueries(state, scenario,
               [&](const Point& tap, const Point& unit) { return finder.Solve(tap, unit).size(); });
}

void JumpPointsFreshFinder(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    RunQueries(state, scenario, [&](const Point& tap, const Point& unit) {
        Zaro::AStarJPSPathFinder finder(scenario.grid);
        return finder.Solve(tap, unit).size();
    });
}

void GridAStar(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    Zaro::AStarPathFinder finder(scenario.grid);
    RunQueries(state, scenario,
               [&](const Point& tap, const Point& unit) { return finder.Solve(tap, unit).size(); });
}

void Reference(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    ReferenceAStar reference(scenario.grid);
    RunQueries(state, scenario,
               [&](const Point& tap, const Point& unit) { return reference.Solve(tap, unit); });
}

// Microseconds for one pass of the search over every query of the scenario.
template <typename Search> double TimeQueries(const Scenario& scenario, Search&& search) {
    const double begin = ThreadMicroseconds();
    for (const auto& [tap, unit] : scenario.queries) {
        benchmark::DoNotOptimize(search(tap, unit));
    }
    return ThreadMicroseconds() - begin;
}

void PathSearchComparison(benchmark::State& state, MapKind kind) {
    const Scenario& scenario = ScenarioOf(kind);
    Zaro::AStarJPSPathFinder jumpPoints(scenario.grid);
    Zaro::AStarPathFinder gridAStar(scenario.grid);
    ReferenceAStar reference(scenario.grid);
    double jumpPointsTime = 0;
    double gridAStarTime = 0;
    double referenceTime = 0;
    for (auto _ : state) {
        jumpPointsTime += TimeQueries(scenario, [&](const Point& tap, const Point& unit) {
            return jumpPoints.Solve(tap, unit).size();
        });
        gridAStarTime += TimeQueries(scenario, [&](const Point& tap, const Point& unit) {
            return gridAStar.Solve(tap, unit).size();
        });
        referenceTime += TimeQueries(scenario, [&](const Point& tap, const Point& unit) {
            return reference.Solve(tap, unit);
        });
    }
    const double queries = static_cast<double>(state.iterations()) * kQueries;
    state.counters["jump_points_us"] = jumpPointsTime / queries;
    state.counters["grid_astar_us"] = gridAStarTime / queries;
    state.counters["reference_us"] = referenceTime / queries;
    state.counters["speedup_vs_reference"] = referenceTime / jumpPointsTime;
}

BENCHMARK_CAPTURE(PathSearchComparison, open_256, MapKind::Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PathSearchComparison, maze_256, MapKind::Maze)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PathSearchComparison, rooms_512, MapKind::Rooms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JumpPoints, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPointsFreshFinder, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, open_256, MapKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPoints, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPointsFreshFinder, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, maze_256, MapKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPoints, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumpPointsFreshFinder, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAStar, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, rooms_512, MapKind::Rooms)->Unit(benchmark::kMicrosecond);

} // namespace
