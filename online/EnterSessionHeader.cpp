/*
 * Stores a player record and a session record back to back, leaving each to read, write and size
 * itself; the player goes first in both directions, so the two orders must change together.
 */
#include "online/EnterSessionHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

EnterSessionHeader EnterSessionHeader::Deserialize(Zavediduver::ByteReader& in) {
    EnterSessionHeader header;
    header.player = Zaro::PlayerInfo::Deserialize(in);
    header.session = GameSession::Deserialize(in);
    return header;
}

void EnterSessionHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    player.Serialize(stream);
    session.Serialize(stream);
}

uint32_t EnterSessionHeader::GetReadSize() const {
    return player.GetReadSize() + session.GetReadSize();
}

} // namespace ZaroLobby
