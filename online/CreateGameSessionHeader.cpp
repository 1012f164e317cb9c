#include "online/CreateGameSessionHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

CreateGameSessionHeader CreateGameSessionHeader::Deserialize(Zavediduver::ByteReader& in) {
    CreateGameSessionHeader header;
    header.carry = in.Read<uint8_t>("create session carry flag");
    header.player = Zaro::PlayerInfo::Deserialize(in);
    header.password = in.ReadString("create session password");
    return header;
}

void CreateGameSessionHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(carry);
    player.Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, password);
}

uint32_t CreateGameSessionHeader::GetReadSize() const {
    return 5 + player.GetReadSize() + static_cast<uint32_t>(password.size());
}

} // namespace ZaroLobby
