/*
 * Reads and writes one player record, with the same field order in both directions.
 */
#include "core/session/records/PlayerInfo.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

PlayerInfo PlayerInfo::Deserialize(Zavediduver::ByteReader& in) {
    PlayerInfo info;
    info.clientId = in.Read<uint32_t>("player client id");
    info.platform = in.Read<PlayerSystemPlatform>("player platform");
    info.nickname = in.ReadString("player nickname");
    // The character follows the variable-length nickname, so its offset moves: after a nickname of
    // 3 bytes it starts at 4 + 1 + 4 + 3 = 12.
    info.character = Character::Deserialize(in);
    return info;
}

void PlayerInfo::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(clientId);
    stream.WriteValue(platform);
    Zavediduver::SerializeTypeIterable(stream, nickname);
    character.Serialize(stream);
}

} // namespace Zaro
