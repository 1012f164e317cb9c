#include "online/CreateGameHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

CreateGameHeader CreateGameHeader::Deserialize(Zavediduver::ByteReader& in) {
    CreateGameHeader header;
    header.maxPlayerCount = in.Read<uint32_t>("create game max player count");
    header.map = Zaro::MapMetadata::Deserialize(in);
    header.player = Zaro::PlayerInfo::Deserialize(in);
    header.password = in.ReadString("create game password");
    return header;
}

void CreateGameHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(maxPlayerCount);
    map.Serialize(stream);
    player.Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, password);
}

uint32_t CreateGameHeader::GetReadSize() const {
    return 20 + player.GetReadSize() + static_cast<uint32_t>(password.size());
}

} // namespace ZaroLobby
