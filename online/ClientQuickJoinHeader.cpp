#include "online/ClientQuickJoinHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/TextConversions.h"

#include <string>

namespace ZaroLobby {

ClientQuickJoinHeader::ClientQuickJoinHeader(Zaro::PlayerSystemPlatform platform,
                                             const std::string& nickname)
    : platform(platform), nickname(Zavediduver::CutToWholeCharacters(nickname, MaxNicknameBytes)) {}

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
    Zavediduver::SerializeTypeIterable(
        stream, Zavediduver::CutToWholeCharacters(nickname, MaxNicknameBytes));
}

} // namespace ZaroLobby
