#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zaro {

// A set of cells of a grid's cell table (columns and rows counted with the ring of blocked
// cells), kept twice as bits: along every row and along every column, so that a scan of
// either tests 64 cells at once. Bit i of a row is the cell of table column i; bit i of a
// column is the cell of table row i. Every line has a zero word before its first and after
// its last, so a scan may read the word beside any word of the line.
class CellBitLines {
public:
    // Empties the set and gives it the shape of a table of that many columns and rows.
    void Resize(int32_t columns, int32_t rows);
    int32_t Columns() const { return m_columns; }
    int32_t Rows() const { return m_rows; }
    // Words of a row's bits and of a column's bits, the zero words beside them not counted.
    int32_t RowWords() const { return m_rowWords; }
    int32_t ColumnWords() const { return m_columnWords; }

    // The cell must lie in the table.
    bool Contains(int32_t column, int32_t row) const {
        const uint64_t word = m_rowBits[RowOffset(row) + static_cast<std::size_t>(column / 64)];
        return (word >> (column % 64) & 1) != 0;
    }
    // Returns whether the cell was not in the set yet.
    bool Insert(int32_t column, int32_t row);
    void Erase(int32_t column, int32_t row);
    // Empties the set, keeping its shape.
    void Clear();

    // Word 0 of the line; words -1 and RowWords() (ColumnWords()) are zero.
    const uint64_t* Row(int32_t row) const { return m_rowBits.data() + RowOffset(row); }
    const uint64_t* Column(int32_t column) const {
        return m_columnBits.data() + ColumnOffset(column);
    }

private:
    std::size_t RowOffset(int32_t row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_rowWords + 2) + 1;
    }
    std::size_t ColumnOffset(int32_t column) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_columnWords + 2) + 1;
    }

    int32_t m_columns = 0;
    int32_t m_rows = 0;
    int32_t m_rowWords = 0;
    int32_t m_columnWords = 0;
    std::vector<uint64_t> m_rowBits;
    std::vector<uint64_t> m_columnBits;
};

} // namespace Zaro
