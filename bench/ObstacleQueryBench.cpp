// Obstacle queries as steering makes them, several per unit and step: the lookup of the
// obstacle at a probed point, and that lookup followed by the surface normal. The map is a
// 128 x 128 grid of 16-pixel tiles, a fifth of them walls, read through the map reader.
#include "core/level/format/MapComponents.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using GeometryLib::FPoint;

constexpr uint32_t kCells = 128;
constexpr uint32_t kTile = 16;
constexpr int kProbes = 1024;

std::unique_ptr<Zaro::MapComponents> WalledMap() {
    Zaro::MapBuilder builder;
    builder.SetGrid(Zaro::MapProperties(kCells * kTile, kCells * kTile, kTile));
    std::mt19937 random(7);
    std::bernoulli_distribution wall(0.2);
    for (uint32_t row = 0; row < kCells; ++row) {
        for (uint32_t column = 0; column < kCells; ++column) {
            if (wall(random)) {
                builder.Block(column, row);
            }
        }
    }
    auto map = std::make_unique<Zaro::MapComponents>();
    Zaro::ImportMap(builder.BuildBytes(), *map);
    return map;
}

std::vector<FPoint> ProbePoints() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.0f, kCells * kTile);
    std::vector<FPoint> points;
    for (int i = 0; i < kProbes; ++i) {
        const float y = coordinate(random);
        const float x = coordinate(random);
        points.emplace_back(x, y);
    }
    return points;
}

void BM_ObstacleLookup(benchmark::State& state) {
    const auto map = WalledMap();
    const auto points = ProbePoints();
    for (auto _ : state) {
        for (const FPoint& point : points) {
            benchmark::DoNotOptimize(map->blockableManager.IsOccupied(point));
        }
    }
    state.SetItemsProcessed(state.iterations() * kProbes);
}
BENCHMARK(BM_ObstacleLookup);

void BM_ObstacleLookupAndNormal(benchmark::State& state) {
    const auto map = WalledMap();
    const auto points = ProbePoints();
    const FPoint probe(12.0f, -7.0f);
    for (auto _ : state) {
        for (const FPoint& point : points) {
            if (Zaro::Blockable* wall = map->blockableManager.IsOccupied(point + probe)) {
                benchmark::DoNotOptimize(wall->GetNormal(point, probe));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kProbes);
}
BENCHMARK(BM_ObstacleLookupAndNormal);

} // namespace
