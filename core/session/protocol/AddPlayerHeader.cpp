/*
 * Turns the host's join request into bytes and back, and maps its raw spawn byte to a spawn type.
 * Both directions must keep the order type, position, player, since no field is tagged.
 */
#include "core/session/protocol/AddPlayerHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

AddPlayerHeader AddPlayerHeader::Deserialize(Zavediduver::ByteReader& in) {
    AddPlayerHeader header;
    header.spawnType = in.Read<uint8_t>("spawn type");
    header.spawnPosition = GeometryLib::Point::Deserialize(in);
    header.player = PlayerInfo::Deserialize(in);
    return header;
}

void AddPlayerHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(spawnType);
    spawnPosition.Serialize(stream);
    player.Serialize(stream);
}

AddPlayerHeader::SpawnType AddPlayerHeader::SpawnAs() const {
    // Only the interpretation falls back: a byte of 7 yields DefaultSpawn here, yet spawnType
    // still holds 7 and is written out again as 7.
    switch (spawnType) {
    case 1:
        return SpawnType::OnFirstUnit;
    case 2:
        return SpawnType::AtPosition;
    case 3:
        return SpawnType::AtCheckpoint;
    default:
        return SpawnType::DefaultSpawn;
    }
}

} // namespace Zaro
