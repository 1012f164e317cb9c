/*
 * Pins down the byte layout and limits of the stream, its buffer and the reader. The writing cases
 * check how capacity grows and what is left after the buffer is moved out. The reading cases check
 * that a read, seek, frame or count beyond the available bytes throws ReadError. Compile-time
 * assertions settle which types can be read raw.
 */
#include "foundation/utilities/BinaryStream.h"

#include "foundation/utilities/ByteReader.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace Zavediduver {
namespace {

TEST(BinaryStream, StartsEmptyWithNominalCapacity) {
    BinaryStream stream;
    EXPECT_EQ(stream.GetCapacity(), 64u);
    EXPECT_EQ(stream.GetPosition(), 0u);
    EXPECT_TRUE(stream.GetBuffer().empty());
    EXPECT_EQ(BinaryStream(10).GetCapacity(), 10u);
}

TEST(BinaryStream, CapacityDoublesOnceOnOverflowAndLargeWritesLandWhole) {
    std::vector<unsigned char> bytes(100);
    std::iota(bytes.begin(), bytes.end(), 0);
    BinaryStream stream;
    // 100 bytes do not fit the nominal 64, and one doubling to 128 is enough.
    stream.Write(bytes.data(), 100);
    EXPECT_EQ(stream.GetCapacity(), 128u);
    EXPECT_EQ(std::vector<unsigned char>(stream.GetBuffer().begin(), stream.GetBuffer().end()),
              bytes);
    EXPECT_EQ(stream.GetPosition(), 0u) << "writing does not advance the position";
}

TEST(BinaryStream, MoveBufferEmptiesTheStreamAndWritingStartsAgain) {
    BinaryStream stream;
    stream.WriteValue<uint32_t>(0x04030201);
    const Buffer taken = stream.MoveBuffer();
    // The low byte comes first, so 0x04030201 is stored as 1, 2, 3, 4.
    EXPECT_EQ(taken, (Buffer{1, 2, 3, 4}));
    EXPECT_TRUE(stream.GetBuffer().empty());
    // The capacity is back at its nominal value, not at zero, after the move.
    EXPECT_EQ(stream.GetCapacity(), 64u);
    stream.WriteValue<uint8_t>(9);
    EXPECT_EQ(stream.GetBuffer(), (Buffer{9}));
}

TEST(Buffer, SizedBufferIsZeroFilledAndAppends) {
    Buffer buffer(3);
    EXPECT_EQ(buffer, (Buffer{0, 0, 0}));
    const unsigned char more[] = {7, 8};
    buffer.AddToBuffer(more, 2);
    EXPECT_EQ(buffer, (Buffer{0, 0, 0, 7, 8}));
}

TEST(ByteReader, ReportsWhatWasShort) {
    const unsigned char bytes[] = {1, 2, 3};
    ByteReader in(bytes, sizeof bytes);
    // Takes bytes 1 and 2, which leaves one byte for the four-byte read below to fail on.
    EXPECT_EQ(in.Read<uint16_t>("first"), 0x0201);
    try {
        in.Read<uint32_t>("tile count");
        FAIL() << "read past the end";
    } catch (const ReadError& error) {
        EXPECT_STREQ(error.what(), "short read of tile count: needs 4 bytes, 1 left");
    }
    EXPECT_EQ(in.Remaining(), 1u) << "a failed read consumes nothing";
}

TEST(ByteReader, FramesAndSeeksStayInsideTheirRange) {
    const unsigned char bytes[] = {5, 6, 7, 8, 9};
    ByteReader in(bytes, sizeof bytes);
    // The outer reader moves past the three framed bytes, while the frame counts its own positions
    // from zero.
    ByteReader frame = in.Frame(3, "frame");
    EXPECT_EQ(in.Position(), 3u);
    EXPECT_EQ(frame.Size(), 3u);
    frame.Seek(2, "inside");
    EXPECT_EQ(frame.Read<uint8_t>("last"), 7);
    // The outer block still holds an 8 at this place, but the frame ends before it.
    EXPECT_THROW(frame.Read<uint8_t>("beyond frame"), ReadError);
    EXPECT_THROW(frame.Seek(4, "beyond frame"), ReadError);
    // Only bytes 8 and 9 are left in the outer reader.
    EXPECT_THROW(in.Frame(3, "frame larger than the rest"), ReadError);
}

TEST(ByteReader, CountLargerThanTheBytesLeftIsRefusedBeforeAllocating) {
    // The first four bytes read as a count of 4294967295, with only four bytes behind them.
    const unsigned char bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    ByteReader in(bytes, sizeof bytes);
    EXPECT_THROW(in.ReadCount(1, "items"), ReadError);
    const unsigned char oneMissingItem[] = {1, 0, 0, 0};
    ByteReader exact(oneMissingItem, sizeof oneMissingItem);
    EXPECT_THROW(exact.ReadCount(1, "items"), ReadError) << "the count's own bytes hold no item";
}

// Only types that every byte pattern is a value of can be read raw: a bool or an enumeration
// without a fixed underlying type would turn a stray byte into undefined behaviour.
template <typename T>
concept RawReadable = requires(ByteReader& in) {
    // The concept is false, not a compile error, for a type this call does not accept, so refusals
    // can be asserted too.
    in.Read<T>("field");
};
enum FixedKind : uint8_t { FixedA };
enum class ScopedKind { ScopedA };
enum UnfixedKind { UnfixedA };
static_assert(RawReadable<uint32_t> && RawReadable<float> && RawReadable<FixedKind> &&
              RawReadable<ScopedKind>);
static_assert(!RawReadable<bool> && !RawReadable<UnfixedKind> && !RawReadable<const int*>);

TEST(ByteReader, ReadsAnyNonZeroByteAsTrue) {
    const unsigned char bytes[] = {0, 1, 2, 0xFF};
    ByteReader in(bytes, sizeof bytes);
    EXPECT_FALSE(in.ReadBool("flag"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(in.ReadBool("flag"));
    }
}

} // namespace
} // namespace Zavediduver
