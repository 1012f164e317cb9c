#pragma once

#include "core/session/snapshots/MapState.h"

namespace Zaro {

class RecordDeltaCache;

// Caches of the deltas of trap and of element tables, shared by the differs of a server.
struct SharedRecordDeltas {
    RecordDeltaCache* traps = nullptr;
    RecordDeltaCache* elements = nullptr;
};

// Turns a client's complete map state into a delta against the one that client last
// acknowledged, on the server thread. A delta only adds or replaces entries; it never
// removes one. The delta shares its records with the current state.
class MapStateDiffer {
public:
    // The entries of `current` that are new or whose record differs from the one
    // `reference` holds under the same number, in number order.
    static StateRecords ChangedRecords(const StateRecords& current, const StateRecords& reference);

    void SetOriginalState(const MapState& reference);
    bool HasOriginalState() const { return m_hasReference; }

    // The dialogue fields of `current`, base tick 0 (the packer sets it), and the entries
    // that are new or differ from the reference's; none before a reference is set. With
    // caches, a pair of tables already diffed is not diffed again.
    MapState Diff(const MapState& current, const SharedRecordDeltas& shared = {}) const;
    void DiffTrapStates(const MapState& current, MapState& result,
                        RecordDeltaCache* cache = nullptr) const;
    void DiffElementStates(const MapState& current, MapState& result,
                           RecordDeltaCache* cache = nullptr) const;

private:
    MapState m_reference;
    bool m_hasReference = false;
};

} // namespace Zaro
