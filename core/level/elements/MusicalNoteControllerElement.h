#pragma once

#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionLists.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The controller tile of a note puzzle: sequences of notes played back, then repeated by the
// player.
class MusicalNoteControllerElement
    : public RecordReader<MusicalNoteControllerElement, MusicalNoteElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // Seconds between two notes of a played-back sequence.
    float noteInterval = 0;
    // Note element numbers, in playing order.
    std::vector<std::vector<uint32_t>> sequences;
    // Run when the controller is deactivated after its last sequence.
    ActionList finishActions;
    // Carried unchanged; nothing runs them.
    ActionList reservedActions;
};

} // namespace Zaro
