/*
 * Keeps map state records in a vector sorted by number, shared between tables and copied on the
 * first change. Reads go through Get() and a binary search, while changes first call Own(), which
 * detaches the table from others that share its entries. Both the search and the merge in Overlay
 * need strictly ascending numbers.
 */
#include "core/session/snapshots/StateRecords.h"

#include <algorithm>
#include <stdexcept>

namespace Zaro {
namespace {

bool NumberLess(const StateRecords::value_type& entry, uint32_t number) {
    return entry.first < number;
}

} // namespace

StateRecords StateRecords::FromEntries(Entries entries) {
    SortByNumberKeepingFirst(entries);
    StateRecords table;
    if (!entries.empty()) {
        table.m_entries = std::make_shared<Entries>(std::move(entries));
    }
    return table;
}

// A null or empty vector leaves m_entries null, so tables built empty share entries with one
// another.
StateRecords StateRecords::FromSorted(std::shared_ptr<Entries> sorted) {
    StateRecords table;
    if (sorted != nullptr && !sorted->empty()) {
        table.m_entries = std::move(sorted);
    }
    return table;
}

const StateRecords::Entries& StateRecords::Get() const {
    static const Entries none;
    return m_entries ? *m_entries : none;
}

StateRecords::Entries& StateRecords::Own() {
    if (!m_entries) {
        m_entries = std::make_shared<Entries>();
    } else if (m_entries.use_count() > 1) {
        // Copies the vector but not the records, which both tables go on sharing.
        m_entries = std::make_shared<Entries>(*m_entries);
    }
    return *m_entries;
}

StateRecords::Entries::iterator StateRecords::LowerBound(Entries& entries, uint32_t number) {
    return std::lower_bound(entries.begin(), entries.end(), number, NumberLess);
}

StateRecords::const_iterator StateRecords::find(uint32_t number) const {
    const Entries& entries = Get();
    const auto found = std::lower_bound(entries.begin(), entries.end(), number, NumberLess);
    return found != entries.end() && found->first == number ? found : entries.end();
}

const StateRecords::Record& StateRecords::at(uint32_t number) const {
    const auto found = find(number);
    if (found == end()) {
        throw std::out_of_range("no map state record " + std::to_string(number));
    }
    return found->second;
}

StateRecords::Record& StateRecords::at(uint32_t number) {
    // Checked before Own(), so a number not held throws without copying shared entries.
    if (!contains(number)) {
        throw std::out_of_range("no map state record " + std::to_string(number));
    }
    Entries& entries = Own();
    return LowerBound(entries, number)->second;
}

bool StateRecords::emplace(uint32_t number, Record record) {
    if (contains(number)) {
        return false;
    }
    Entries& entries = Own();
    // The place is searched after Own(), which may have replaced the vector and so ended any
    // earlier iterator.
    entries.emplace(LowerBound(entries, number), number, std::move(record));
    return true;
}

void StateRecords::insert_or_assign(uint32_t number, Record record) {
    Entries& entries = Own();
    const auto place = LowerBound(entries, number);
    if (place != entries.end() && place->first == number) {
        place->second = std::move(record);
    } else {
        entries.emplace(place, number, std::move(record));
    }
}

StateRecords StateRecords::Overlay(const StateRecords& over) const {
    if (over.empty()) {
        return *this;
    }
    if (empty()) {
        return over;
    }
    auto merged = std::make_shared<Entries>();
    merged->reserve(size() + over.size());
    auto mine = begin();
    auto theirs = over.begin();
    while (mine != end() || theirs != over.end()) {
        // Merges two sorted runs: 1, 3 under 3, 5 gives 1 from this table, then 3 and 5 from
        // `over`. On the equal number this table's entry is skipped, so numbers stay unique.
        if (theirs == over.end() || (mine != end() && mine->first < theirs->first)) {
            merged->push_back(*mine++);
        } else {
            if (mine != end() && mine->first == theirs->first) {
                ++mine;
            }
            merged->push_back(*theirs++);
        }
    }
    return FromSorted(std::move(merged));
}

bool StateRecords::operator==(const StateRecords& other) const {
    if (SharesEntriesWith(other)) {
        return true;
    }
    if (size() != other.size()) {
        return false;
    }
    for (auto left = begin(), right = other.begin(); left != end(); ++left, ++right) {
        // Records behind the same pointer count as equal without being compared, so tables with
        // much in common compare quickly.
        if (left->first != right->first ||
            (left->second != right->second && *left->second != *right->second)) {
            return false;
        }
    }
    return true;
}

} // namespace Zaro
