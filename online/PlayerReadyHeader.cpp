/*
 * Reads and writes the payload as a lone 32-bit client id, the four bytes that GetReadSize
 * reports.
 */
#include "online/PlayerReadyHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

PlayerReadyHeader PlayerReadyHeader::Deserialize(Zavediduver::ByteReader& in) {
    PlayerReadyHeader header;
    header.clientId = in.Read<uint32_t>("player ready client id");
    return header;
}

void PlayerReadyHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(clientId);
}

} // namespace ZaroLobby
