#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zavediduver {

// The payload record of commands that carry a single number.
class Uint32Serializable : public Serializable {
public:
    Uint32Serializable() = default;
    explicit Uint32Serializable(uint32_t value) : m_value(value) {}
    explicit Uint32Serializable(ByteReader& in) : m_value(in.Read<uint32_t>("u32 value")) {}
    // From the first four bytes of a block of `size` bytes.
    Uint32Serializable(const void* data, std::size_t size) {
        ByteReader in(data, size);
        m_value = in.Read<uint32_t>("u32 value");
    }

    static Uint32Serializable Deserialize(ByteReader& in) { return Uint32Serializable(in); }

    void Serialize(BinaryStream& stream) const override { stream.WriteValue(m_value); }
    uint32_t GetReadSize() const override { return 4; }

    uint32_t GetValue() const { return m_value; }
    bool operator==(const Uint32Serializable& other) const { return m_value == other.m_value; }
    void SetValue(uint32_t value) { m_value = value; }

private:
    uint32_t m_value = 0;
};

} // namespace Zavediduver
