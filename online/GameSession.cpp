/*
 * Reads and writes a session in one fixed field order: number, carry flag, password, members,
 * level marks. Both directions must keep it, as no field is tagged.
 */
#include "online/GameSession.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace ZaroLobby {

GameSession GameSession::Deserialize(Zavediduver::ByteReader& in) {
    GameSession session;
    session.number = in.Read<uint32_t>("session number");
    session.carry = in.Read<uint8_t>("session carry flag");
    session.password = in.ReadString("session password");
    Zavediduver::DeserializeValueIterable(in, session.members);
    Zavediduver::DeserializeValueIterable(in, session.levelMarks);
    return session;
}

void GameSession::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(number);
    stream.WriteValue(carry);
    Zavediduver::SerializeTypeIterable(stream, password);
    Zavediduver::SerializeTypeIterable(stream, members);
    Zavediduver::SerializeTypeIterable(stream, levelMarks);
}

uint32_t GameSession::GetReadSize() const {
    // Each id in either set takes four bytes: a 3-character password, two members and one level
    // mark give 17 + 3 + 12 = 32.
    return MinSize + static_cast<uint32_t>(password.size()) +
           4 * static_cast<uint32_t>(members.size() + levelMarks.size());
}

} // namespace ZaroLobby
