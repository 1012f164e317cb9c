/*
 * Reads and writes the four header fields, in the same order both ways.
 */
#include "core/session/snapshots/MapStateHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

MapStateHeader MapStateHeader::Deserialize(Zavediduver::ByteReader& in) {
    MapStateHeader header;
    // The reads have to follow the order of the writes in Serialize; swapping the counts in one of
    // them alone would exchange traps and elements.
    header.trapCount = in.Read<uint32_t>("map state trap count");
    header.elementCount = in.Read<uint32_t>("map state element count");
    header.baseTick = in.Read<uint32_t>("map state base tick");
    header.dialoguePlaying = in.Read<uint8_t>("map state dialogue flag");
    return header;
}

void MapStateHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(trapCount);
    stream.WriteValue(elementCount);
    stream.WriteValue(baseTick);
    stream.WriteValue(dialoguePlaying);
}

} // namespace Zaro
