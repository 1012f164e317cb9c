/*
 * Builds finished maps that range from a bare header to a full demo floor, some cut short or with
 * extra bytes at the end, plus one dense mix of records.
 */
#include "testsupport/level/SeedMaps.h"

#include "content/floors/DemoFloor.h"
#include "core/level/events/DialogEntry.h"
#include "testsupport/level/RecordMixMap.h"

namespace Zaro {

std::vector<BuiltMap> BuildSeedMaps() {
    std::vector<BuiltMap> maps;
    maps.push_back(BuildDemoMap().Build());
    maps.push_back(MapBuilder().SetName("header only").StopAfter(MapSection::Header).Build());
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
    // 66 records give 33 elements and 33 traps, enough to use all 21 element and 12 trap makers,
    // and seven events, enough for all six trigger classes.
    maps.push_back(BuildRecordMixMap(8, 8, 66).Build());
    return maps;
}

} // namespace Zaro
