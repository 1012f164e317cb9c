#pragma once

#include "core/session/snapshots/StateRecords.h"

#include <cstddef>
#include <vector>

namespace Zaro {

// The changed records of one current table against each reference table asked for, on the
// server thread. The clients of a step are sent the same tables and most acknowledged the
// same snapshot, so each pair is diffed once a step and its delta shared by every reply.
// Tables are immutable, and the cache keeps those it was asked about, so a table is known
// by its entries alone and an address is never taken for another table's.
class RecordDeltaCache {
public:
    // Distinct references kept for one current table; a store holds at most a hundred per
    // client, and this bounds the memory held beyond them.
    static constexpr std::size_t MaxReferences = 256;

    // MapStateDiffer::ChangedRecords(current, reference), computed once per pair; valid until
    // the next call.
    const StateRecords& Changed(const StateRecords& current, const StateRecords& reference);

private:
    struct Delta {
        StateRecords reference;
        StateRecords changed;
    };

    StateRecords m_current;
    std::vector<Delta> m_deltas;
};

} // namespace Zaro
