#pragma once

#include "foundation/transport/OvoloHeader.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Nerio {

// One packet: the header and the serialised command it carries.
class Ovolo : public Zavediduver::Serializable {
public:
    Ovolo() = default;
    Ovolo(const OvoloHeader& header, const Zavediduver::Buffer& payload)
        : header(header), payload(payload) {}

    // Reads the header, then exactly the header's length of payload bytes.
    static Ovolo Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return OvoloHeader::kSize + static_cast<uint32_t>(payload.size());
    }

    bool operator==(const Ovolo& other) const {
        return header == other.header && payload == other.payload;
    }

    OvoloHeader header;
    Zavediduver::Buffer payload;
};

} // namespace Nerio
