/*
 * Compares the trap and element tables of a current map state with those of a stored reference and
 * collects the entries that changed. Diff copies the dialogue fields and then runs both tables
 * through DiffStates, which asks a cache when it is given one and otherwise does the comparison
 * itself.
 */
#include "core/session/snapshots/MapStateDiffer.h"

#include "core/session/snapshots/RecordDeltaCache.h"

namespace Zaro {
namespace {

void DiffStates(const MapState::States& current, const MapState::States& reference,
                MapState::States& result, RecordDeltaCache* cache) {
    const StateRecords changed = cache != nullptr
                                     ? cache->Changed(current, reference)
                                     : MapStateDiffer::ChangedRecords(current, reference);
    // Diff hands in an empty result, which ends up as just the changes; entries a caller already
    // put there stay unless a change has the same number.
    result = result.Overlay(changed);
}

} // namespace

// Both tables are in number order, so one walk pairs them. Consecutive snapshots share the
// records that did not change, so most pairs are told equal by their pointers alone.
StateRecords MapStateDiffer::ChangedRecords(const StateRecords& current,
                                            const StateRecords& reference) {
    if (current.SharesEntriesWith(reference)) {
        return {};
    }
    std::shared_ptr<StateRecords::Entries> changed;
    auto known = reference.begin();
    const auto knownEnd = reference.end();
    // With current numbers 2, 5, 9 and reference numbers 2, 7, 9, the walk compares the 2s, takes
    // 5 as new, passes over 7 and compares the 9s; the missing 7 is not reported.
    for (const auto& entry : current) {
        while (known != knownEnd && known->first < entry.first) {
            ++known;
        }
        const bool same = known != knownEnd && known->first == entry.first &&
                          (known->second == entry.second || !(*known->second != *entry.second));
        if (same) {
            continue;
        }
        if (changed == nullptr) {
            changed = std::make_shared<StateRecords::Entries>();
        }
        changed->push_back(entry);
    }
    return StateRecords::FromSorted(std::move(changed));
}

void MapStateDiffer::SetOriginalState(const MapState& reference) {
    m_reference = reference;
    m_hasReference = true;
}

MapState MapStateDiffer::Diff(const MapState& current, const SharedRecordDeltas& shared) const {
    MapState result;
    result.dialoguePlaying = current.dialoguePlaying;
    result.dialogueNumber = current.dialogueNumber;
    // Without the flag, the empty default reference would make every entry count as new.
    if (m_hasReference) {
        DiffTrapStates(current, result, shared.traps);
        DiffElementStates(current, result, shared.elements);
    }
    return result;
}

void MapStateDiffer::DiffTrapStates(const MapState& current, MapState& result,
                                    RecordDeltaCache* cache) const {
    DiffStates(current.trapStates, m_reference.trapStates, result.trapStates, cache);
}

void MapStateDiffer::DiffElementStates(const MapState& current, MapState& result,
                                       RecordDeltaCache* cache) const {
    DiffStates(current.elementStates, m_reference.elementStates, result.elementStates, cache);
}

} // namespace Zaro
