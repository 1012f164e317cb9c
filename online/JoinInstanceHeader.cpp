/*
 * Carries the request as instance id, platform, nickname and password, read back in the order they
 * were written.
 */
#include "online/JoinInstanceHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

JoinInstanceHeader JoinInstanceHeader::Deserialize(Zavediduver::ByteReader& in) {
    JoinInstanceHeader header;
    header.instanceId = in.Read<uint32_t>("join instance id");
    header.platform = in.Read<Zaro::PlayerSystemPlatform>("join instance platform");
    header.nickname = in.ReadString("join instance nickname");
    header.password = in.ReadString("join instance password");
    return header;
}

void JoinInstanceHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(instanceId);
    stream.WriteValue(platform);
    Zavediduver::SerializeTypeIterable(stream, nickname);
    Zavediduver::SerializeTypeIterable(stream, password);
}

uint32_t JoinInstanceHeader::GetReadSize() const {
    // The 13 fixed bytes are four for the id, one for the platform and four for each text's length
    // count; a 3-character nickname and no password give 16.
    return 13 + static_cast<uint32_t>(nickname.size() + password.size());
}

} // namespace ZaroLobby
