/*
 * A value of three 32-bit words that can be read from a byte reader, written to a binary stream
 * and compared with another one, where a difference in one word is enough to make two values
 * unequal.
 */
#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// What the lobby compares to be sure that both sides hold the same map.
class MapMetadata : public Zavediduver::Serializable {
public:
    MapMetadata() = default;
    MapMetadata(uint32_t mapHash, uint32_t metadataA, uint32_t metadataB)
        : mapHash(mapHash), metadataA(metadataA), metadataB(metadataB) {}

    static MapMetadata Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    // Three u32 fields at 4 bytes each, so a field added to the record has to change this number
    // too.
    uint32_t GetReadSize() const override { return 12; }

    bool operator==(const MapMetadata& other) const {
        return mapHash == other.mapHash && metadataA == other.metadataA &&
               metadataB == other.metadataB;
    }

    uint32_t mapHash = 0;
    uint32_t metadataA = 0;
    uint32_t metadataB = 0;
};

} // namespace Zaro
