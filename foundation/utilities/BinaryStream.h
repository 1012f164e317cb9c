#pragma once

#include "foundation/utilities/Buffer.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Zavediduver {

static_assert(std::endian::native == std::endian::little,
              "records are written as the host lays them out, which must be little-endian");

// Growable byte writer. The nominal capacity starts at 64 and doubles once whenever a write
// would overflow it, so a typical record is written with a handful of allocations.
class BinaryStream {
public:
    BinaryStream() : BinaryStream(64) {}
    explicit BinaryStream(unsigned int capacity) : m_capacity(capacity) {
        m_bytes.reserve(capacity);
    }

    void Write(const void* src, unsigned int len);

    // Writes a plain field (integer, float, enumeration) raw at its own width.
    template <typename T> void WriteValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        Write(&value, sizeof(T));
    }

    const Buffer& GetBuffer() const { return m_bytes; }
    Buffer MoveBuffer();
    // Empties the stream and keeps its storage, for a writer used again and again.
    void Clear() {
        m_bytes.clear();
        m_position = 0;
    }

    uint32_t GetCapacity() const { return m_capacity; }
    uint32_t GetPosition() const { return m_position; }

private:
    uint32_t m_position = 0;
    uint32_t m_capacity;
    Buffer m_bytes;
};

} // namespace Zavediduver
