/*
 * Converts the join notice to and from bytes, with the player record first and the position after
 * it, the reverse of the order in AddPlayerHeader.
 */
#include "core/session/protocol/ClientAddPlayerHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

ClientAddPlayerHeader ClientAddPlayerHeader::Deserialize(Zavediduver::ByteReader& in) {
    ClientAddPlayerHeader header;
    header.player = PlayerInfo::Deserialize(in);
    header.position = GeometryLib::Point::Deserialize(in);
    return header;
}

void ClientAddPlayerHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    player.Serialize(stream);
    position.Serialize(stream);
}

} // namespace Zaro
