/*
 * Converts a whole game state to and from bytes, measures it and prints it for logs. Reading takes
 * the header first, weighs its counts against the bytes left, then reads the three lists and the
 * map state in the order Serialize writes them. The counts are not stored in GameState: GetHeader
 * derives them from the lists when it is called, so header and lists agree. The file-local
 * templates serve the three record types alike.
 */
#include "core/session/records/GameState.h"

#include "foundation/utilities/BinaryStream.h"

#include <ostream>

namespace Zaro {
namespace {

// Reserves room for count records at once, so the caller must have bounded count by the bytes left
// first.
template <typename Record>
void ReadRecords(Zavediduver::ByteReader& in, uint32_t count, std::vector<Record>& into) {
    into.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        into.push_back(Record::Deserialize(in));
    }
}

template <typename Record>
void WriteRecords(Zavediduver::BinaryStream& stream, const std::vector<Record>& records) {
    for (const Record& record : records) {
        record.Serialize(stream);
    }
}

template <typename Record> uint32_t RecordsSize(const std::vector<Record>& records) {
    uint32_t size = 0;
    for (const Record& record : records) {
        size += record.GetReadSize();
    }
    return size;
}

void PrintPoint(std::ostream& out, const GeometryLib::FPoint& point) {
    out << "(" << point.x << "," << point.y << ")";
}

} // namespace

GameState GameState::Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers) {
    const GameStateHeader header = GameStateHeader::Deserialize(in);
    // The counts come from a peer: all their records, at their smallest, and the map
    // state's head must fit in what is left before anything is set aside for them.
    const uint64_t least = uint64_t{header.clientStateCount} * ClientState::FixedSize +
                           uint64_t{header.inputStateCount} * InputState::FixedSize +
                           uint64_t{header.ackedInputTicksCount} * AckedInputTicks::FixedSize +
                           MapStateHeader::Size;
    // The sum is 64-bit because u32 counts can overflow 32 bits once multiplied: 1073741824 input
    // states at 12 bytes come to 12884901888, which would wrap to 0 and slip through. Passing does
    // not prove the record whole, since an input state with three inputs takes 39 bytes, not the
    // 12 counted here.
    if (least > in.Remaining()) {
        throw Zavediduver::ReadError("bad counts for game state: needs at least " +
                                     std::to_string(least) + " bytes, " +
                                     std::to_string(in.Remaining()) + " left");
    }
    GameState state;
    state.tick = header.tick;
    ReadRecords(in, header.clientStateCount, state.clientStates);
    ReadRecords(in, header.inputStateCount, state.inputStates);
    ReadRecords(in, header.ackedInputTicksCount, state.ackedInputTicks);
    state.mapState = MapState::Deserialize(in, readers);
    return state;
}

GameStateHeader GameState::GetHeader() const {
    GameStateHeader header;
    header.tick = tick;
    header.clientStateCount = static_cast<uint32_t>(clientStates.size());
    header.inputStateCount = static_cast<uint32_t>(inputStates.size());
    header.ackedInputTicksCount = static_cast<uint32_t>(ackedInputTicks.size());
    return header;
}

void GameState::SerializeHeader(Zavediduver::BinaryStream& stream) const {
    GetHeader().Serialize(stream);
}

void GameState::SerializeClientStates(Zavediduver::BinaryStream& stream) const {
    WriteRecords(stream, clientStates);
}

void GameState::SerializeInputStates(Zavediduver::BinaryStream& stream) const {
    WriteRecords(stream, inputStates);
}

void GameState::SerializeAckedInputTicks(Zavediduver::BinaryStream& stream) const {
    WriteRecords(stream, ackedInputTicks);
}

void GameState::Serialize(Zavediduver::BinaryStream& stream) const {
    SerializeHeader(stream);
    SerializeClientStates(stream);
    SerializeInputStates(stream);
    SerializeAckedInputTicks(stream);
    mapState.Serialize(stream);
}

uint32_t GameState::GetReadSize() const {
    return GetReadSizeBeforeMapState() + mapState.GetReadSize();
}

// Equals the offset of the map state from the start of the record. With empty lists that is 16,
// the header alone; one input state holding two inputs adds 12 + 2 * 9 = 30, giving 46.
uint32_t GameState::GetReadSizeBeforeMapState() const {
    return GameStateHeader::Size + RecordsSize(clientStates) + RecordsSize(inputStates) +
           RecordsSize(ackedInputTicks);
}

std::ostream& operator<<(std::ostream& out, const GameState& state) {
    out << "Tick " << state.tick << "\n";
    for (const ClientState& client : state.clientStates) {
        out << "clientID: " << client.clientId << " position: ";
        PrintPoint(out, client.position);
        out << " velocity: ";
        PrintPoint(out, client.velocity);
        out << "\n";
    }
    out << state.mapState << "\n";
    out << "input state clientIDs: ";
    // A space follows each id, the last one too, and no line break ends the text.
    for (const InputState& input : state.inputStates) {
        out << input.clientId << " ";
    }
    return out;
}

} // namespace Zaro
