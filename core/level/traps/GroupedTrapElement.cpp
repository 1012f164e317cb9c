/*
 * Stores trap groups as the base trap's fields, the sequencing fields and a member list, and lets
 * the sequential kind append one more value. Each reader takes fields in exactly the order its
 * writer puts them.
 */
#include "core/level/traps/GroupedTrapElement.h"

namespace Zaro {

void GroupedTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    TrapElement::ReadFields(in);
    sequenced = in.Read<uint8_t>("trap group sequenced flag");
    sequenceInterval = in.Read<float>("trap group sequence interval");
    Zavediduver::DeserializeValueIterable(in, memberNumbers);
}

void GroupedTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TrapElement::Serialize(stream);
    stream.WriteValue(sequenced);
    stream.WriteValue(sequenceInterval);
    Zavediduver::SerializeTypeIterable(stream, memberNumbers);
}

uint32_t GroupedTrapElement::GetReadSize() const {
    // 5 is the one-byte flag plus the 4-byte interval.
    return TrapElement::GetReadSize() + 5 + ListSize(memberNumbers, 4);
}

void SequentialGroupedIntervalTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    GroupedTrapElement::ReadFields(in);
    // Follows the variable-length member list, so its position is known only once the base has
    // read that list.
    startOffset = in.Read<float>("sequential group start offset");
}

void SequentialGroupedIntervalTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    GroupedTrapElement::Serialize(stream);
    stream.WriteValue(startOffset);
}

} // namespace Zaro
