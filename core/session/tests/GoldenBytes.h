#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace Zaro::testing {

// Little-endian bytes spelled field by field, for golden rows too long to read as a list.
class Bytes {
public:
    Bytes() = default;
    Bytes(std::initializer_list<unsigned char> bytes) : m_bytes(bytes) {}

    Bytes& U8(uint8_t value) { return Raw(&value, 1); }
    Bytes& U32(uint32_t value) { return Raw(&value, 4); }
    Bytes& U64(uint64_t value) { return Raw(&value, 8); }
    Bytes& F32(float value) { return Raw(&value, 4); }
    Bytes& Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        return Raw(text.data(), text.size());
    }
    Bytes& Append(const Zavediduver::Buffer& more) { return Raw(more.data(), more.size()); }

    operator Zavediduver::Buffer() const { return m_bytes; }

private:
    // Byte by byte: GCC's overflow warnings misread a bulk insert into a builder chain.
    Bytes& Raw(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_bytes.push_back(bytes[i]);
        }
        return *this;
    }

    Zavediduver::Buffer m_bytes;
};

template <typename Record> Zavediduver::Buffer BytesOf(const Record& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return stream.MoveBuffer();
}

// One record and its exact bytes. `write` yields what the record writes, `readSize` what it
// claims, `readsBack` reads the bytes and tells whether the result equals the record.
struct GoldenRow {
    std::string name;
    std::function<Zavediduver::Buffer()> write;
    std::function<uint32_t()> readSize;
    Zavediduver::Buffer bytes;
    std::function<bool(Zavediduver::ByteReader&)> readsBack;
};

template <typename Record, typename Read>
GoldenRow Golden(std::string name, Record record, Zavediduver::Buffer bytes, Read read) {
    return {std::move(name), [record] { return BytesOf(record); },
            [record] { return record.GetReadSize(); }, std::move(bytes),
            [record, read](Zavediduver::ByteReader& in) {
                const auto back = read(in);
                // Bytes as well: some records compare with a tolerance.
                return back == record && BytesOf(back) == BytesOf(record);
            }};
}

template <typename Record>
GoldenRow Golden(std::string name, Record record, Zavediduver::Buffer bytes) {
    return Golden(std::move(name), std::move(record), std::move(bytes),
                  [](Zavediduver::ByteReader& in) { return Record::Deserialize(in); });
}

// Each row writes exactly its bytes, claims their length, reads back equal from them using
// them all, and refuses every strict prefix of them with a read error.
inline void ExpectGoldenRows(const std::vector<GoldenRow>& rows) {
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.write(), row.bytes);
        EXPECT_EQ(row.readSize(), row.bytes.size());
        Zavediduver::ByteReader in(row.bytes.data(), row.bytes.size());
        EXPECT_TRUE(row.readsBack(in));
        EXPECT_TRUE(in.AtEnd()) << in.Remaining() << " bytes left unread";
        for (std::size_t length = 0; length < row.bytes.size(); ++length) {
            Zavediduver::ByteReader prefix(row.bytes.data(), length);
            EXPECT_THROW(row.readsBack(prefix), Zavediduver::ReadError)
                << "prefix of " << length << " bytes";
        }
    }
}

} // namespace Zaro::testing
