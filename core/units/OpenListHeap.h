#pragma once

#include "foundation/geometry/Point.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Zaro {

// The open list of the A* search: a binary min-heap of entries keyed by their priority field.
// Its sift rules are fixed (rather than left to a standard-library heap) because they decide
// which of several equally cheap nodes is expanded first, and so which path a tap produces.
template <typename Entry> class BasicOpenListHeap {
public:
    bool Empty() const { return m_entries.empty(); }
    std::size_t Size() const { return m_entries.size(); }
    const Entry& Top() const { return m_entries.front(); }
    // Keeps the storage, so that a reused heap does not allocate again.
    void Clear() { m_entries.clear(); }

    // The entry rises while its parent's priority is strictly greater.
    void Push(const Entry& entry) {
        // Parents move down into the hole until the entry's place is found, which ends as the
        // swaps of the rule above would.
        m_entries.push_back(entry);
        std::size_t index = m_entries.size() - 1;
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (m_entries[parent].priority <= entry.priority) {
                break;
            }
            m_entries[index] = m_entries[parent];
            index = parent;
        }
        m_entries[index] = entry;
    }

    // Removes the top; the last entry takes its place and sinks toward the child of smaller
    // priority (the left one on a tie) while that child's priority is not greater than its own.
    // The heap must not be empty.
    void Pop() {
        const Entry last = m_entries.back();
        m_entries.pop_back();
        const std::size_t size = m_entries.size();
        if (size == 0) {
            return;
        }
        Entry* entries = m_entries.data();
        const auto priority = last.priority;
        std::size_t index = 0;
        // Two levels a step while the four grandchildren exist: their priorities are read
        // while the children are compared, which halves the chain of dependent reads that a
        // pop waits on. The choices are those of the level-by-level rule below.
        while (4 * index + 6 < size) {
            const std::size_t left = 2 * index + 1;
            const std::size_t grandchildren = 4 * index + 3;
            const auto leftPriority = entries[left].priority;
            const auto rightPriority = entries[left + 1].priority;
            const auto g0 = entries[grandchildren].priority;
            const auto g1 = entries[grandchildren + 1].priority;
            const auto g2 = entries[grandchildren + 2].priority;
            const auto g3 = entries[grandchildren + 3].priority;
            // Added rather than branched on: which child is smaller is a coin toss for the
            // processor's predictor.
            const std::size_t right = static_cast<std::size_t>(rightPriority < leftPriority);
            const std::size_t child = left + right;
            if ((right != 0 ? rightPriority : leftPriority) > priority) {
                entries[index] = last;
                return;
            }
            entries[index] = entries[child];
            index = child;
            const auto first = right != 0 ? g2 : g0;
            const auto second = right != 0 ? g3 : g1;
            const std::size_t grandchild =
                grandchildren + 2 * right + static_cast<std::size_t>(second < first);
            if ((second < first ? second : first) > priority) {
                entries[index] = last;
                return;
            }
            entries[index] = entries[grandchild];
            index = grandchild;
        }
        for (;;) {
            std::size_t child = 2 * index + 1;
            if (child >= size) {
                break;
            }
            if (child + 1 < size) {
                child +=
                    static_cast<std::size_t>(entries[child + 1].priority < entries[child].priority);
            }
            if (entries[child].priority > priority) {
                break;
            }
            entries[index] = entries[child];
            index = child;
        }
        entries[index] = last;
    }

private:
    std::vector<Entry> m_entries;
};

using OpenListHeap = BasicOpenListHeap<GeometryLib::Point>;

} // namespace Zaro
