/*
 * Stores each cell as one bit in a row line and one in a column line. Insert and Erase change both
 * copies together, and Contains and Insert test only the row copy, so the two must never differ.
 */
#include "core/level/grid/CellBitLines.h"

#include <algorithm>

namespace Zaro {

void CellBitLines::Resize(int32_t columns, int32_t rows) {
    m_columns = std::max(columns, 0);
    m_rows = std::max(rows, 0);
    // Rounds up to whole words: 64 columns take one word, 65 take two.
    m_rowWords = (m_columns + 63) / 64;
    m_columnWords = (m_rows + 63) / 64;
    // The 2 extra words are the zero words at both ends of a line.
    m_rowBits.assign(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_rowWords + 2),
                     0);
    m_columnBits.assign(
        static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_columnWords + 2), 0);
}

bool CellBitLines::Insert(int32_t column, int32_t row) {
    uint64_t& word = m_rowBits[RowOffset(row) + static_cast<std::size_t>(column / 64)];
    // Column 70 is bit 6 of word 1, as 70 = 64 + 6.
    const uint64_t bit = uint64_t{1} << (column % 64);
    if ((word & bit) != 0) {
        return false;
    }
    word |= bit;
    m_columnBits[ColumnOffset(column) + static_cast<std::size_t>(row / 64)] |= uint64_t{1}
                                                                               << (row % 64);
    return true;
}

void CellBitLines::Erase(int32_t column, int32_t row) {
    m_rowBits[RowOffset(row) + static_cast<std::size_t>(column / 64)] &=
        ~(uint64_t{1} << (column % 64));
    m_columnBits[ColumnOffset(column) + static_cast<std::size_t>(row / 64)] &=
        ~(uint64_t{1} << (row % 64));
}

void CellBitLines::Clear() {
    std::fill(m_rowBits.begin(), m_rowBits.end(), 0);
    std::fill(m_columnBits.begin(), m_columnBits.end(), 0);
}

} // namespace Zaro
