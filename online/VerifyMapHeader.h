#pragma once

#include "core/level/format/MapMetadata.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace ZaroLobby {

// The room's map as the lobby knows it, for the client to compare with its own catalogue.
class VerifyMapHeader : public Zavediduver::Serializable {
public:
    static VerifyMapHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 12; }

    Zaro::MapMetadata map;
};

} // namespace ZaroLobby
