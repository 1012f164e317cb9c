/*
 * Reads and writes the shared part of a trap record: the base class's covered cells first, then
 * four fields in one fixed order. ReadFields, Serialize and GetReadSize must change together.
 */
#include "core/level/traps/TrapElement.h"

namespace Zaro {

std::unique_ptr<TrapElement> TrapElement::Deserialize(Zavediduver::ByteReader& in) {
    return ReadRecord<TrapElement>(in);
}

void TrapElement::ReadFields(Zavediduver::ByteReader& in) {
    GridCoverageElement::ReadFields(in);
    trapNumber = in.Read<uint32_t>("trap number");
    groupNumber = in.Read<uint32_t>("trap group number");
    initiallyOn = in.Read<uint8_t>("trap initially-on flag");
    gridPosition = GeometryLib::Point::Deserialize(in);
}

void TrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    GridCoverageElement::Serialize(stream);
    stream.WriteValue(trapNumber);
    stream.WriteValue(groupNumber);
    stream.WriteValue(initiallyOn);
    gridPosition.Serialize(stream);
}

uint32_t TrapElement::GetReadSize() const {
    // Four bytes for each of the two numbers and one for the flag make 9; the point accounts for
    // the other 4.
    return GridCoverageElement::GetReadSize() + 13;
}

std::unique_ptr<TrapElement> TrapElement::Clone() const {
    return std::make_unique<TrapElement>(*this);
}

} // namespace Zaro
