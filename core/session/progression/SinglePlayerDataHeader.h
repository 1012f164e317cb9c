#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// The fixed head of "singleplayer.bin": version, magic, the size of the record that follows,
// then 256 reserved zero bytes.
class SinglePlayerDataHeader : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 268;
    static constexpr uint32_t ReservedSize = 256;
    static constexpr uint32_t CurrentVersion = 1;
    static constexpr uint32_t Magic = 0x13371337;

    SinglePlayerDataHeader() = default;
    explicit SinglePlayerDataHeader(uint32_t recordSize) : recordSize(recordSize) {}

    // The reserved bytes are skipped unread.
    static SinglePlayerDataHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const SinglePlayerDataHeader& other) const {
        return version == other.version && magic == other.magic && recordSize == other.recordSize;
    }

    uint32_t version = CurrentVersion;
    uint32_t magic = Magic;
    // Bytes of the record after the header.
    uint32_t recordSize = 0;
};

} // namespace Zaro
