/*
 * Pins the byte form of a command header: four 32-bit little-endian fields and a flag byte, 17
 * bytes in all. Headers are written and read back, cut short, and read out of a received message.
 * The route members stay outside those bytes: a plain read leaves them zero, while
 * DeserializeReceived fills them from the message's own source and destination.
 */
#include "foundation/commands/CommandHeader.h"

#include "foundation/commands/IncomingCommand.h"

#include <gtest/gtest.h>

namespace Halvo {
namespace {

struct HeaderRow {
    const char* name;
    CommandHeader header;
    Zavediduver::Buffer bytes;
};

TEST(CommandHeader, IsSeventeenLittleEndianBytesWithoutTheRoute) {
    CommandHeader routed(0xAABBCCDD, 0x01020304, 0xFFFFFFFF, 9, 0);
    // Non-zero route values show that Serialize leaves them out: the output must still be 17 bytes
    // and both must read back as 0.
    routed.routeSource = 55;
    routed.routeDestination = 66;
    const HeaderRow rows[] = {
        {"reliable command",
         CommandHeader(1, 5, 7, 0, 1),
         {1, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"answer with wide fields and a route",
         routed,
         {0xDD, 0xCC, 0xBB, 0xAA, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0, 0}},
    };
    for (const HeaderRow& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::BinaryStream stream;
        row.header.Serialize(stream);
        EXPECT_EQ(stream.GetBuffer(), row.bytes);
        EXPECT_EQ(row.header.GetReadSize(), 17u);

        Zavediduver::ByteReader in(row.bytes.data(), row.bytes.size());
        const CommandHeader back = CommandHeader::Deserialize(in);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(back.source, row.header.source);
        EXPECT_EQ(back.commandId, row.header.commandId);
        EXPECT_EQ(back.number, row.header.number);
        EXPECT_EQ(back.respondsTo, row.header.respondsTo);
        EXPECT_EQ(back.flag, row.header.flag);
        EXPECT_EQ(back.routeSource, 0u);
        EXPECT_EQ(back.routeDestination, 0u);
    }
}

TEST(CommandHeader, EveryStrictPrefixIsAReadError) {
    const Zavediduver::Buffer bytes = {1, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1};
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        // The reader is told of length bytes only, from 0 up to 16; at 16 just the flag byte is
        // lacking and the read must still throw.
        Zavediduver::ByteReader in(bytes.data(), length);
        EXPECT_THROW(CommandHeader::Deserialize(in), Zavediduver::ReadError);
    }
}

TEST(CommandHeader, AReceivedHeaderIsRoutedAsItsMessageWasCredited) {
    Zavediduver::ClientData data;
    data.source = 12;
    data.destination = 3;
    // The header's source is 4 while the message is credited to 12, so a mix-up of the two would
    // show.
    data.payload = {4, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0xAB, 0xCD};
    Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
    const CommandHeader header = CommandHeader::DeserializeReceived(data, in);
    EXPECT_EQ(header.source, 4u);
    EXPECT_EQ(header.routeSource, 12u);
    EXPECT_EQ(header.routeDestination, 3u);

    // RestOf continues where the header read stopped, so getting exactly these two bytes proves
    // that the read consumed 17.
    EXPECT_EQ(IncomingCommand::RestOf(in), (Zavediduver::Buffer{0xAB, 0xCD}));
}

} // namespace
} // namespace Halvo
