#pragma once

#include "core/level/elements/ElementKinds.h"
#include "core/level/events/MapEventData.h"
#include "core/level/format/RecordFields.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// Small helpers of the floors built for the game and its tests.

// The trigger of an event that fires once as the floor starts.
inline constexpr uint32_t kAtStartTrigger = 1;
// Action ids that the floors share.
inline constexpr uint32_t kEnableTrapAction = 0;
inline constexpr uint32_t kPlayDialogAction = 4;
inline constexpr uint32_t kOpenDoorAction = 10;
inline constexpr uint32_t kCloseDoorAction = 11;

inline GeometryLib::Point Cell(uint32_t column, uint32_t row) {
    return GeometryLib::Point(static_cast<int16_t>(column), static_cast<int16_t>(row));
}

// The map point of a cell's corner, for tiles of `tile` map units.
inline GeometryLib::Point CellCorner(uint32_t column, uint32_t row, uint32_t tile) {
    return Cell(column * tile, row * tile);
}

// The map point of a cell's centre, for tiles of `tile` map units.
inline GeometryLib::Point CellCentre(uint32_t column, uint32_t row, uint32_t tile) {
    return Cell(column * tile + tile / 2, row * tile + tile / 2);
}

// The cells of `width` columns and `height` rows from `corner`, the block's low x and low y.
inline PointSet CellBlock(GeometryLib::Point corner, int16_t width, int16_t height) {
    PointSet cells;
    for (int16_t x = corner.x; x < corner.x + width; ++x) {
        for (int16_t y = corner.y; y < corner.y + height; ++y) {
            cells.insert(GeometryLib::Point(x, y));
        }
    }
    return cells;
}

template <typename Record> std::unique_ptr<Record> Element(uint32_t kind) {
    auto element = std::make_unique<Record>();
    element->mapElementID = kind;
    return element;
}

// An event that fires once as the floor starts; its actions are the caller's to add.
inline std::unique_ptr<MapEventData> AtStart(uint32_t number) {
    auto event = std::make_unique<MapEventData>();
    auto trigger = std::make_unique<TriggerData>();
    trigger->triggerID = kAtStartTrigger;
    trigger->triggerCount = 1;
    event->trigger = std::move(trigger);
    event->eventNumber = number;
    return event;
}

// An event that fires the first time a unit steps on the cell.
inline std::unique_ptr<MapEventData> OnceAt(uint32_t number, GeometryLib::Point cell) {
    auto event = std::make_unique<MapEventData>();
    auto trigger = std::make_unique<PositionTriggerData>();
    trigger->triggerID = 5;
    trigger->triggerCount = 1;
    trigger->gridPosition = cell;
    event->trigger = std::move(trigger);
    event->eventNumber = number;
    return event;
}

} // namespace Zaro
