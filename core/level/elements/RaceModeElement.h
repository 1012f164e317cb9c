#pragma once

#include "core/level/elements/MapElement.h"
#include "core/level/elements/RaceWaypoint.h"
#include "core/level/events/ActionLists.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The race mode: a course of waypoints between start cells and finish cells.
class RaceModeElement : public RecordReader<RaceModeElement, MapElement> {
public:
    using Waypoint = RaceWaypoint;

    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t elementNumber = 0;
    // Carried unchanged; nothing reads it.
    uint8_t reserved = 0;
    // The course in order.
    std::vector<Waypoint> waypoints;
    // Reaching one before the race starts starts the countdown.
    PointSet startGrids;
    // Reaching one during the race finishes it.
    PointSet finishGrids;
    // Run when the race starts (after the countdown), and when a player finishes.
    ActionList startActions;
    ActionList finishActions;
};

} // namespace Zaro
