#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/tests/TransportTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace Nerio {
namespace {

using Testing::Concat;
using Testing::MakePacket;
using Testing::Slice;
using Testing::ToBytes;
using Zavediduver::Buffer;

const Buffer kFirst = ToBytes(MakePacket(1, 7));   // 40 bytes
const Buffer kSecond = ToBytes(MakePacket(2, 17)); // 50 bytes
const Buffer kEmpty = ToBytes(MakePacket(3, 0));   // a bare header

struct Read {
    std::string endpoint;
    Buffer bytes;
    std::vector<uint32_t> completed; // sequences expected from this read
};

struct Row {
    const char* name;
    std::vector<Read> reads;
    std::map<std::string, std::size_t> partialSizes; // what waits afterwards
};

TEST(Reassembly, ReadsComeOutAsWholePackets) {
    const Row rows[] = {
        {"two packets in one read", {{"a:1", Concat({kFirst, kSecond}), {1, 2}}}, {}},
        {"header split across reads",
         {{"a:1", Slice(kSecond, 0, 10), {}}, {"a:1", Slice(kSecond, 10, 50), {2}}},
         {}},
        {"a packet and ten bytes of the next",
         {{"a:1", Concat({kFirst, Slice(kSecond, 0, 10)}), {1}}},
         {{"a:1", 10}}},
        {"exactly a header buffered", {{"a:1", Slice(kSecond, 0, 33), {}}}, {{"a:1", 33}}},
        {"the rest of a buffered header",
         {{"a:1", Slice(kSecond, 0, 33), {}}, {"a:1", Slice(kSecond, 33, 50), {2}}},
         {}},
        {"two endpoints interleaved",
         {{"a:1", Slice(kFirst, 0, 20), {}},
          {"b:2", Slice(kSecond, 0, 20), {}},
          {"a:1", Concat({Slice(kFirst, 20, 40), Slice(kSecond, 0, 5)}), {1}},
          {"b:2", Slice(kSecond, 20, 50), {2}}},
         {{"a:1", 5}}},
        {"an empty payload at the end waits for more bytes",
         {{"a:1", kEmpty, {}}, {"a:1", kFirst, {3, 1}}},
         {}},
        {"one byte at a time",
         [] {
             std::vector<Read> reads;
             for (std::size_t i = 0; i < kSecond.size(); ++i) {
                 reads.push_back({"a:1", Slice(kSecond, i, i + 1), {}});
             }
             reads.back().completed = {2};
             return reads;
         }(),
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OvoloContinuiousDeserializer deserializer;
        for (const Read& read : row.reads) {
            std::vector<uint32_t> sequences;
            for (const Ovolo& packet : deserializer.ProcessNext(read.bytes, read.endpoint)) {
                EXPECT_EQ(packet, MakePacket(packet.header.sequence, packet.header.length));
                sequences.push_back(packet.header.sequence);
            }
            EXPECT_EQ(sequences, read.completed);
        }
        for (const char* endpoint : {"a:1", "b:2"}) {
            const auto expected = row.partialSizes.find(endpoint);
            EXPECT_EQ(deserializer.IsPartial(endpoint), expected != row.partialSizes.end())
                << endpoint;
        }
        // What waits is always the head of kSecond: its rest must complete exactly that packet.
        for (const auto& [endpoint, size] : row.partialSizes) {
            const auto& completed =
                deserializer.ProcessNext(Slice(kSecond, size, kSecond.size()), endpoint);
            ASSERT_EQ(completed.size(), 1u) << endpoint;
            EXPECT_EQ(completed[0].header.sequence, 2u);
        }
    }
}

TEST(Reassembly, HeadersAPeerCouldNotHaveSentBreakTheStream) {
    OvoloHeader wrongProtocol = MakePacket(5, 20).header;
    wrongProtocol.protocol = 4918;
    OvoloHeader oversized = MakePacket(6, 0).header;
    oversized.length = 40000;
    struct BadRow {
        const char* name;
        OvoloHeader header;
    };
    const BadRow rows[] = {{"wrong protocol", wrongProtocol}, {"length over the cap", oversized}};
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.name);
        OvoloContinuiousDeserializer deserializer;
        deserializer.SetMaxPacketSize(4096);
        // A good packet in front still comes out; the bad header and its partial bytes go.
        const Buffer bad = ToBytes(Ovolo(row.header, Buffer(20)));
        const auto& first = deserializer.ProcessNext(Concat({kFirst, Slice(bad, 0, 34)}), "a:1");
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].header.sequence, 1u);
        EXPECT_TRUE(deserializer.IsBroken("a:1"));
        EXPECT_FALSE(deserializer.IsPartial("a:1"));
        // The framing is lost, so later bytes from that stream are dropped, not parsed.
        EXPECT_TRUE(deserializer.ProcessNext(kSecond, "a:1").empty());
        EXPECT_FALSE(deserializer.IsPartial("a:1"));
        // Other endpoints are unaffected, and Reset forgets the broken stream.
        EXPECT_EQ(deserializer.ProcessNext(kSecond, "b:2").size(), 1u);
        deserializer.Reset();
        EXPECT_EQ(deserializer.ProcessNext(kSecond, "a:1").size(), 1u);
    }
}

TEST(Reassembly, ResettingOneEndpointLeavesTheOthers) {
    OvoloContinuiousDeserializer deserializer;
    deserializer.SetMaxPacketSize(1000);
    OvoloHeader oversized = MakePacket(6, 0).header;
    oversized.length = 5000;
    deserializer.ProcessNext(Slice(kFirst, 0, 10), "a:1");
    deserializer.ProcessNext(ToBytes(Ovolo(oversized, Buffer(8))), "b:2");
    deserializer.ProcessNext(Slice(kFirst, 0, 10), "c:3");
    deserializer.Reset("a:1");
    deserializer.Reset("b:2");
    EXPECT_FALSE(deserializer.IsPartial("a:1"));
    EXPECT_FALSE(deserializer.IsBroken("b:2"));
    EXPECT_TRUE(deserializer.IsPartial("c:3"));
    EXPECT_EQ(deserializer.ProcessNext(kSecond, "a:1").size(), 1u);
    EXPECT_EQ(deserializer.ProcessNext(kSecond, "b:2").size(), 1u);
}

TEST(Reassembly, APacketExactlyAtTheCapIsAccepted) {
    OvoloContinuiousDeserializer deserializer;
    deserializer.SetMaxPacketSize(33 + 100);
    EXPECT_EQ(deserializer.ProcessNext(ToBytes(MakePacket(1, 100)), "a:1").size(), 1u);
    EXPECT_TRUE(deserializer.ProcessNext(ToBytes(MakePacket(2, 101)), "a:1").empty());
    EXPECT_TRUE(deserializer.IsBroken("a:1"));
}

// A lobby client reads 4096 bytes at a time; its packets may still be far longer.
TEST(Reassembly, TheDefaultCapIsAMebibyteWhateverTheReadSize) {
    constexpr uint32_t kCap = OvoloContinuiousDeserializer::kDefaultMaxPacketSize;
    ASSERT_EQ(kCap, 1024u * 1024u);
    OvoloContinuiousDeserializer deserializer;
    const Ovolo largest = MakePacket(1, kCap - OvoloHeader::kSize);
    const Buffer bytes = ToBytes(largest);
    std::vector<Ovolo> completed;
    for (std::size_t from = 0; from < bytes.size(); from += 4096) {
        const auto& packets = deserializer.ProcessNext(
            Slice(bytes, from, std::min(bytes.size(), from + 4096)), "a:1");
        completed.insert(completed.end(), packets.begin(), packets.end());
    }
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0] == largest) << "whole";
    EXPECT_FALSE(deserializer.IsPartial("a:1"));

    EXPECT_TRUE(deserializer.ProcessNext(ToBytes(MakePacket(2, kCap - 32)), "a:1").empty());
    EXPECT_TRUE(deserializer.IsBroken("a:1")) << "one byte over the cap";
}

// Endpoints none of whose packets was accepted share one cap on what their partial packets
// hold: past it the largest goes first, its stream broken, whoever sent the last bytes. A
// trusted endpoint neither counts nor goes. Ending a stream frees what it held.
TEST(Reassembly, UntrustedPartialPacketsShareACapAndTheLargestGoesFirst) {
    OvoloContinuiousDeserializer deserializer;
    deserializer.SetMaxPacketSize(2000);
    deserializer.SetUntrustedCap(1000);
    const Buffer large = ToBytes(MakePacket(1, 1500));
    struct Step {
        const char* name;
        std::string endpoint;
        std::size_t bytes;               // leading bytes of the large packet
        std::vector<std::string> broken; // after this step
        std::size_t untrusted;
    };
    const Step steps[] = {
        {"a first part", "a:1", 600, {}, 600},
        {"a second endpoint", "b:2", 300, {}, 900},
        {"a trusted endpoint is not counted", "t:9", 1200, {}, 900},
        {"past the cap the largest goes", "c:3", 200, {"a:1"}, 500},
        {"the sender itself when it is the largest", "d:4", 700, {"a:1", "d:4"}, 500},
    };
    deserializer.Trust("t:9");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(deserializer.ProcessNext(Slice(large, 0, step.bytes), step.endpoint).empty());
        std::vector<std::string> broken;
        for (const char* endpoint : {"a:1", "b:2", "c:3", "d:4", "t:9"}) {
            if (deserializer.IsBroken(endpoint)) {
                broken.emplace_back(endpoint);
            }
        }
        EXPECT_EQ(broken, step.broken);
        EXPECT_EQ(deserializer.UntrustedBytes(), step.untrusted);
        EXPECT_LE(deserializer.UntrustedBytes(), 1000u);
    }
    EXPECT_TRUE(deserializer.IsPartial("t:9"));
    EXPECT_EQ(deserializer.BufferedBytes(), 500u + 1200u);
    for (const char* endpoint : {"a:1", "b:2", "c:3", "d:4", "t:9"}) {
        deserializer.Reset(endpoint);
    }
    EXPECT_EQ(deserializer.BufferedBytes(), 0u);
    EXPECT_EQ(deserializer.ProcessNext(large, "a:1").size(), 1u) << "a new stream starts clean";
}

TEST(Reassembly, RandomChunkingOfAStreamYieldsEveryPacketInOrder) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const uint32_t count = std::uniform_int_distribution<uint32_t>(1, 200)(random);
        std::vector<Buffer> packets;
        for (uint32_t sequence = 0; sequence < count; ++sequence) {
            // Real traffic always carries at least a 17-byte command header.
            const auto size = std::uniform_int_distribution<uint32_t>(17, 300)(random);
            packets.push_back(ToBytes(MakePacket(sequence, size)));
        }
        const Buffer stream = Concat(packets);

        OvoloContinuiousDeserializer deserializer;
        std::vector<uint32_t> sequences;
        std::size_t at = 0;
        while (at < stream.size()) {
            const std::size_t chunk = std::uniform_int_distribution<std::size_t>(1, 700)(random);
            const std::size_t end = std::min(stream.size(), at + chunk);
            for (const Ovolo& packet : deserializer.ProcessNext(Slice(stream, at, end), "a:1")) {
                ASSERT_EQ(packet, MakePacket(packet.header.sequence, packet.header.length));
                sequences.push_back(packet.header.sequence);
            }
            at = end;
        }
        ASSERT_EQ(sequences.size(), count);
        for (uint32_t i = 0; i < count; ++i) {
            EXPECT_EQ(sequences[i], i);
        }
        EXPECT_FALSE(deserializer.IsPartial("a:1"));
    }
}

} // namespace
} // namespace Nerio
