#include "online/ClientQuickJoinHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

#include <string>

namespace ZaroLobby {

ClientQuickJoinHeader::ClientQuickJoinHeader(Zaro::PlayerSystemPlatform platform,
                                             const std::string& nickname)
    : platform(platform), nickname(nickname.substr(0, MaxNicknameBytes)) {}

ClientQuickJoinHeader ClientQuickJoinHeader::Deserialize(Zavediduver::ByteReader& in) {
    ClientQuickJoinHeader header;
    header.platform = in.Read<Zaro::PlayerSystemPlatform>("quick join platform");
    header.nickname = in.ReadString("quick join nickname");
    if (header.nickname.size() > MaxNicknameBytes) {
        throw Zavediduver::ReadError("quick join nickname over " +
                                     std::to_string(MaxNicknameBytes) + " bytes");
    }
    return header;
}

void ClientQuickJoinHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(platform);
    Zavediduver::SerializeTypeIterable(stream, nickname.substr(0, MaxNicknameBytes));
}

} // namespace ZaroLobby
