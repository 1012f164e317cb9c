/*
 * Stores complete map states by tick and completes a delta by laying it over a copy of the state
 * its base names.
 */
#include "core/session/snapshots/MapStateMerger.h"

namespace Zaro {

void MapStateMerger::AddMapState(uint32_t tick, const MapState& state) {
    if (!m_states.try_emplace(tick, state).second) {
        return;
    }
    // The lowest tick goes, even if it was just added: with 100 held from tick 50 up, adding tick
    // 40 drops 40 again.
    if (m_states.size() > Capacity) {
        m_states.erase(m_states.begin());
    }
}

MapState MapStateMerger::Merge(uint32_t baseTick, const MapState& delta) const {
    const auto base = m_states.find(baseTick);
    if (base == m_states.end()) {
        return delta;
    }
    MapState result = base->second;
    result.trapStates = result.trapStates.Overlay(delta.trapStates);
    result.elementStates = result.elementStates.Overlay(delta.elementStates);
    result.dialoguePlaying = delta.dialoguePlaying;
    result.dialogueNumber = delta.dialogueNumber;
    result.baseTick = delta.baseTick;
    return result;
}

} // namespace Zaro
