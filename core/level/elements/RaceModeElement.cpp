/*
 * Reads and writes the race record: common fields, number, reserved byte, course, start and finish
 * cells, then start and finish actions. The cell sets share one format and so do the action
 * batches, so swapping a pair in ReadFields alone would still parse but exchange start and finish.
 */
#include "core/level/elements/RaceModeElement.h"

namespace Zaro {

void RaceModeElement::ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions) {
    MapElement::ReadFields(in);
    elementNumber = in.Read<uint32_t>("race element number");
    reserved = in.Read<uint8_t>("race reserved byte");
    Zavediduver::DeserializeValueSerializableIterable(in, waypoints);
    ReadPoints(in, startGrids);
    ReadPoints(in, finishGrids);
    startActions = ReadActionBatch(actions, in);
    finishActions = ReadActionBatch(actions, in);
}

void RaceModeElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    stream.WriteValue(elementNumber);
    stream.WriteValue(reserved);
    Zavediduver::SerializeSerializableIterable(stream, waypoints);
    WritePoints(stream, startGrids);
    WritePoints(stream, finishGrids);
    WriteActionBatch(stream, startActions);
    WriteActionBatch(stream, finishActions);
}

uint32_t RaceModeElement::GetReadSize() const {
    // 5 is the number plus the reserved byte, 4 the waypoint count. Waypoints vary in length, so
    // their sizes are summed one by one.
    uint32_t size = MapElement::GetReadSize() + 5 + 4;
    for (const Waypoint& waypoint : waypoints) {
        size += waypoint.GetReadSize();
    }
    return size + ListSize(startGrids, 4) + ListSize(finishGrids, 4) +
           ActionBatchSize(startActions) + ActionBatchSize(finishActions);
}

} // namespace Zaro
