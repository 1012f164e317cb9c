/*
 * Reads and writes the four u32 fields at the head of a game state in one fixed order. The counts
 * are not checked here: GameState::Deserialize compares them with the bytes left before it reads
 * the lists.
 */
#include "core/session/records/GameStateHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

GameStateHeader GameStateHeader::Deserialize(Zavediduver::ByteReader& in) {
    GameStateHeader header;
    header.tick = in.Read<uint32_t>("game state tick");
    header.clientStateCount = in.Read<uint32_t>("client state count");
    header.inputStateCount = in.Read<uint32_t>("input state count");
    header.ackedInputTicksCount = in.Read<uint32_t>("acknowledged input count");
    return header;
}

void GameStateHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(tick);
    stream.WriteValue(clientStateCount);
    stream.WriteValue(inputStateCount);
    stream.WriteValue(ackedInputTicksCount);
}

} // namespace Zaro
