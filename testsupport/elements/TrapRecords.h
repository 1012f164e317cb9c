#pragma once

#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "content/floors/MapBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro::Testing {

// A map builder whose free grid is `width` x `height` cells of `tileSize` pixels.
inline MapBuilder CellMap(uint32_t width, uint32_t height, uint32_t tileSize = 16) {
    MapBuilder map;
    map.SetGrid(MapProperties(width * tileSize, height * tileSize, tileSize));
    return map;
}

// The cycle of an interval-trap record, in seconds.
struct Cycle {
    float startOffset = 0;
    float activeDuration = 0;
    float transitionDuration = 0;
};

// A trap record of the interval family that covers its own position cell; callers change
// further fields on the record before handing it to the map builder.
template <typename Record = IntervalTrapElement>
std::unique_ptr<Record> MakeTrapRecord(uint32_t kind, uint32_t number, GeometryLib::Point position,
                                       Cycle cycle) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->trapNumber = number;
    record->gridPosition = position;
    record->coveredGrids = {position};
    record->startOffset = cycle.startOffset;
    record->activeDuration = cycle.activeDuration;
    record->transitionDuration = cycle.transitionDuration;
    return record;
}

// A group record of kind 10012, or of kind 10013 for the sequential record class.
template <typename Record = GroupedTrapElement>
std::unique_ptr<Record> MakeGroupRecord(uint32_t number, std::vector<uint32_t> members) {
    auto record = std::make_unique<Record>();
    record->mapElementID =
        std::is_same_v<Record, SequentialGroupedIntervalTrapElement> ? 10013u : 10012u;
    record->trapNumber = number;
    record->memberNumbers = std::move(members);
    return record;
}

} // namespace Zaro::Testing
