/*
 * Turns a state's trap and element tables into their wire bytes, finding each table among the held
 * slots or writing it into the next slot of a ring, and hands back references into those slots.
 */
#include "core/session/snapshots/RecordBytesCache.h"

#include "core/session/snapshots/MapState.h"

namespace Zaro {

RecordBytesCache::Entries RecordBytesCache::Of(const MapState& state) {
    static const Zavediduver::Buffer none;
    if (state.trapStates.empty() && state.elementStates.empty()) {
        return {none, none};
    }
    // Capacity is no slot index, so passing it as `keep` protects nothing.
    if (state.elementStates.empty()) {
        return {m_written[SlotOf(state.trapStates, Capacity)].bytes.GetBuffer(), none};
    }
    if (state.trapStates.empty()) {
        return {none, m_written[SlotOf(state.elementStates, Capacity)].bytes.GetBuffer()};
    }
    const std::size_t traps = SlotOf(state.trapStates, Capacity);
    // If the traps were found in slot 5 and m_next is 5, new elements go to slot 6 and the
    // returned trap bytes stay intact.
    const std::size_t elements = SlotOf(state.elementStates, traps);
    return {m_written[traps].bytes.GetBuffer(), m_written[elements].bytes.GetBuffer()};
}

std::size_t RecordBytesCache::SlotOf(const StateRecords& table, std::size_t keep) {
    for (std::size_t i = 0; i < Capacity; ++i) {
        if (m_written[i].used && m_written[i].table.SharesEntriesWith(table)) {
            return i;
        }
    }
    if (m_next == keep) {
        m_next = (m_next + 1) % Capacity;
    }
    const std::size_t slot = m_next;
    m_next = (m_next + 1) % Capacity;
    Written& written = m_written[slot];
    written.table = table;
    written.used = true;
    // The stream keeps its storage, so a slot written over allocates only to grow.
    written.bytes.Clear();
    MapState::SerializeEntries(written.bytes, table);
    return slot;
}

} // namespace Zaro
