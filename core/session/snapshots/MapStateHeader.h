/*
 * Holds the two entry counts, the base tick and the dialogue flag that come before a map state's
 * entries, with their reading, writing and comparison.
 */
#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// The 13 bytes at the head of a map state.
class MapStateHeader : public Zavediduver::Serializable {
public:
    // Three 4-byte fields and one flag byte, 3 * 4 + 1; a new field has to be counted here too.
    static constexpr uint32_t Size = 13;

    static MapStateHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const MapStateHeader& other) const {
        return trapCount == other.trapCount && elementCount == other.elementCount &&
               baseTick == other.baseTick && dialoguePlaying == other.dialoguePlaying;
    }

    uint32_t trapCount = 0;
    uint32_t elementCount = 0;
    uint32_t baseTick = 0;
    uint8_t dialoguePlaying = 0;
};

} // namespace Zaro
