#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace ZaroLobby {

// The client's answer to being placed in a room: the room's number and who it is.
class RoomEnteredHeader : public Zavediduver::Serializable {
public:
    static RoomEnteredHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t roomNumber = 0;
    Zaro::PlayerInfo player;
};

} // namespace ZaroLobby
