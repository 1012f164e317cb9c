// Pins what the searches return, came-from map and all, over thousands of generated grids, so
// that work on their speed cannot change a single path. The fingerprints were recorded from
// the searches as first written; the grids come from the seeded generators, whose draws follow
// the standard library's distributions (recorded with libstdc++). Every draw has a statement of
// its own: the order of a call's arguments is unspecified, and compilers differ in it.
#include "core/level/grid/GridMap.h"
#include "core/units/AStarJPSPathFinder.h"
#include "core/units/AStarPathFinder.h"
#include "core/units/JumpPointsFinder.h"
#include "testsupport/units/GridMazes.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using GeometryLib::Point;

enum class GridKind { Maze, Walls, Rooms, Large };

constexpr int kQueriesPerGrid = 6;

// Tile sizes that are not powers of two make the cell arithmetic round differently.
unsigned TileSizeOf(int seed) {
    constexpr unsigned kTileSizes[] = {16, 16, 16, 10, 7, 1};
    return kTileSizes[seed % 6];
}

Zaro::GridMap MakeGrid(GridKind kind, int seed, std::mt19937& random) {
    const unsigned tile = TileSizeOf(seed);
    switch (kind) {
    case GridKind::Maze:
        return Zaro::Testing::Maze(4 + seed % 13, tile, seed % 3 == 0 ? 0 : 8 + seed % 20, random);
    case GridKind::Walls:
        return Zaro::Testing::ScatteredWalls(8 + seed % 31, 6 + seed % 23, tile,
                                             0.04 + 0.03 * (seed % 11), random);
    case GridKind::Rooms:
        return Zaro::Testing::RoomsAndCorridors(24 + seed % 25, 24 + seed % 19, tile, 2 + seed % 6,
                                                random);
    case GridKind::Large: // long rays, as on the benchmark's maps
        switch (seed % 3) {
        case 0:
            return Zaro::Testing::ScatteredWalls(200, 150, 16, 0.02 + 0.02 * (seed % 4), random);
        case 1:
            return Zaro::Testing::Maze(60, 16, 25, random);
        default:
            return Zaro::Testing::RoomsAndCorridors(300, 200, 16, 40, random);
        }
    }
    return Zaro::GridMap();
}

// Taps of every sort a player can make: on free cells and walls, off a cell's centre, just
// beyond the map's edge, and on the unit itself.
std::pair<Point, Point> MakeQuery(const Zaro::GridMap& grid, int query, std::mt19937& random) {
    const int tile = static_cast<int>(grid.GetProperties().tileSize);
    const Point unit = Zaro::Testing::RandomFreeCentre(grid, random);
    std::uniform_int_distribution<int> anyX(0, grid.GetGridWidth() - 1);
    std::uniform_int_distribution<int> anyY(0, grid.GetGridHeight() - 1);
    std::uniform_int_distribution<int> inCell(0, tile - 1);
    const int cx = anyX(random);
    const int cy = anyY(random);
    switch (query) {
    case 0:
        return {Zaro::Testing::RandomFreeCentre(grid, random), unit};
    case 1:
        return {Zaro::Testing::CellCentre(grid, cx, cy), unit}; // may be a wall
    case 2: {
        // One draw per statement, y first: the order the fingerprints were recorded in.
        const int offsetY = inCell(random);
        const int offsetX = inCell(random);
        return {Point(static_cast<int16_t>(cx * tile + offsetX),
                      static_cast<int16_t>(cy * tile + offsetY)),
                unit};
    }
    default:
        switch (random() % 6) {
        case 0:
            return {unit, unit};
        case 1: { // the corners of the coordinate range, where sums wrap
            const int16_t y = random() % 2 == 0 ? INT16_MIN : INT16_MAX;
            const int16_t x = random() % 2 == 0 ? INT16_MIN : INT16_MAX;
            return {Point(x, y), unit};
        }
        case 2:
        case 3: // one tile beyond the low-x edge
            return {Point(static_cast<int16_t>(-tile / 2 - 1),
                          static_cast<int16_t>(cy * tile + tile / 2)),
                    unit};
        default: // one tile beyond the high-y edge
            return {Point(static_cast<int16_t>(cx * tile),
                          static_cast<int16_t>(grid.GetGridHeight() * tile + tile / 3)),
                    unit};
        }
    }
}

// FNV-1a over 16-bit words.
class Fingerprint {
public:
    void Add(int value) {
        const auto word = static_cast<uint16_t>(value);
        for (const int shift : {0, 8}) {
            m_hash = (m_hash ^ ((word >> shift) & 0xffu)) * 1099511628211ull;
        }
    }
    // Every entry of the map in point order, so the hash map's own order does not count.
    void Add(const Zaro::AStarPathFinder::CameFromMap& cameFrom) {
        std::vector<std::pair<Point, Point>> links(cameFrom.begin(), cameFrom.end());
        std::sort(links.begin(), links.end());
        Add(static_cast<int>(links.size()));
        for (const auto& [node, parent] : links) {
            Add(node.x);
            Add(node.y);
            Add(parent.x);
            Add(parent.y);
        }
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 14695981039346656037ull;
};

struct Row {
    const char* name;
    GridKind kind;
    int firstSeed;
    int seeds;
    uint64_t jumpPoints;
    uint64_t gridAStar;
};

template <typename Finder> uint64_t FingerprintOfRow(const Row& row) {
    Fingerprint fingerprint;
    for (int seed = row.firstSeed; seed < row.firstSeed + row.seeds; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed * 7919 + static_cast<int>(row.kind)));
        const Zaro::GridMap grid = MakeGrid(row.kind, seed, random);
        // One finder answers every query on the grid, as a finder that is reused would.
        Finder finder(grid);
        for (int query = 0; query < kQueriesPerGrid; ++query) {
            const auto [tap, unit] = MakeQuery(grid, query, random);
            fingerprint.Add(finder.Solve(tap, unit));
        }
    }
    return fingerprint.Value();
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"large grids 0-8", GridKind::Large, 0, 9, 0x2d03402a519cf269ull, 0xd7c6bfe1137710c9ull},
        {"mazes 0-99", GridKind::Maze, 0, 100, 0x57f56b1afd0ba32cull, 0x86009ff6a4475faeull},
        {"mazes 100-199", GridKind::Maze, 100, 100, 0x8ba9f9835482c0ecull, 0x6a7fba63e2b77643ull},
        {"mazes 200-299", GridKind::Maze, 200, 100, 0xf519e92b970a2961ull, 0xb635e3f251226242ull},
        {"mazes 300-399", GridKind::Maze, 300, 100, 0xe3da22e9199032a6ull, 0x1eb2531bf7261ab8ull},
        {"mazes 400-499", GridKind::Maze, 400, 100, 0xf6184cdbda93a4f8ull, 0x5c5c163c8a422f00ull},
        {"mazes 500-599", GridKind::Maze, 500, 100, 0xde8f4a0a0fb0d02dull, 0xa67211fdea0f6cc9ull},
        {"mazes 600-699", GridKind::Maze, 600, 100, 0x84786c7334f6b0b3ull, 0x3f152d6d944f00cfull},
        {"mazes 700-799", GridKind::Maze, 700, 100, 0x9f8b7878905c9b89ull, 0xedf860bcdbbc9ee2ull},
        {"mazes 800-899", GridKind::Maze, 800, 100, 0xdc5837d5721f7665ull, 0x80954a5171d0337bull},
        {"mazes 900-999", GridKind::Maze, 900, 100, 0xe13cac809e2fd0ffull, 0x360bb5cb3aae848dull},
        {"scattered walls 0-99", GridKind::Walls, 0, 100, 0xeefe9a662b1871a0ull,
         0x9e51a6f7252e4fccull},
        {"scattered walls 100-199", GridKind::Walls, 100, 100, 0x097ee439918a1da4ull,
         0x633f3ba196d810c3ull},
        {"scattered walls 200-299", GridKind::Walls, 200, 100, 0x70bd33fe50bd4686ull,
         0xfdd660bee7e2e456ull},
        {"scattered walls 300-399", GridKind::Walls, 300, 100, 0x4803cfd8fa3bb10cull,
         0x748aee7d4bd2e8e0ull},
        {"scattered walls 400-499", GridKind::Walls, 400, 100, 0x2de1dd48ddb1b6bbull,
         0xaf04e70b6ae9d4dbull},
        {"scattered walls 500-599", GridKind::Walls, 500, 100, 0xb73e23eb4babdc5cull,
         0x044c1081a459ffbcull},
        {"scattered walls 600-699", GridKind::Walls, 600, 100, 0x79012419421502e7ull,
         0x13da42572f3d83d1ull},
        {"scattered walls 700-799", GridKind::Walls, 700, 100, 0x82b38885cc54cd2dull,
         0x630f0be5ef433426ull},
        {"scattered walls 800-899", GridKind::Walls, 800, 100, 0x5ff40eff2b718dd0ull,
         0x4db4ee8dfe23046dull},
        {"scattered walls 900-999", GridKind::Walls, 900, 100, 0x53b18ee598807e29ull,
         0xa5e34603e7277366ull},
        {"rooms 0-99", GridKind::Rooms, 0, 100, 0xdb588ca482f3c130ull, 0x101c17040d810efeull},
        {"rooms 100-199", GridKind::Rooms, 100, 100, 0x3a7dee8b7eb8a46dull, 0xcc67a3ce11b91a21ull},
        {"rooms 200-299", GridKind::Rooms, 200, 100, 0x889d957366de3490ull, 0xc33d11c826af97aaull},
        {"rooms 300-399", GridKind::Rooms, 300, 100, 0x8f3b69813ea606d0ull, 0x570159bfc671eacaull},
        {"rooms 400-499", GridKind::Rooms, 400, 100, 0xbf614e96dfa1fa34ull, 0x6861dda5282535c5ull},
        {"rooms 500-599", GridKind::Rooms, 500, 100, 0xf0aeda16f2317e01ull, 0x9faed6c195e26963ull},
        {"rooms 600-699", GridKind::Rooms, 600, 100, 0xcc60d311772b6550ull, 0xfd6aab1080fb71fdull},
        {"rooms 700-799", GridKind::Rooms, 700, 100, 0xb3d7b6b23c58400bull, 0xf941f8770350c4cfull},
        {"rooms 800-899", GridKind::Rooms, 800, 100, 0x67a4d783c1b170c8ull, 0x978f3892cfb31c76ull},
        {"rooms 900-999", GridKind::Rooms, 900, 100, 0xbf7d07053320563bull, 0x5e56b5ef089fe23full},
    };
    return rows;
}

// A finder keeps scratch space sized by its grid; after the grid is resized it must answer
// as a new finder would.
TEST(PathFindingRegression, AFinderOutlivesAResizeOfItsGrid) {
    std::mt19937 random(4242);
    Zaro::GridMap grid = Zaro::Testing::ScatteredWalls(30, 12, 16, 0.2, random);
    Zaro::AStarJPSPathFinder jumpPoints(grid);
    Zaro::AStarPathFinder gridAStar(grid);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Tall, then wide, then the same cell count in another shape.
        const int width = round % 3 == 0 ? 12 : round % 3 == 1 ? 40 : 20;
        const int height = round % 3 == 0 ? 30 : round % 3 == 1 ? 9 : 18;
        std::mt19937 walls(static_cast<unsigned>(round));
        Zaro::GridMap resized = Zaro::Testing::ScatteredWalls(width, height, 16, 0.2, walls);
        grid.New(resized.GetProperties());
        grid.ForAllTilesDo([&](const Point& origin, Zaro::TileStatus& status) {
            status = resized.GetTileStatus(origin);
        });
        for (int query = 0; query < kQueriesPerGrid; ++query) {
            const auto [tap, unit] = MakeQuery(grid, query, random);
            EXPECT_EQ(jumpPoints.Solve(tap, unit), Zaro::AStarJPSPathFinder(grid).Solve(tap, unit));
            EXPECT_EQ(gridAStar.Solve(tap, unit), Zaro::AStarPathFinder(grid).Solve(tap, unit));
        }
    }
}

TEST(PathFindingRegression, EverySearchReturnsItsRecordedCameFromMap) {
    std::string table;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        const uint64_t jumpPoints = FingerprintOfRow<Zaro::AStarJPSPathFinder>(row);
        const uint64_t gridAStar = FingerprintOfRow<Zaro::AStarPathFinder>(row);
        EXPECT_EQ(jumpPoints, row.jumpPoints);
        EXPECT_EQ(gridAStar, row.gridAStar);
        char line[128];
        std::snprintf(line, sizeof line, "0x%016" PRIx64 "ull, 0x%016" PRIx64 "ull\n", jumpPoints,
                      gridAStar);
        table += std::string(row.name) + ": " + line;
    }
    if (HasFailure()) {
        std::printf("fingerprints found:\n%s", table.c_str());
    }
}

// A new map may come with another tile size: a kept finder must step by the new tiles.
TEST(PathFindingRegression, AFinderOutlivesAChangeOfTileSize) {
    std::mt19937 random(977);
    Zaro::GridMap grid = Zaro::Testing::ScatteredWalls(20, 16, 16, 0.2, random);
    Zaro::AStarJPSPathFinder jumpPoints(grid);
    Zaro::AStarPathFinder gridAStar(grid);
    for (const unsigned tile : {8u, 10u, 16u}) {
        SCOPED_TRACE("tile size " + std::to_string(tile));
        std::mt19937 walls(tile);
        Zaro::GridMap resized = Zaro::Testing::ScatteredWalls(30, 20, tile, 0.2, walls);
        grid.New(resized.GetProperties());
        grid.ForAllTilesDo([&](const Point& origin, Zaro::TileStatus& status) {
            status = resized.GetTileStatus(origin);
        });
        for (int query = 0; query < kQueriesPerGrid; ++query) {
            const auto [tap, unit] = MakeQuery(grid, query, random);
            EXPECT_EQ(jumpPoints.Solve(tap, unit), Zaro::AStarJPSPathFinder(grid).Solve(tap, unit));
            EXPECT_EQ(gridAStar.Solve(tap, unit), Zaro::AStarPathFinder(grid).Solve(tap, unit));
        }
    }
}

// Successors asked for between searches, after the grid grew, must not reach past the
// finder's scratch space, and must be those of a new finder.
TEST(PathFindingRegression, SuccessorsAfterTheGridGrewAreThoseOfANewFinder) {
    Zaro::GridMap grid(Zaro::MapProperties(4 * 16, 4 * 16, 16));
    Zaro::AStarJPSPathFinder jumpPoints(grid);
    Zaro::AStarPathFinder gridAStar(grid);
    jumpPoints.Solve(Point(8, 8), Point(56, 56));
    gridAStar.Solve(Point(8, 8), Point(56, 56));
    grid.New(Zaro::MapProperties(120 * 16, 90 * 16, 16));
    grid.SetTileStatus(Point(1000, 1016), Zaro::TileStatus::Blocked);
    const Point node(1000, 1000);
    EXPECT_EQ(jumpPoints.GetNextNodeSet(node), Zaro::AStarJPSPathFinder(grid).GetNextNodeSet(node));
    EXPECT_EQ(gridAStar.GetNextNodeSet(node), Zaro::AStarPathFinder(grid).GetNextNodeSet(node));

    // A ray finder made before its grid had tiles.
    Zaro::GridMap later;
    Zaro::JumpPointsFinder rays(later);
    later.New(Zaro::MapProperties(300, 200, 1));
    later.SetTileStatus(Point(150, 101), Zaro::TileStatus::Blocked);
    Zaro::JumpPointsFinder fresh(later);
    rays.SetGoal(Point(290, 190));
    fresh.SetGoal(Point(290, 190));
    Point ray;
    Point freshRay;
    ASSERT_TRUE(fresh.FindJumpPointSuccessful(Point(151, 100), Point(0, 1), freshRay));
    ASSERT_TRUE(rays.FindJumpPointSuccessful(Point(151, 100), Point(0, 1), ray));
    EXPECT_EQ(ray, freshRay);
    EXPECT_EQ(rays.Find(Point(151, 100), Point()), fresh.Find(Point(151, 100), Point()));
}

} // namespace
