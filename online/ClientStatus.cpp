#include "online/ClientStatus.h"

#include "foundation/utilities/BinaryStream.h"

namespace ZaroLobby {

ClientStatus ClientStatus::Deserialize(Zavediduver::ByteReader& in) {
    ClientStatus status;
    status.state = in.Read<LobbyState>("lobby status state");
    status.number = in.Read<uint32_t>("lobby status number");
    status.player = Zaro::PlayerInfo::Deserialize(in);
    return status;
}

void ClientStatus::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(state);
    stream.WriteValue(number);
    player.Serialize(stream);
}

} // namespace ZaroLobby
