#pragma once

#include "core/elements/states/InteractiveMapElementState.h"
#include "core/session/snapshots/MapStateReaders.h"
#include "core/session/snapshots/StateRecords.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <iosfwd>

namespace Zaro {

// The moving parts of a map in a snapshot: the state of every trap and numbered element by
// number, and whether a dialogue plays and which. Complete when its base tick is 0, else a
// delta against the snapshot of that tick. Its records are immutable and shared: a copy costs
// no record, and replacing an entry in one map state leaves its copies as they were.
class MapState : public Zavediduver::Serializable {
public:
    // Number order, so that a map state always writes the same bytes.
    using States = StateRecords;

    // Each entry's record is read by the world's own reader for its kind of entry; an
    // entry whose number that world does not hold refuses the whole map state. A number met
    // twice keeps its first record.
    static MapState Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    // The same bytes, with what the entries of each table write given: `trapEntries` and
    // `elementEntries` as SerializeEntries wrote them for this state's tables.
    void Serialize(Zavediduver::BinaryStream& stream, const Zavediduver::Buffer& trapEntries,
                   const Zavediduver::Buffer& elementEntries) const;
    uint32_t GetReadSize(const Zavediduver::Buffer& trapEntries,
                         const Zavediduver::Buffer& elementEntries) const;
    // Each entry's number and record, in number order.
    static void SerializeEntries(Zavediduver::BinaryStream& stream, const States& states);

    // Same dialogue fields and base tick, and the same numbers holding equal records.
    bool operator==(const MapState& other) const;

    bool IsPlayingDialogue() const { return dialoguePlaying != 0; }

    uint8_t dialoguePlaying = 0;
    // Meaningful, and sent, only while a dialogue plays; all ones before any has played.
    uint32_t dialogueNumber = 0;
    uint32_t baseTick = 0;
    States trapStates;
    States elementStates;

private:
    void SerializeHeader(Zavediduver::BinaryStream& stream) const;
};

// For logs: "Trap numbers: " and each trap number followed by a space.
std::ostream& operator<<(std::ostream& out, const MapState& state);

} // namespace Zaro
