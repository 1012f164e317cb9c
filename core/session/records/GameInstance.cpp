/*
 * Writes a game instance as ids, flag, address, client ids and properties, and reads it back in
 * the same order. Address and client ids each carry a u32 count in front, as their lengths vary.
 */
#include "core/session/records/GameInstance.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

GameInstance GameInstance::Deserialize(Zavediduver::ByteReader& in) {
    GameInstance instance;
    instance.instanceId = in.Read<uint32_t>("game instance id");
    instance.hostId = in.Read<uint32_t>("game host id");
    instance.flag = in.Read<uint8_t>("game flag");
    instance.serverAddress = in.ReadString("game server address");
    Zavediduver::DeserializeValueIterable(in, instance.clientIds);
    instance.properties = GameInstanceProperties::Deserialize(in);
    return instance;
}

void GameInstance::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(instanceId);
    stream.WriteValue(hostId);
    stream.WriteValue(flag);
    Zavediduver::SerializeTypeIterable(stream, serverAddress);
    Zavediduver::SerializeTypeIterable(stream, clientIds);
    properties.Serialize(stream);
}

// Must agree with what Serialize writes: a 12-character address and two clients give 17 + 12 + 8 =
// 37 bytes, plus the size of the properties.
uint32_t GameInstance::GetReadSize() const {
    return OwnFixedSize + static_cast<uint32_t>(serverAddress.size()) +
           4 * static_cast<uint32_t>(clientIds.size()) + properties.GetReadSize();
}

} // namespace Zaro
