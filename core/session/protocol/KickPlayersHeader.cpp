/*
 * Reads and writes the kicked client ids as a single counted list, the whole payload of the
 * server's KickPlayers command to a client.
 */
#include "core/session/protocol/KickPlayersHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

KickPlayersHeader KickPlayersHeader::Deserialize(Zavediduver::ByteReader& in) {
    KickPlayersHeader header;
    Zavediduver::DeserializeValueIterable(in, header.clientIds);
    return header;
}

void KickPlayersHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    Zavediduver::SerializeTypeIterable(stream, clientIds);
}

} // namespace Zaro
