/*
 * Reads, writes and sizes door records: both door types let the base handle its fields first and
 * then add their own, so the reading, writing and size methods must change together.
 */
#include "core/level/elements/DoorElement.h"

namespace Zaro {

void DoorElement::ReadFields(Zavediduver::ByteReader& in) {
    NumberedRectElement::ReadFields(in);
    // Kept as read, without reducing it to 0 or 1.
    closed = in.Read<uint8_t>("door closed flag");
}

void DoorElement::Serialize(Zavediduver::BinaryStream& stream) const {
    NumberedRectElement::Serialize(stream);
    stream.WriteValue(closed);
}

void AutomaticDoorElement::ReadFields(Zavediduver::ByteReader& in) {
    DoorElement::ReadFields(in);
    ReadPoints(in, triggerGrids);
}

void AutomaticDoorElement::Serialize(Zavediduver::BinaryStream& stream) const {
    DoorElement::Serialize(stream);
    WritePoints(stream, triggerGrids);
}

uint32_t AutomaticDoorElement::GetReadSize() const {
    return DoorElement::GetReadSize() + ListSize(triggerGrids, 4);
}

} // namespace Zaro
