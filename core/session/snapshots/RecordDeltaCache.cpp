/*
 * Answers a pair of tables from the stored deltas, or diffs it and stores the result, starting
 * afresh when the current table changes.
 */
#include "core/session/snapshots/RecordDeltaCache.h"

#include "core/session/snapshots/MapStateDiffer.h"

namespace Zaro {

const StateRecords& RecordDeltaCache::Changed(const StateRecords& current,
                                              const StateRecords& reference) {
    if (!current.SharesEntriesWith(m_current)) {
        // The copy raises the entries' use count, so a later change through Own() goes to other
        // storage.
        m_current = current;
        m_deltas.clear();
    }
    for (const Delta& delta : m_deltas) {
        if (delta.reference.SharesEntriesWith(reference)) {
            return delta.changed;
        }
    }
    if (m_deltas.size() == MaxReferences) {
        m_deltas.clear();
    }
    m_deltas.push_back({reference, MapStateDiffer::ChangedRecords(current, reference)});
    return m_deltas.back().changed;
}

} // namespace Zaro
