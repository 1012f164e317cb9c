/*
 * Extends the numbered circle record with a 4-byte coin value, which comes last in both reading
 * and writing.
 */
#include "core/level/elements/CoinElement.h"

namespace Zaro {

void CoinElement::ReadFields(Zavediduver::ByteReader& in) {
    CircleNumberedElement::ReadFields(in);
    value = in.Read<uint32_t>("coin value");
}

void CoinElement::Serialize(Zavediduver::BinaryStream& stream) const {
    CircleNumberedElement::Serialize(stream);
    stream.WriteValue(value);
}

} // namespace Zaro
