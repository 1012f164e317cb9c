/*
 * Reads and writes a header that is its map metadata and nothing else, so MapMetadata alone
 * decides the byte layout.
 */
#include "online/VerifyMapHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

VerifyMapHeader VerifyMapHeader::Deserialize(Zavediduver::ByteReader& in) {
    VerifyMapHeader header;
    header.map = Zaro::MapMetadata::Deserialize(in);
    return header;
}

void VerifyMapHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    map.Serialize(stream);
}

} // namespace ZaroLobby
