#include "core/session/snapshots/MapStateDiffer.h"

namespace Zaro {
namespace {

void DiffStates(const MapState::States& current, const MapState::States& reference,
                MapState::States& result) {
    for (const auto& [number, record] : current) {
        const auto known = reference.find(number);
        if (known == reference.end() || *known->second != *record) {
            result.insert_or_assign(number, record->Clone());
        }
    }
}

} // namespace

void MapStateDiffer::SetOriginalState(const MapState& reference) {
    m_reference = reference;
    m_hasReference = true;
}

MapState MapStateDiffer::Diff(const MapState& current) const {
    MapState result;
    result.dialoguePlaying = current.dialoguePlaying;
    result.dialogueNumber = current.dialogueNumber;
    if (m_hasReference) {
        DiffTrapStates(current, result);
        DiffElementStates(current, result);
    }
    return result;
}

void MapStateDiffer::DiffTrapStates(const MapState& current, MapState& result) const {
    DiffStates(current.trapStates, m_reference.trapStates, result.trapStates);
}

void MapStateDiffer::DiffElementStates(const MapState& current, MapState& result) const {
    DiffStates(current.elementStates, m_reference.elementStates, result.elementStates);
}

} // namespace Zaro
