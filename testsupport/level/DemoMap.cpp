/*
 * Lays out a walled demo floor cell by cell, then uses it to make a set of finished maps in
 * different shapes. BuildDemoMap returns its builder unfinished, so a caller can still cut the map
 * short or append bytes before calling Build. BuildSeedMaps does both and adds smaller maps made
 * from scratch.
 */
#include "testsupport/level/DemoMap.h"

namespace Zaro {

namespace {

constexpr uint32_t kColumns = 20;
constexpr uint32_t kRows = 12;
constexpr uint32_t kTile = 32;

} // namespace

MapBuilder BuildDemoMap() {
    MapBuilder builder;
    builder.SetName("demo").SetSpawnPoint(GeometryLib::Point(48, 48));
    builder.SetGrid(MapProperties(kColumns * kTile, kRows * kTile, kTile));
    for (uint32_t column = 0; column < kColumns; ++column) {
        builder.Block(column, 0).Block(column, kRows - 1);
    }
    for (uint32_t row = 0; row < kRows; ++row) {
        builder.Block(0, row).Block(kColumns - 1, row);
    }
    // A wall across the middle with a gap near the top.
    for (uint32_t row = 1; row < kRows - 4; ++row) {
        // Column 10 is blocked in rows 1 to 7 (row < 12 - 4), which leaves rows 8 to 10 open
        // between the two halves.
        builder.Block(kColumns / 2, row);
    }
    builder.ComputeFreeRectangles();
    builder.AddDialog(DialogEntry("Welcome to the demo floor.", "", 1, GeometryLib::Point(96, 96)));
    builder.AddDialog(
        DialogEntry("The way on is through the gap.", "DAREVA", 2, GeometryLib::Point(320, 320)));
    builder.AddZOrder(ZOrder(0, "floor", 0, 1));
    // Each region is 320 wide and 384 high. The strips leading to the other region are one tile
    // wide and meet in the middle: x 288 to 320 in the first, 320 to 352 in the second.
    const auto height = kRows * kTile;
    const auto half = kColumns * kTile / 2;
    builder.AddCameraRegion(
        GeometryLib::Rect(half, height, GeometryLib::Point(0, height)),
        {TransitionRegion(
            1, GeometryLib::Rect(kTile, height, GeometryLib::Point(half - kTile, height)))});
    builder.AddCameraRegion(
        GeometryLib::Rect(half, height, GeometryLib::Point(half, height)),
        {TransitionRegion(0, GeometryLib::Rect(kTile, height, GeometryLib::Point(half, height)))});
    return builder;
}

std::vector<BuiltMap> BuildSeedMaps() {
    std::vector<BuiltMap> maps;
    maps.push_back(BuildDemoMap().Build());
    maps.push_back(MapBuilder().SetName("header only").StopAfter(MapSection::Header).Build());
    // 64 x 32 pixels in tiles of 32 make two cells in one row, the second of them blocked.
    maps.push_back(MapBuilder().SetGrid(MapProperties(64, 32, 32)).Block(1, 0).Build());
    maps.push_back(BuildDemoMap().StopAfter(MapSection::Dialogs).Build());
    maps.push_back(
        BuildDemoMap().AppendTrailingBytes(Zavediduver::Buffer{0xFF, 0xFF, 0xFF, 0xFF}).Build());
    MapBuilder small;
    small.SetGrid(MapProperties(48, 48, 16)).Block(1, 1).ComputeFreeRectangles();
    small.AddDialog(DialogEntry("a", "b", 5, GeometryLib::Point(1, 1)));
    small.AddDialog(DialogEntry("c", "", 5, GeometryLib::Point(2, 2)));
    small.AddZOrder(ZOrder(1, "z", 2, 3));
    small.AddCameraRegion(GeometryLib::Rect(48, 48, GeometryLib::Point(0, 48)));
    maps.push_back(small.Build());
    return maps;
}

} // namespace Zaro
