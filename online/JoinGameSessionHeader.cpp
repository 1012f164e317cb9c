/*
 * Carries the join request as session number, player, then password; reading follows the order of
 * writing, since no field is tagged.
 */
#include "online/JoinGameSessionHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

JoinGameSessionHeader JoinGameSessionHeader::Deserialize(Zavediduver::ByteReader& in) {
    JoinGameSessionHeader header;
    header.sessionNumber = in.Read<uint32_t>("join session number");
    header.player = Zaro::PlayerInfo::Deserialize(in);
    header.password = in.ReadString("join session password");
    return header;
}

void JoinGameSessionHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(sessionNumber);
    player.Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, password);
}

uint32_t JoinGameSessionHeader::GetReadSize() const {
    // Eight is the session number plus the password's length count, four bytes each; an empty
    // password still takes its count.
    return 8 + player.GetReadSize() + static_cast<uint32_t>(password.size());
}

} // namespace ZaroLobby
