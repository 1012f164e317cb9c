#pragma once

#include "core/session/snapshots/MapState.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace Zaro {

// The complete map states a client received, by tick, so that each delta can be completed
// from the state it was made against. Runs on the client's thread.
class MapStateMerger {
public:
    static constexpr std::size_t Capacity = 100;

    // Keeps a copy unless the tick is held already; beyond the capacity the oldest tick goes.
    void AddMapState(uint32_t tick, const MapState& state);
    // The state held under the base tick with the delta's entries laid over it, and the
    // delta's dialogue fields and base tick. Without that base, the delta as it stands: the
    // server keeps sending against the same base until a newer acknowledgement moves it.
    MapState Merge(uint32_t baseTick, const MapState& delta) const;

    bool HasMapState(uint32_t tick) const { return m_states.contains(tick); }
    std::size_t GetCount() const { return m_states.size(); }
    // Ascending tick.
    const std::map<uint32_t, MapState>& GetRaw() const { return m_states; }

private:
    std::map<uint32_t, MapState> m_states;
};

} // namespace Zaro
