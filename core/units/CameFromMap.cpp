/*
 * Keeps the links in an insertion-ordered array and finds them through a table of slots probed
 * linearly. Insert and find both go through SlotOf, which needs a table that is not empty and has
 * a free slot. Growing rebuilds the table from the array, so the links themselves are the only
 * lasting record.
 */
#include "core/units/CameFromMap.h"

#include <stdexcept>

namespace Zaro {

namespace {

constexpr std::size_t kMinSlots = 16;

// Fibonacci hashing spreads the packed points, whose neighbours differ in a few low bits of
// either half, over the whole table.
std::size_t Spread(uint32_t key) {
    // Takes the upper half of the 64-bit product, where all bits of the key have had their effect;
    // SlotOf then masks it to the table size.
    return static_cast<std::size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> 32);
}

} // namespace

CameFromMap::CameFromMap(std::initializer_list<value_type> links) {
    Reserve(links.size());
    for (const value_type& link : links) {
        Insert(link.first, link.second);
    }
}

void CameFromMap::Reserve(std::size_t links) {
    m_links.reserve(links);
    std::size_t slots = kMinSlots;
    // Keeps the table at most half full: 20 links need 40 slots, which rounds up to 64.
    while (slots < 2 * links) {
        slots *= 2;
    }
    if (slots > m_slots.size()) {
        Rehash(slots);
    }
}

void CameFromMap::Rehash(std::size_t slots) {
    m_slots.assign(slots, 0);
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        // Stores index + 1, because 0 marks an empty slot.
        m_slots[SlotOf(m_links[i].first.GetKey())] = static_cast<uint32_t>(i + 1);
    }
}

std::size_t CameFromMap::SlotOf(uint32_t key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = Spread(key) & mask;
    // Ends at the key or at the first empty slot; a full table without the key would loop forever.
    // The mask wraps the probe and works only for power-of-two sizes.
    while (m_slots[slot] != 0 && m_links[m_slots[slot] - 1].first.GetKey() != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool CameFromMap::Insert(const GeometryLib::Point& node, const GeometryLib::Point& parent) {
    // Grows before the slot is looked up, since a rehash moves slots. With 16 slots the ninth link
    // makes 18 > 16 and doubles the table to 32.
    if (2 * (m_links.size() + 1) > m_slots.size()) {
        Rehash(m_slots.empty() ? kMinSlots : 2 * m_slots.size());
    }
    const std::size_t slot = SlotOf(node.GetKey());
    if (m_slots[slot] != 0) {
        return false;
    }
    m_links.emplace_back(node, parent);
    m_slots[slot] = static_cast<uint32_t>(m_links.size());
    return true;
}

CameFromMap::const_iterator CameFromMap::find(const GeometryLib::Point& node) const {
    if (m_slots.empty()) {
        return end();
    }
    const uint32_t index = m_slots[SlotOf(node.GetKey())];
    // The result points into the link array, so an Insert that reallocates the array invalidates
    // it.
    return index == 0 ? end() : begin() + (index - 1);
}

const GeometryLib::Point& CameFromMap::at(const GeometryLib::Point& node) const {
    const const_iterator link = find(node);
    if (link == end()) {
        throw std::out_of_range("CameFromMap: no link for the point");
    }
    return link->second;
}

bool CameFromMap::operator==(const CameFromMap& other) const {
    if (size() != other.size()) {
        return false;
    }
    // Nodes are unique in each map, so with equal sizes a one-way check is enough.
    for (const value_type& link : m_links) {
        const const_iterator known = other.find(link.first);
        if (known == other.end() || !(known->second == link.second)) {
            return false;
        }
    }
    return true;
}

} // namespace Zaro
