#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace Zaro::testing {

// The dynamic class of a record. A reference parameter keeps a dereference out of the typeid
// operand, which clang refuses under -Werror.
template <typename Record> const std::type_info& TypeOf(const Record& record) {
    return typeid(record);
}

template <typename Record> Zavediduver::Buffer BytesOf(const Record& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return stream.MoveBuffer();
}

// Writes a record, checks that its read size is what it wrote, reads it back with `read`
// and checks that the copy writes the same bytes and consumed all of them.
template <typename Read> auto ExpectRoundTrip(const Zavediduver::Serializable& record, Read read) {
    const Zavediduver::Buffer bytes = BytesOf(record);
    EXPECT_EQ(record.GetReadSize(), bytes.size());
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    auto copy = read(in);
    EXPECT_TRUE(in.AtEnd()) << in.Remaining() << " bytes left unread";
    EXPECT_EQ(BytesOf(*copy), bytes);
    return copy;
}

} // namespace Zaro::testing
