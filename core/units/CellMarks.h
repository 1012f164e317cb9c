#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zaro {

// A set of cells of the grid's table, one bit per cell, so that a search's set stays in the
// processor's caches even on a large map. It remembers its cells in the order they came, and
// forgets them one by one, so that starting afresh costs what the last search marked, not the
// size of the map.
class CellMarks {
public:
    // Empties the set and makes room for cells 0 to count - 1.
    void Resize(std::size_t count) {
        if (count != m_count) {
            m_count = count;
            m_words.assign((count + 63) / 64, 0);
            m_cells.clear();
        } else {
            Clear();
        }
    }
    std::size_t Count() const { return m_count; }

    bool Contains(int32_t cell) const {
        const auto index = static_cast<std::size_t>(cell);
        return (m_words[index / 64] >> (index % 64) & 1) != 0;
    }
    // Returns false when the cell was already in the set.
    bool Insert(int32_t cell) {
        const auto index = static_cast<std::size_t>(cell);
        uint64_t& word = m_words[index / 64];
        const uint64_t bit = uint64_t{1} << (index % 64);
        if ((word & bit) != 0) {
            return false;
        }
        word |= bit;
        m_cells.push_back(cell);
        return true;
    }
    void Clear() {
        for (const int32_t cell : m_cells) {
            m_words[static_cast<std::size_t>(cell) / 64] = 0;
        }
        m_cells.clear();
    }
    // The cells in the order they were first inserted.
    const std::vector<int32_t>& InOrder() const { return m_cells; }

private:
    std::size_t m_count = 0;
    std::vector<uint64_t> m_words;
    std::vector<int32_t> m_cells;
};

} // namespace Zaro
