/*
 * Answers whether a unit stands on the checkpoint's single cell while it is enabled, and takes
 * over received on/off states.
 */
#include "core/elements/checkpoints/Checkpoint.h"

#include "core/level/elements/WholeTileMapElement.h"

#include <stdexcept>

namespace Zaro {

Checkpoint::Checkpoint(TileNumberedMapElement* record, std::unique_ptr<Effect> effect)
    : InteractiveMapElement(record, std::move(effect)), m_record(record) {}

bool Checkpoint::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    return m_enabled && grid == m_record->gridPosition;
}

void Checkpoint::Reset() {
    throw std::runtime_error("checkpoint cannot yet be reset");
}

// A null pointer or another kind of state fails the cast and changes nothing. Of a matching one,
// just these two fields are copied.
void Checkpoint::SetState(InteractiveMapElementState* state) {
    if (const auto* onOff = dynamic_cast<OnOffState*>(state)) {
        m_state.hidden = onOff->hidden;
        m_state.state = onOff->state;
    }
}

GeometryLib::Point Checkpoint::GetCheckpointCell() const {
    return m_record->gridPosition;
}

uint32_t Checkpoint::GetCheckpointNumber() const {
    return m_record->elementNumber;
}

} // namespace Zaro
