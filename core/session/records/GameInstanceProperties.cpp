/*
 * Reads, writes and measures a game's settings record. Deserialize and Serialize go through the
 * fields in the same order, and GetReadSize adds up the bytes of that order, so a field added to
 * one has to be added to the other two and to FixedSize.
 */
#include "core/session/records/GameInstanceProperties.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

GameInstanceProperties GameInstanceProperties::Deserialize(Zavediduver::ByteReader& in) {
    GameInstanceProperties properties;
    properties.mapHash = in.Read<uint32_t>("game map hash");
    properties.playerLimit = in.Read<uint32_t>("game player limit");
    properties.firstOption = in.Read<uint8_t>("game first option");
    properties.secondOption = in.Read<uint8_t>("game second option");
    properties.password = in.ReadString("game password");
    Zavediduver::DeserializeValueSerializableIterable(in, properties.players);
    return properties;
}

void GameInstanceProperties::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(mapHash);
    stream.WriteValue(playerLimit);
    stream.WriteValue(firstOption);
    stream.WriteValue(secondOption);
    Zavediduver::SerializeTypeIterable(stream, password);
    Zavediduver::SerializeSerializableIterable(stream, players);
}

uint32_t GameInstanceProperties::GetReadSize() const {
    // FixedSize already holds the password's length field and the player count. Password "abc" and
    // one player nicknamed "Bob" give 18 + 3 + (12 + 3) = 36.
    uint32_t size = FixedSize + static_cast<uint32_t>(password.size());
    for (const PlayerInfo& player : players) {
        size += player.GetReadSize();
    }
    return size;
}

} // namespace Zaro
