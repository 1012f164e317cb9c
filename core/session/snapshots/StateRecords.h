#pragma once

#include "core/elements/states/InteractiveMapElementState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Zaro {

// Sorts pairs by their number (`first`), and of a number met twice keeps the first pair.
template <typename Pair> void SortByNumberKeepingFirst(std::vector<Pair>& pairs) {
    // Stable, so that the first pair of a number leads its run and is the one kept.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.first < b.first; });
    pairs.erase(std::unique(pairs.begin(), pairs.end(),
                            [](const Pair& a, const Pair& b) { return a.first == b.first; }),
                pairs.end());
}

// The records of one part of a map state, by ascending number. The records are immutable and
// shared: a copy of the table shares its entries until either side changes one, and tables
// of consecutive snapshots share every record that did not change, so the server can keep a
// hundred snapshots per client and copy, diff and store them without cloning records. A
// table belongs to one thread at a time.
class StateRecords {
public:
    using Record = std::shared_ptr<const InteractiveMapElementState>;
    using value_type = std::pair<uint32_t, Record>;
    using Entries = std::vector<value_type>;
    using const_iterator = Entries::const_iterator;

    StateRecords() = default;
    // Entries in any order; a number met twice keeps its first record.
    static StateRecords FromEntries(Entries entries);
    // Entries already in strictly ascending number order, shared as they are: the owner of
    // `sorted` must not change it once it is handed out.
    static StateRecords FromSorted(std::shared_ptr<Entries> sorted);

    const_iterator begin() const { return Get().begin(); }
    const_iterator end() const { return Get().end(); }
    std::size_t size() const { return m_entries ? m_entries->size() : 0; }
    bool empty() const { return size() == 0; }

    const_iterator find(uint32_t number) const;
    bool contains(uint32_t number) const { return find(number) != end(); }
    // Throws std::out_of_range for a number not held.
    const Record& at(uint32_t number) const;
    // The entry to replace the record of; throws std::out_of_range for a number not held.
    Record& at(uint32_t number);

    // Adds the record unless the number is held; true when it was added.
    bool emplace(uint32_t number, Record record);
    void insert_or_assign(uint32_t number, Record record);
    void clear() { m_entries.reset(); }

    // A table with the entries of `over` laid over these: its records replace those of the
    // same number, and its other numbers are added.
    StateRecords Overlay(const StateRecords& over) const;

    // Same numbers holding equal records.
    bool operator==(const StateRecords& other) const;
    // Whether both hold the very same entries (a copy, or a table that was reused whole).
    bool SharesEntriesWith(const StateRecords& other) const {
        return m_entries == other.m_entries;
    }

private:
    const Entries& Get() const;
    // The entries, copied first when another table shares them.
    Entries& Own();
    Entries::iterator LowerBound(Entries& entries, uint32_t number);

    std::shared_ptr<Entries> m_entries; // null when empty
};

} // namespace Zaro
