#pragma once

#include "foundation/utilities/Buffer.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

    void Write(const void* src, unsigned int len) {
        MakeRoom(len);
        m_bytes.AddToBuffer(src, len);
    }

    // Writes a plain field (integer, float, enumeration) raw at its own width. Inline, as
    // records are mostly fields of a few bytes.
    template <typename T> void WriteValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        MakeRoom(sizeof(T));
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        std::memcpy(m_bytes.data() + at, &value, sizeof(T));
    }

    const Buffer& GetBuffer() const { return m_bytes; }
    Buffer MoveBuffer();
    // Room for `bytes` in all, for a writer that knows its size beforehand.
    void Reserve(unsigned int bytes) {
        if (bytes > m_capacity) {
            m_capacity = bytes;
            m_bytes.reserve(bytes);
        }
    }
    // Empties the stream and keeps its storage, for a writer used again and again.
    void Clear() {
        m_bytes.clear();
        m_position = 0;
    }

    uint32_t GetCapacity() const { return m_capacity; }
    uint32_t GetPosition() const { return m_position; }

private:
    void MakeRoom(unsigned int len) {
        if (m_bytes.size() + len > m_capacity) {
            Grow();
        }
    }
    void Grow();

    uint32_t m_position = 0;
    uint32_t m_capacity;
    Buffer m_bytes;
};

} // namespace Zavediduver
