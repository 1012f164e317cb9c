#include "online/CreateRoomHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

CreateRoomHeader CreateRoomHeader::Deserialize(Zavediduver::ByteReader& in) {
    CreateRoomHeader header;
    header.maxPlayerCount = in.Read<uint32_t>("create room max player count");
    header.map = Zaro::MapMetadata::Deserialize(in);
    return header;
}

void CreateRoomHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(maxPlayerCount);
    map.Serialize(stream);
}

} // namespace ZaroLobby
