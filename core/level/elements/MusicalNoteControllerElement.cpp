/*
 * Reads and writes a note tile extended with an interval, a list of note sequences and two action
 * batches. The sequences are a list of lists: an outer count, then each sequence with its own
 * count.
 */
#include "core/level/elements/MusicalNoteControllerElement.h"

namespace Zaro {

void MusicalNoteControllerElement::ReadFields(Zavediduver::ByteReader& in,
                                              const ActionDataFactory& actions) {
    MusicalNoteElement::ReadFields(in);
    noteInterval = in.Read<float>("note interval");
    // Each sequence takes at least its own 4-byte count.
    sequences.resize(in.ReadCount(4, "note sequence count"));
    for (std::vector<uint32_t>& sequence : sequences) {
        Zavediduver::DeserializeValueIterable(in, sequence);
    }
    finishActions = ReadActionBatch(actions, in);
    // This batch has to be read even though nothing runs it, so that Serialize can put it back.
    reservedActions = ReadActionBatch(actions, in);
}

void MusicalNoteControllerElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MusicalNoteElement::Serialize(stream);
    stream.WriteValue(noteInterval);
    stream.WriteValue(static_cast<uint32_t>(sequences.size()));
    for (const std::vector<uint32_t>& sequence : sequences) {
        Zavediduver::SerializeTypeIterable(stream, sequence);
    }
    WriteActionBatch(stream, finishActions);
    WriteActionBatch(stream, reservedActions);
}

uint32_t MusicalNoteControllerElement::GetReadSize() const {
    // The two fours are the interval and the outer count. Sequences of 3 and 2 notes then add 4 +
    // 12 and 4 + 8 bytes, 28 together.
    uint32_t size = MusicalNoteElement::GetReadSize() + 4 + 4;
    for (const std::vector<uint32_t>& sequence : sequences) {
        size += ListSize(sequence, 4);
    }
    return size + ActionBatchSize(finishActions) + ActionBatchSize(reservedActions);
}

} // namespace Zaro
