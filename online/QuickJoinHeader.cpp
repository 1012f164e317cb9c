/*
 * Moves the record between bytes and fields in one fixed order, player, text, instance, which
 * reading and writing must share.
 */
#include "online/QuickJoinHeader.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

QuickJoinHeader QuickJoinHeader::Deserialize(Zavediduver::ByteReader& in) {
    QuickJoinHeader header;
    header.player = Zaro::PlayerInfo::Deserialize(in);
    header.text = in.ReadString("quick load text");
    header.instance = Zaro::GameInstance::Deserialize(in);
    return header;
}

void QuickJoinHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    player.Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, text);
    instance.Serialize(stream);
}

uint32_t QuickJoinHeader::GetReadSize() const {
    // The text counts as 4 bytes plus its own length, so a five-byte text adds 9.
    return player.GetReadSize() + 4 + static_cast<uint32_t>(text.size()) + instance.GetReadSize();
}

} // namespace ZaroLobby
