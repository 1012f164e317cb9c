/*
 * Reads and writes one waypoint as a checkpoint number followed by a counted list of cells.
 */
#include "core/level/elements/RaceWaypoint.h"

#include "core/level/format/RecordFields.h"

namespace Zaro {

RaceWaypoint RaceWaypoint::Deserialize(Zavediduver::ByteReader& in) {
    RaceWaypoint waypoint;
    waypoint.checkpointNumber = in.Read<uint32_t>("waypoint checkpoint number");
    ReadPoints(in, waypoint.points);
    return waypoint;
}

void RaceWaypoint::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(checkpointNumber);
    WritePoints(stream, points);
}

// Three points give 4 + 4 + 12 = 20 bytes; none gives 8, the minimum declared in MinReadSize.
uint32_t RaceWaypoint::GetReadSize() const {
    return 4 + ListSize(points, 4);
}

} // namespace Zaro
