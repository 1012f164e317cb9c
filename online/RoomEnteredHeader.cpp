/*
 * Reads and writes the room number ahead of the player, an order both directions must share.
 */
#include "online/RoomEnteredHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

RoomEnteredHeader RoomEnteredHeader::Deserialize(Zavediduver::ByteReader& in) {
    RoomEnteredHeader header;
    header.roomNumber = in.Read<uint32_t>("room entered number");
    header.player = Zaro::PlayerInfo::Deserialize(in);
    return header;
}

void RoomEnteredHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(roomNumber);
    player.Serialize(stream);
}

uint32_t RoomEnteredHeader::GetReadSize() const {
    // The 4 is the 32-bit room number; the player record reports its own size.
    return 4 + player.GetReadSize();
}

} // namespace ZaroLobby
