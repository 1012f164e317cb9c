/*
 * Reads and writes an element group as the base element's fields followed by the group's own, with
 * the member list last. Reading, writing and the size sum must change together.
 */
#include "core/level/traps/GroupedNumberedElement.h"

namespace Zaro {

void GroupedNumberedElement::ReadFields(Zavediduver::ByteReader& in) {
    MapElement::ReadFields(in);
    groupNumber = in.Read<uint32_t>("element group number");
    sequenced = in.Read<uint8_t>("element group sequenced flag");
    sequenceInterval = in.Read<float>("element group sequence interval");
    Zavediduver::DeserializeValueIterable(in, memberNumbers);
}

void GroupedNumberedElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    stream.WriteValue(groupNumber);
    stream.WriteValue(sequenced);
    stream.WriteValue(sequenceInterval);
    Zavediduver::SerializeTypeIterable(stream, memberNumbers);
}

uint32_t GroupedNumberedElement::GetReadSize() const {
    // 9 is 4 for groupNumber, 1 for sequenced and 4 for sequenceInterval, packed without padding.
    return MapElement::GetReadSize() + 9 + ListSize(memberNumbers, 4);
}

} // namespace Zaro
