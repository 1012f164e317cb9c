#pragma once

#include "core/level/format/MapMetadata.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace ZaroLobby {

// The request to open a room on a map with a player limit.
class CreateRoomHeader : public Zavediduver::Serializable {
public:
    static CreateRoomHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 16; }

    uint32_t maxPlayerCount = 0;
    Zaro::MapMetadata map;
};

} // namespace ZaroLobby
