#pragma once

#include "core/session/snapshots/MapState.h"

namespace Zaro {

// Turns a client's complete map state into a delta against the one that client last
// acknowledged, on the server thread. A delta only adds or replaces entries; it never
// removes one. The delta shares its records with the current state.
class MapStateDiffer {
public:
    void SetOriginalState(const MapState& reference);
    bool HasOriginalState() const { return m_hasReference; }

    // The dialogue fields of `current`, base tick 0 (the packer sets it), and the entries
    // that are new or differ from the reference's; none before a reference is set.
    MapState Diff(const MapState& current) const;
    void DiffTrapStates(const MapState& current, MapState& result) const;
    void DiffElementStates(const MapState& current, MapState& result) const;

private:
    MapState m_reference;
    bool m_hasReference = false;
};

} // namespace Zaro
