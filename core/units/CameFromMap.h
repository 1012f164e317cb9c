#pragma once

#include "foundation/geometry/Point.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Zaro {

// The links of a search: each node to the node it was reached from. A search of a large maze
// reaches thousands of nodes, so the links lie in one array, in the order they were added,
// with an open-addressing index beside it: filling it costs two allocations, not one per
// link. Lookups and comparison behave as those of a hash map of the links: the order of the
// links takes no part in equality.
class CameFromMap {
public:
    using key_type = GeometryLib::Point;
    using mapped_type = GeometryLib::Point;
    using value_type = std::pair<GeometryLib::Point, GeometryLib::Point>;
    using const_iterator = const value_type*;
    using iterator = const_iterator;

    CameFromMap() = default;
    // A node given twice keeps its first link.
    CameFromMap(std::initializer_list<value_type> links);

    // Makes room for that many links, so that adding them does not grow the table.
    void Reserve(std::size_t links);
    // Returns false, and keeps the known link, when the node already has one.
    bool Insert(const GeometryLib::Point& node, const GeometryLib::Point& parent);

    std::size_t size() const { return m_links.size(); }
    bool empty() const { return m_links.empty(); }
    const_iterator begin() const { return m_links.data(); }
    const_iterator end() const { return m_links.data() + m_links.size(); }
    const_iterator find(const GeometryLib::Point& node) const;
    std::size_t count(const GeometryLib::Point& node) const { return find(node) == end() ? 0 : 1; }
    // Throws std::out_of_range for a node without a link.
    const GeometryLib::Point& at(const GeometryLib::Point& node) const;

    bool operator==(const CameFromMap& other) const;

private:
    // The slot where the node's index is, or the empty slot where it would go.
    std::size_t SlotOf(uint32_t key) const;
    void Rehash(std::size_t slots);

    std::vector<value_type> m_links;
    // Index + 1 of a link in m_links, 0 for an empty slot; a power of two in size, at most
    // half full.
    std::vector<uint32_t> m_slots;
};

} // namespace Zaro
