/*
 * Joins a command header and its game state into one record, written back to back with no length
 * between them, and prints the header for logs. The state can only be read with the map state
 * readers passed in.
 */
#include "core/session/protocol/CommandData.h"

#include <ostream>

namespace Zaro {

CommandData CommandData::Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers) {
    CommandData data;
    data.header = Halvo::CommandHeader::Deserialize(in);
    data.state = GameState::Deserialize(in, readers);
    return data;
}

void CommandData::Serialize(Zavediduver::BinaryStream& stream) const {
    header.Serialize(stream);
    state.Serialize(stream);
}

std::ostream& operator<<(std::ostream& out, const CommandData& data) {
    // A byte-sized flag would be streamed as a character, so it is widened to print as a number.
    return out << "clientID: " << data.header.source << " commandNumber: " << data.header.number
               << " responseRequired: " << static_cast<unsigned int>(data.header.flag)
               << " responseTo: " << data.header.respondsTo;
}

} // namespace Zaro
