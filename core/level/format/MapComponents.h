#pragma once

#include "core/level/elements/MapElement.h"
#include "core/level/events/DialogEntry.h"
#include "core/level/events/MapEventData.h"
#include "core/level/format/MapHeader.h"
#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMapComponents.h"
#include "core/level/presentation/CameraRegions.h"
#include "core/level/presentation/ZOrder.h"
#include "core/level/traps/GroupedTrapElement.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zaro {

// One loaded map: it owns every record of the file. Runtime objects built from it keep
// pointers into its members, so it outlives them and is imported exactly once.
struct MapComponents {
    MapComponents() = default;
    MapComponents(const MapComponents&) = delete;
    MapComponents& operator=(const MapComponents&) = delete;

    MapHeader header;
    GridMapComponents gridMapComponents;
    // Owns the obstacles of blocked tiles and of map elements.
    BlockableManager blockableManager{gridMapComponents.gridMap};
    std::vector<std::unique_ptr<TrapElement>> trapElements;
    std::vector<std::unique_ptr<GroupedTrapElement>> groupedTrapElements;
    std::vector<std::unique_ptr<MapEventData>> mapEvents;
    std::vector<std::unique_ptr<MapElement>> mapElements;
    std::unordered_map<uint32_t, DialogEntry> dialogs;
    std::vector<ZOrder> zOrders;
    CameraRegions cameraRegions;
};

} // namespace Zaro
