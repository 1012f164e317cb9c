#include "core/session/snapshots/MapStateDiffer.h"

namespace Zaro {
namespace {

// Both tables are in number order, so one walk pairs them. Consecutive snapshots share the
// records that did not change, so most pairs are told equal by their pointers alone.
void DiffStates(const MapState::States& current, const MapState::States& reference,
                MapState::States& result) {
    if (current.SharesEntriesWith(reference)) {
        return;
    }
    std::shared_ptr<StateRecords::Entries> changed;
    auto known = reference.begin();
    for (const auto& entry : current) {
        while (known != reference.end() && known->first < entry.first) {
            ++known;
        }
        const bool same = known != reference.end() && known->first == entry.first &&
                          (known->second == entry.second || !(*known->second != *entry.second));
        if (same) {
            continue;
        }
        if (changed == nullptr) {
            changed = std::make_shared<StateRecords::Entries>();
        }
        changed->push_back(entry);
    }
    result = result.Overlay(StateRecords::FromSorted(std::move(changed)));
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
