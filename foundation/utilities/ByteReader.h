#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Zavediduver {

// Thrown when a record's bytes end early or a count or length claims more than is left.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field type that every byte pattern is a valid value of. A bool, or an enumeration
// without a fixed underlying type, read raw from a stray byte of a file or a peer would be
// undefined behaviour: read those with ReadBool, or as the integer they are stored as.
template <typename T>
concept RawField = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> &&
                   !std::is_same_v<std::remove_cv_t<T>, bool> &&
                   (!std::is_enum_v<T> || requires(std::underlying_type_t<T> raw) { T{raw}; });

// Bounded read cursor over bytes that come from files and peers. Every record reader takes
// one, so the bounds checks live here and nowhere else: nothing is read past the end, and
// no count or length is believed beyond what the remaining bytes could hold.
class ByteReader {
public:
    ByteReader(const void* data, std::size_t size)
        : m_begin(static_cast<const unsigned char*>(data)), m_pos(m_begin), m_end(m_begin + size) {}
    explicit ByteReader(std::span<const unsigned char> bytes)
        : ByteReader(bytes.data(), bytes.size()) {}

    std::size_t Size() const { return static_cast<std::size_t>(m_end - m_begin); }
    std::size_t Remaining() const { return static_cast<std::size_t>(m_end - m_pos); }
    // Bytes consumed since the start of this reader's range.
    std::size_t Position() const { return static_cast<std::size_t>(m_pos - m_begin); }
    bool AtEnd() const { return m_pos == m_end; }
    const unsigned char* Current() const { return m_pos; }

    // Fails unless n more bytes are left; `what` names the field for the error text.
    void Require(std::size_t n, const char* what) const {
        if (n > Remaining()) {
            Fail(what, n);
        }
    }

    // Reads a plain field (integer, float, enumeration) stored raw at its own width.
    template <RawField T> T Read(const char* what) {
        Require(sizeof(T), what);
        T value;
        std::memcpy(&value, m_pos, sizeof(T));
        m_pos += sizeof(T);
        return value;
    }

    // A bool field is one byte; any non-zero byte reads as true.
    bool ReadBool(const char* what) { return Read<uint8_t>(what) != 0; }

    void ReadBytes(void* dst, std::size_t n, const char* what) {
        Require(n, what);
        if (n != 0) {
            std::memcpy(dst, m_pos, n);
        }
        m_pos += n;
    }

    // Returns the next n bytes in place and steps over them.
    const unsigned char* Take(std::size_t n, const char* what) {
        Require(n, what);
        const unsigned char* at = m_pos;
        m_pos += n;
        return at;
    }

    void Skip(std::size_t n, const char* what) { Take(n, what); }

    // Reads a u32 item count and checks that count items of at least minItemSize bytes each
    // fit in what is left, before any caller allocates for them.
    uint32_t ReadCount(std::size_t minItemSize, const char* what);

    // A string: u32 byte count, then the bytes, no terminator.
    std::string ReadString(const char* what);

    // A reader over the next n bytes (a size-framed record); this reader steps past them.
    ByteReader Frame(std::size_t n, const char* what) {
        const unsigned char* at = Take(n, what);
        return ByteReader(at, n);
    }

    // Moves to an offset from the start of this reader's range.
    void Seek(std::size_t offset, const char* what) {
        if (offset > Size()) {
            Fail(what, offset - Position());
        }
        m_pos = m_begin + offset;
    }

private:
    [[noreturn]] void Fail(const char* what, std::size_t needed) const;

    const unsigned char* m_begin;
    const unsigned char* m_pos;
    const unsigned char* m_end;
};

} // namespace Zavediduver
