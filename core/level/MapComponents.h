#pragma once

#include "core/level/BlockableManager.h"
#include "core/level/CameraRegions.h"
#include "core/level/DialogEntry.h"
#include "core/level/GridMapComponents.h"
#include "core/level/GroupedTrapElement.h"
#include "core/level/MapElement.h"
#include "core/level/MapEventData.h"
#include "core/level/MapHeader.h"
#include "core/level/ZOrder.h"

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
