/*
 * Compares the demo map on disk byte for byte with what the builder writes now, then imports the
 * freshly built bytes and checks the level that comes out. A difference in the asset does not stop
 * the import checks, because they read the built buffer. A second test pins the rectangles found
 * in small tables of blocked cells.
 */
#include "content/floors/DemoFloor.h"

#include "testsupport/level/MapLoading.h"
#include "content/floors/MaximalRectangles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace Zaro {
namespace {

using GeometryLib::Point;
using GeometryLib::Rect;

TEST(DemoMap, ShippedFileIsWhatTheGeneratorWrites) {
    // Binary mode matters because text mode on Windows would translate line endings and spoil the
    // comparison.
    std::ifstream file("assets/maps/demo.map", std::ios::binary);
    ASSERT_TRUE(file) << "run from the repository root";
    const std::string shipped{std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>()};
    const Zavediduver::Buffer built = BuildDemoMap().BuildBytes();
    EXPECT_EQ(shipped, std::string(built.begin(), built.end()))
        << "regenerate it with: floorbuilder --demo assets/maps/demo.map";

    MapComponents map;
    ImportMap(built, map);
    EXPECT_EQ(map.header.mapName, "demo");
    EXPECT_FALSE(map.gridMapComponents.gridMap.IsUnoccupied(Point(5, 5)));
    EXPECT_TRUE(map.gridMapComponents.gridMap.IsUnoccupied(map.header.spawnPoint));
    EXPECT_EQ(map.trapElements.size(), 1u);
    EXPECT_EQ(map.mapEvents.size(), 2u);
    EXPECT_EQ(map.mapElements.size(), 9u);
    EXPECT_EQ(map.dialogs.size(), 2u);
    EXPECT_EQ(map.cameraRegions.regions.size(), 2u);
}

TEST(MaximalRectangles, RingAroundABlockedCentre) {
    // Cells run row by row, so index 4 = 1 * 3 + 1 is the centre (1, 1). The four strips share
    // corner cells, and the vector comparison fixes their order too.
    const std::vector<uint8_t> blocked{0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(FindMaximalFreeRectangles(blocked, 3, 3),
              (std::vector<Rect>{Rect(1, 3, Point(0, 0)), Rect(3, 1, Point(0, 0)),
                                 Rect(1, 3, Point(2, 0)), Rect(3, 1, Point(0, 2))}));
    EXPECT_EQ(FindMaximalFreeRectangles(std::vector<uint8_t>(6, 0), 3, 2),
              (std::vector<Rect>{Rect(3, 2, Point(0, 0))}));
    EXPECT_TRUE(FindMaximalFreeRectangles(std::vector<uint8_t>(4, 1), 2, 2).empty());
}

} // namespace
} // namespace Zaro
