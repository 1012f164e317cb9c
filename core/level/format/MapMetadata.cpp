/*
 * Reads and writes a metadata record of three u32 words, 12 bytes without a size prefix, in one
 * order that Deserialize and Serialize must share.
 */
#include "core/level/format/MapMetadata.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

MapMetadata MapMetadata::Deserialize(Zavediduver::ByteReader& in) {
    MapMetadata metadata;
    metadata.mapHash = in.Read<uint32_t>("map metadata hash");
    metadata.metadataA = in.Read<uint32_t>("map metadata A");
    metadata.metadataB = in.Read<uint32_t>("map metadata B");
    return metadata;
}

void MapMetadata::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(mapHash);
    stream.WriteValue(metadataA);
    stream.WriteValue(metadataB);
}

} // namespace Zaro
