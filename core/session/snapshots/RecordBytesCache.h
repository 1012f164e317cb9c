#pragma once

#include "core/session/snapshots/StateRecords.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"

#include <array>
#include <cstddef>

namespace Zaro {

class MapState;

// What the entries of the tables last written take on the wire (MapState::SerializeEntries),
// on the server thread. The replies of a step carry the same shared tables, so each table is
// written once and its bytes copied into every reply that sends it. Tables are immutable,
// and the cache keeps those it holds the bytes of, so a table is known by its entries alone.
class RecordBytesCache {
public:
    // Tables kept: those of a step's replies, complete and deltas, for a few bases at once.
    static constexpr std::size_t Capacity = 32;

    struct Entries {
        const Zavediduver::Buffer& traps;
        const Zavediduver::Buffer& elements;
    };

    // What the entries of the state's two tables write; valid until the next call.
    Entries Of(const MapState& state);

private:
    struct Written {
        StateRecords table;
        Zavediduver::BinaryStream bytes;
        bool used = false;
    };

    // The slot of the table's bytes, written now unless held; `keep` is not written over.
    std::size_t SlotOf(const StateRecords& table, std::size_t keep);

    std::array<Written, Capacity> m_written;
    std::size_t m_next = 0; // the slot written over next, the oldest
};

} // namespace Zaro
