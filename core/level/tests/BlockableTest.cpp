#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/CircleBlockable.h"
#include "core/level/grid/RectBlockable.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::FRect;
using GeometryLib::Point;

// A 64 x 64 map of 16-pixel tiles whose walls are owned by the index.
class ObstacleIndex : public ::testing::Test {
protected:
    ObstacleIndex() : grid(MapProperties(64, 64, 16)), manager(grid) {}

    RectBlockable* AddWallTile(Point origin) {
        auto wall = std::make_unique<RectBlockable>(
            grid, manager, FRect(16.0f, 16.0f, GeometryLib::PointToFPoint(origin)));
        RectBlockable* raw = wall.get();
        std::unique_ptr<Blockable> owned = std::move(wall);
        manager.Own(owned);
        EXPECT_EQ(owned, nullptr);
        return raw;
    }

    GridMap grid;
    BlockableManager manager;
};

TEST_F(ObstacleIndex, WallTileIsFiledUnderEveryCellItsClosedSquareTouches) {
    RectBlockable* wall = AddWallTile(Point(16, 16));
    const std::vector<Point> expected{Point(1, 1), Point(1, 2), Point(2, 1), Point(2, 2)};
    EXPECT_EQ(wall->GetBoundingGrids(), expected);

    EXPECT_EQ(manager.IsOccupied(FPoint(16.0f, 16.0f)), wall);
    EXPECT_EQ(manager.IsOccupied(FPoint(32.0f, 32.0f)), wall);
    EXPECT_EQ(manager.IsOccupied(FPoint(33.0f, 20.0f)), nullptr);
    EXPECT_EQ(manager.IsOccupied(FPoint(5.0f, 5.0f)), nullptr);
    EXPECT_EQ(manager.IsOccupied(FPoint(-500.0f, 5.0f)), nullptr);
}

TEST_F(ObstacleIndex, AddEraseAndUpdateKeepBothIndexesInStep) {
    RectBlockable door(grid, manager, FRect(16.0f, 16.0f, FPoint(32.0f, 32.0f)));
    EXPECT_FALSE(manager.Exists(&door));
    manager.Add(&door);
    manager.Add(&door);
    EXPECT_TRUE(manager.Exists(&door));
    EXPECT_EQ(manager.IsOccupied(FPoint(40.0f, 40.0f)), &door);

    manager.Update(&door);
    EXPECT_EQ(manager.IsOccupied(FPoint(40.0f, 40.0f)), &door);

    manager.Erase(&door);
    manager.Erase(&door);
    EXPECT_FALSE(manager.Exists(&door));
    EXPECT_EQ(manager.IsOccupied(FPoint(40.0f, 40.0f)), nullptr);
}

TEST_F(ObstacleIndex, HugeObstacleIsFiledOnlyNearTheMap) {
    CircleBlockable huge(grid, manager, FPoint(32.0f, 32.0f), 1e9f);
    // Four columns and rows of cells plus the ring around them.
    EXPECT_EQ(huge.GetBoundingGrids().size(), 36u);
}

TEST_F(ObstacleIndex, CellEntriesStayWithinTheirBudget) {
    // Each whole-map obstacle is filed under the 66 x 66 cells of the map and its ring.
    const FRect wholeMap(2000.0f, 2000.0f, FPoint(-100.0f, -100.0f));
    const uint64_t fitting = BlockableManager::kMaxEntriesPerCell;
    std::vector<std::unique_ptr<RectBlockable>> blockers;
    for (uint64_t i = 0; i <= fitting; ++i) {
        blockers.push_back(std::make_unique<RectBlockable>(grid, manager, wholeMap));
    }
    for (uint64_t i = 0; i < fitting; ++i) {
        manager.Add(blockers[i].get());
    }
    try {
        manager.Add(blockers.back().get());
        FAIL() << "the index took more entries than its budget";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "obstacles cover too many cells");
    }
    EXPECT_FALSE(manager.Exists(blockers.back().get()));

    // Erasing gives the entries back.
    manager.Erase(blockers.front().get());
    manager.Add(blockers.back().get());
    EXPECT_TRUE(manager.Exists(blockers.back().get()));
    for (const auto& blocker : blockers) {
        manager.Erase(blocker.get());
    }
}

TEST_F(ObstacleIndex, RectangleNormals) {
    struct Row {
        const char* name;
        std::vector<Point> walls;
        FPoint position;
        FPoint probe;
        FPoint normal;
    };
    const Row rows[] = {
        {"approach from the left", {Point(16, 16)}, {10, 24}, {8, 0}, {-1, 0}},
        {"approach from below", {Point(16, 16)}, {24, 10}, {0, 8}, {0, -1}},
        {"approach from above", {Point(16, 16)}, {24, 40}, {0, -10}, {0, 1}},
        {"approach from the right", {Point(16, 16)}, {40, 24}, {-10, 0}, {1, 0}},
        // A zero probe is cast as (1, 1), which drops the high faces: without that the high-x
        // face would be met first at the same distance.
        {"zero probe", {Point(16, 16)}, {40, 24}, {0, 0}, {0, -1}},
        {"probe missing the faces", {Point(16, 16)}, {2, 2}, {-1, 0}, {0, 0}},
        {"probe starting inside", {Point(16, 16)}, {20, 20}, {4, 0}, {-1, 1}},
        {"probe starting inside moving down", {Point(16, 16)}, {20, 20}, {0, -2}, {1, 1}},
        // The probe ends in the right tile next to the shared face; the point beyond that face
        // lies in the left tile, so the low-y face gives the normal.
        {"side by side walls", {Point(16, 16), Point(32, 16)}, {26, 10}, {8, 8}, {0, -1}},
        {"shared face and a covered low face",
         {Point(16, 16), Point(32, 16), Point(32, 0)},
         {26, 10},
         {8, 8},
         {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GridMap rowGrid(MapProperties(64, 64, 16));
        BlockableManager rowManager(rowGrid);
        std::vector<RectBlockable*> walls;
        for (const Point& origin : row.walls) {
            std::unique_ptr<Blockable> wall = std::make_unique<RectBlockable>(
                rowGrid, rowManager, FRect(16.0f, 16.0f, GeometryLib::PointToFPoint(origin)));
            walls.push_back(static_cast<RectBlockable*>(wall.get()));
            rowManager.Own(wall);
        }
        // The obstacle asked is the last wall listed before any covering one: the one the
        // probe's end lies in.
        RectBlockable* asked = walls.size() == 1 ? walls[0] : walls[1];
        EXPECT_EQ(asked->GetNormal(row.position, row.probe), row.normal);
    }
}

TEST_F(ObstacleIndex, CircleNormalPointsFromTheCentreToTheProbedPoint) {
    CircleBlockable pillar(grid, manager, FPoint(30.0f, 30.0f), 10.0f);
    EXPECT_TRUE(pillar.IsBlockedAt(FPoint(40.0f, 30.0f)));
    EXPECT_FALSE(pillar.IsBlockedAt(FPoint(40.5f, 30.0f)));
    EXPECT_EQ(pillar.GetNormal(FPoint(15.0f, 30.0f), FPoint(10.0f, 0.0f)), FPoint(-1.0f, 0.0f));
    EXPECT_EQ(pillar.GetNormal(FPoint(30.0f, 45.0f), FPoint(0.0f, -8.0f)), FPoint(0.0f, 1.0f));
    EXPECT_EQ(pillar.GetNormal(FPoint(10.0f, 30.0f), FPoint(5.0f, 0.0f)), FPoint(0.0f, 0.0f));
    // A probe ending on the centre pushes back toward the unit.
    EXPECT_EQ(pillar.GetNormal(FPoint(20.0f, 30.0f), FPoint(10.0f, 0.0f)), FPoint(-1.0f, 0.0f));
    EXPECT_EQ(pillar.GetNormal(FPoint(30.0f, 30.0f), FPoint(0.0f, 0.0f)), FPoint(0.0f, 0.0f));
}

TEST(Edge, IntersectsAxisAlignedFacesWithAnyLine) {
    const GeometryLib::Edge horizontal({0, 10}, {20, 10});
    const GeometryLib::Edge vertical({5, 0}, {5, 20});
    const GeometryLib::Edge diagonal({0, 0}, {2, 4});
    FPoint point;
    EXPECT_TRUE(horizontal.GetIntersection(vertical, point));
    EXPECT_EQ(point, FPoint(5, 10));
    EXPECT_TRUE(horizontal.GetIntersection(diagonal, point));
    EXPECT_EQ(point, FPoint(5, 10));
    EXPECT_TRUE(vertical.GetIntersection(diagonal, point));
    EXPECT_EQ(point, FPoint(5, 10));
    EXPECT_FALSE(horizontal.GetIntersection(GeometryLib::Edge({0, 3}, {9, 3.005f}), point));
    EXPECT_FALSE(vertical.GetIntersection(GeometryLib::Edge({1, 0}, {1, 9}), point));
}

} // namespace
} // namespace Zaro
