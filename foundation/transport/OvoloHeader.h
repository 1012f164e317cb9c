#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Nerio {

// The 33-byte header in front of every packet, on both TCP and UDP.
class OvoloHeader : public Zavediduver::Serializable {
public:
    static constexpr uint32_t kSize = 33;

    static OvoloHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return kSize; }

    // Equal when all nine fields are.
    bool operator==(const OvoloHeader& other) const;

    uint32_t protocol = 0;
    uint32_t sequence = 0;
    uint32_t ack = 0;     // 0 in reliable packets
    uint32_t ackBits = 0; // 0 in reliable packets
    uint32_t unused = 0;  // never set; kept so the wire layout stays 33 bytes
    uint32_t source = 0;
    uint32_t destination = 0;
    uint32_t length = 0; // payload bytes after the header
    uint8_t reliable = 0;
};

} // namespace Nerio
