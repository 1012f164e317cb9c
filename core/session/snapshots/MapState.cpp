/*
 * Writes map states to bytes and reads them back, in the order header, trap entries, element
 * entries, and a dialogue number when a dialogue plays. Reading takes the two counts from the
 * header, checks them against the bytes left, and then lets the world's factories read each
 * record. The writing and size methods follow the same layout, so a change to one of them has to
 * be made in the others.
 */
#include "core/session/snapshots/MapState.h"

#include "core/elements/traps/TrapStateFactory.h"
#include "core/session/snapshots/MapStateHeader.h"
#include "core/session/snapshots/NumberedElementStateFactory.h"
#include "foundation/utilities/BinaryStream.h"

#include <ostream>
#include <stdexcept>

namespace Zaro {
namespace {

// A number and a one-byte record: the least an entry can take.
constexpr std::size_t kMinEntrySize = 5;

template <typename Factory>
void ReadEntries(Zavediduver::ByteReader& in, uint32_t count, Factory* factory,
                 MapState::States& into, const char* what) {
    // A null factory is accepted for an empty table, so a world without that reader can still read
    // a map state with no such entries.
    if (count != 0 && factory == nullptr) {
        throw std::runtime_error(std::string("no reader for map state ") + what);
    }
    // The count was checked against the bytes left, so it bounds what is reserved.
    StateRecords::Entries entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const auto number = in.Read<uint32_t>(what);
        // The factory moves the cursor on by what the state took.
        std::unique_ptr<InteractiveMapElementState> record = factory->Create(number, in);
        if (record == nullptr) {
            throw std::runtime_error(std::string("unreadable map state ") + what);
        }
        entries.emplace_back(number, std::move(record));
    }
    // Set only once all the entries were read, so a throw on the way leaves the target as it was.
    into = StateRecords::FromEntries(std::move(entries));
}

uint32_t EntriesSize(const MapState::States& states) {
    uint32_t size = 0;
    for (const auto& entry : states) {
        size += 4 + entry.second->GetReadSize();
    }
    return size;
}

} // namespace

MapState MapState::Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers) {
    const MapStateHeader header = MapStateHeader::Deserialize(in);
    // Added in 64 bits, since in 32 bits counts of 4294967295 and 2 would wrap to 1 and pass the
    // check.
    const uint64_t entries = uint64_t{header.trapCount} + header.elementCount;
    // With 12 bytes left, 12 / 5 allows 2 entries, so a count of 3 is refused before memory is
    // reserved for it.
    if (entries > in.Remaining() / kMinEntrySize) {
        throw Zavediduver::ReadError("bad count for map state entries: " + std::to_string(entries) +
                                     " entries, " + std::to_string(in.Remaining()) + " bytes left");
    }
    MapState state;
    state.baseTick = header.baseTick;
    state.dialoguePlaying = header.dialoguePlaying;
    ReadEntries(in, header.trapCount, readers.traps, state.trapStates, "trap state");
    ReadEntries(in, header.elementCount, readers.elements, state.elementStates, "element state");
    if (state.IsPlayingDialogue()) {
        state.dialogueNumber = in.Read<uint32_t>("map state dialogue number");
    }
    return state;
}

void MapState::SerializeEntries(Zavediduver::BinaryStream& stream, const States& states) {
    for (const auto& [number, record] : states) {
        stream.WriteValue(number);
        record->Serialize(stream);
    }
}

void MapState::SerializeHeader(Zavediduver::BinaryStream& stream) const {
    MapStateHeader header;
    header.trapCount = static_cast<uint32_t>(trapStates.size());
    header.elementCount = static_cast<uint32_t>(elementStates.size());
    header.baseTick = baseTick;
    header.dialoguePlaying = dialoguePlaying;
    header.Serialize(stream);
}

void MapState::Serialize(Zavediduver::BinaryStream& stream) const {
    SerializeHeader(stream);
    SerializeEntries(stream, trapStates);
    SerializeEntries(stream, elementStates);
    if (IsPlayingDialogue()) {
        stream.WriteValue(dialogueNumber);
    }
}

// The header takes its counts from the tables and not from the buffers, so buffers made from other
// tables would give a map state whose counts do not match its entries.
void MapState::Serialize(Zavediduver::BinaryStream& stream, const Zavediduver::Buffer& trapEntries,
                         const Zavediduver::Buffer& elementEntries) const {
    SerializeHeader(stream);
    stream.Write(trapEntries.data(), static_cast<unsigned int>(trapEntries.size()));
    stream.Write(elementEntries.data(), static_cast<unsigned int>(elementEntries.size()));
    if (IsPlayingDialogue()) {
        stream.WriteValue(dialogueNumber);
    }
}

// A dialogue playing, one trap with a 1-byte record and no elements give 13 + (4 + 1) + 0 + 4 =
// 22.
uint32_t MapState::GetReadSize() const {
    return MapStateHeader::Size + EntriesSize(trapStates) + EntriesSize(elementStates) +
           (IsPlayingDialogue() ? 4 : 0);
}

uint32_t MapState::GetReadSize(const Zavediduver::Buffer& trapEntries,
                               const Zavediduver::Buffer& elementEntries) const {
    return MapStateHeader::Size + static_cast<uint32_t>(trapEntries.size() + elementEntries.size()) +
           (IsPlayingDialogue() ? 4 : 0);
}

bool MapState::operator==(const MapState& other) const {
    // The flags are equal once the first test passes, so asking this state alone whether a
    // dialogue plays is enough; with none playing, differing dialogue numbers are ignored.
    return dialoguePlaying == other.dialoguePlaying &&
           (!IsPlayingDialogue() || dialogueNumber == other.dialogueNumber) &&
           baseTick == other.baseTick && trapStates == other.trapStates &&
           elementStates == other.elementStates;
}

std::ostream& operator<<(std::ostream& out, const MapState& state) {
    out << "Trap numbers: ";
    for (const auto& entry : state.trapStates) {
        out << entry.first << " ";
    }
    return out;
}

} // namespace Zaro
