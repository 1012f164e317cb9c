/*
 * Matches a unit's cell against the floor's single tile while enabled, and copies received hidden
 * and visual-state flags.
 */
#include "core/elements/floors/Floor.h"

#include "core/level/elements/WholeTileMapElement.h"

namespace Zaro {

Floor::Floor(WholeTileMapElement* record, std::unique_ptr<Effect> effect)
    : InteractiveMapElement(record, std::move(effect)), m_record(record) {}

bool Floor::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    return m_enabled && grid == m_record->gridPosition;
}

void Floor::SetState(InteractiveMapElementState* state) {
    // A null state leaves both flags as they were.
    if (state != nullptr) {
        m_state.hidden = state->hidden;
        m_state.visualState = state->visualState;
    }
}

} // namespace Zaro
