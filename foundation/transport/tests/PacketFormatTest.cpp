/*
 * Pins the byte layout of a packet: a 33-byte little-endian header followed by the payload. One
 * test compares a whole packet with bytes written by hand, one checks header fields at fixed
 * offsets, and one feeds the reader truncated input. Serializing and reading back are tested
 * together, but the fixed bytes matter most, since a round trip alone would miss a change made to
 * both sides.
 */
#include "foundation/transport/Ovolo.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"

#include <gtest/gtest.h>

namespace Nerio {
namespace {

using Testing::ToBytes;

// Eight 4-byte fields and one flag byte make 33, and 17 payload bytes bring it to 50.
TEST(PacketFormat, GoldenUnreliablePacketIsFiftyBytes) {
    Ovolo packet;
    packet.header.protocol = 4919;
    packet.header.sequence = 2;
    packet.header.source = 1;
    packet.header.destination = 0;
    packet.header.reliable = 0;
    packet.header.length = 17;
    for (unsigned char i = 0; i < 17; ++i) {
        packet.payload.push_back(static_cast<unsigned char>(0xA0 + i));
    }

    // Low byte first: 4919 is 0x1337 and is written 37 13 00 00; the length 17 is 0x11.
    Zavediduver::Buffer expected = {0x37, 0x13, 0x00, 0x00, // protocol
                                    0x02, 0x00, 0x00, 0x00, // sequence
                                    0x00, 0x00, 0x00, 0x00, // ack
                                    0x00, 0x00, 0x00, 0x00, // ack bits
                                    0x00, 0x00, 0x00, 0x00, // unused
                                    0x01, 0x00, 0x00, 0x00, // source
                                    0x00, 0x00, 0x00, 0x00, // destination
                                    0x11, 0x00, 0x00, 0x00, // length
                                    0x00};                  // reliable
    expected.insert(expected.end(), packet.payload.begin(), packet.payload.end());

    const Zavediduver::Buffer bytes = ToBytes(packet);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 50u);
    EXPECT_EQ(packet.GetReadSize(), 50u);

    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(Ovolo::Deserialize(in), packet);
    EXPECT_TRUE(in.AtEnd());
}

TEST(PacketFormat, EveryHeaderFieldRoundTripsAtItsOffset) {
    // No byte value repeats among the first seven fields, so a swapped field or byte order shows.
    OvoloHeader header;
    header.protocol = 0x01020304;
    header.sequence = 0x05060708;
    header.ack = 0x090A0B0C;
    header.ackBits = 0x0D0E0F10;
    header.unused = 0x11121314;
    header.source = 0x15161718;
    header.destination = 0x191A1B1C;
    header.length = 0;
    header.reliable = 1;
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    ASSERT_EQ(bytes.size(), 33u);
    // Each index is the first byte of a field and holds its lowest byte: destination 0x191A1B1C
    // starts at 24 with 0x1C.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[8], 0x0C);
    EXPECT_EQ(bytes[16], 0x14);
    EXPECT_EQ(bytes[24], 0x1C);
    EXPECT_EQ(bytes[32], 0x01);

    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(OvoloHeader::Deserialize(in), header);
}

TEST(PacketFormat, ShortOrLyingBytesAreAReadError) {
    // 33 + 20 = 53 bytes, so the last row below offers 52.
    const Zavediduver::Buffer whole = ToBytes(Testing::MakePacket(3, 20));
    struct Row {
        const char* name;
        std::size_t size;
    };
    const Row rows[] = {{"empty", 0},
                        {"half a header", 16},
                        {"header only", 33},
                        {"payload one byte short", whole.size() - 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The reader gets a smaller size over the full buffer, so only its own bounds check can
        // stop it.
        Zavediduver::ByteReader in(whole.data(), row.size);
        EXPECT_THROW(Ovolo::Deserialize(in), Zavediduver::ReadError);
    }
}

} // namespace
} // namespace Nerio
