/*
 * Drives the receiving and the sending processors without sockets or threads, with a clock the
 * tests set by hand. On the way in, bytes are framed, judged by the firewall and put on the
 * incoming queue, while their acks go to a second queue. On the way out, queued messages become
 * numbered packets handed to a recording sender, and acks decide which reliable ones are sent
 * again. The fixtures hold the shared queues, registry and clock; the processors point into them,
 * so those members must be declared first.
 */
#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nerio {
namespace {

using Testing::Concat;
using Testing::MakePacket;
using Testing::ToBytes;
using Zavediduver::Buffer;

constexpr const char* kServer = "10.0.0.2:7777";

// Takes the packet by value, so a table row can alter its copy and leave other packets alone.
Ovolo WithAck(Ovolo packet, uint32_t ack) {
    packet.header.ack = ack;
    return packet;
}

Ovolo WithProtocol(Ovolo packet, uint32_t protocol) {
    packet.header.protocol = protocol;
    return packet;
}

using ::testing::ElementsAre;

// The receiving side with one registered client, id 1 at kServer. The processor is declared last
// because it is built from pointers to the firewall and both queues.
struct RecieveFixture : ::testing::Test {
    RecieveFixture() {
        registry.AddClient(1, kServer);
        processor.SetTimer(&clock);
        processor.SetWakeable(&wakeable);
        // The time stamped on the acks that the tests expect.
        clock.SetStartTime(4321);
    }
    std::vector<Zavediduver::ClientData> Incoming() {
        std::vector<Zavediduver::ClientData> messages;
        // Empties the queue, so a call returns what came since the previous one. Acks below does
        // the same, which lets table rows share one fixture.
        incoming.consume_all([&](const Zavediduver::ClientData& m) { messages.push_back(m); });
        return messages;
    }
    std::vector<TimeStampedSequenceNumber> Acks() {
        std::vector<TimeStampedSequenceNumber> all;
        acks.consume_all([&](const TimeStampedSequenceNumber& a) { all.push_back(a); });
        return all;
    }

    Zavediduver::Timer clock;
    ClientEndpointManager registry;
    NetworkFirewall firewall{registry};
    AckQueue acks{256};
    Zavediduver::ClientDataQueue incoming{256};
    Testing::CountingWakeable wakeable;
    RecieverProcessor processor{&firewall, &acks, &incoming};
};

// The rule behind the table: an accepted unreliable packet queues its ack even when it is 0, a
// reliable one only when it is not 0, and a refused packet queues neither ack nor message.
TEST_F(RecieveFixture, PacketsAreJudgedThenQueuedWithTheirAcks) {
    struct Row {
        const char* name;
        Ovolo packet;
        std::string endpoint;
        bool delivered;
        std::vector<TimeStampedSequenceNumber> acks;
    };
    const Row rows[] = {
        {"unreliable from the server",
         WithAck(MakePacket(4, 17, 0), 9),
         kServer,
         true,
         {{9, 4321}}},
        {"unreliable with ack 0 still queues it", MakePacket(4, 17, 0), kServer, true, {{0, 4321}}},
        {"reliable with ack 0 queues no ack", MakePacket(4, 17, 1), kServer, true, {}},
        {"reliable with an ack queues it",
         WithAck(MakePacket(4, 17, 1), 3),
         kServer,
         true,
         {{3, 4321}}},
        {"wrong protocol", WithProtocol(MakePacket(4, 17, 0), 4918), kServer, false, {}},
        {"wrong endpoint", MakePacket(4, 17, 0), "10.0.0.9:7777", false, {}},
        {"unknown source id", MakePacket(4, 17, 0, 8), kServer, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counter runs on across rows, so each row looks at the difference.
        const int wakesBefore = wakeable.wakes;
        processor.RecieveDatagram(ToBytes(row.packet), row.endpoint);
        const auto messages = Incoming();
        // Checked before the ASSERT below, which would leave the test and skip it.
        EXPECT_EQ(Acks(), row.acks);
        ASSERT_EQ(messages.size(), row.delivered ? 1u : 0u);
        EXPECT_EQ(wakeable.wakes - wakesBefore, row.delivered ? 1 : 0);
        if (row.delivered) {
            EXPECT_EQ(messages[0].source, 1u);
            EXPECT_EQ(messages[0].destination, row.packet.header.destination);
            EXPECT_EQ(messages[0].reliable, row.packet.header.reliable);
            EXPECT_EQ(messages[0].payload, row.packet.payload);
        }
    }
}

TEST_F(RecieveFixture, TheFirewallsIdIsTheMessagesSource) {
    firewall.EnableOpenMode();
    // The packet names source 0 and comes from an endpoint that was not registered. Open mode
    // accepts it and gives the id 10, which must replace the 0 in the message.
    processor.RecieveStreamed(ToBytes(MakePacket(1, 17, 1, 0)), "10.0.0.5:4000");
    const auto messages = Incoming();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].source, 10u);
}

TEST_F(RecieveFixture, ARefusedPacketDropsTheRestOfItsRead) {
    // The middle packet is well formed but names source 8, which is not registered. The third
    // would pass alone and is lost with it, while the first has already been queued.
    const Buffer read = Concat(
        {ToBytes(MakePacket(1, 17)), ToBytes(MakePacket(2, 17, 1, 8)), ToBytes(MakePacket(3, 17))});
    processor.RecieveStreamed(read, kServer);
    const auto messages = Incoming();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].payload, MakePacket(1, 17).payload);
    EXPECT_EQ(wakeable.wakes, 0) << "only a fully accepted read wakes";
}

TEST_F(RecieveFixture, MalformedBytesAreDroppedWithoutEscaping) {
    const Buffer whole = ToBytes(MakePacket(1, 17, 0));
    Ovolo lying = MakePacket(2, 17, 0);
    // Only 17 bytes follow a header that claims 400.
    lying.header.length = 400;
    OvoloHeader oversized = MakePacket(3, 0).header;
    // Adding the 33 header bytes in 32 bits would wrap: 0xFFFFFFF0 + 33 gives 17, less than the 41
    // bytes that arrive. A size check done that way would let this packet through.
    oversized.length = 0xFFFFFFF0u;
    struct Row {
        const char* name;
        Buffer bytes;
    };
    const Row rows[] = {
        {"empty datagram", {}},
        {"shorter than a header", Testing::Slice(whole, 0, 20)},
        {"payload cut short", Testing::Slice(whole, 0, whole.size() - 1)},
        {"length claims more than arrived", ToBytes(lying)},
        {"length near the top of the range", ToBytes(Ovolo(oversized, Buffer(8)))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An exception leaving this call would end up in the I/O code, so the processor has to
        // handle read errors itself.
        EXPECT_NO_THROW(processor.RecieveDatagram(row.bytes, kServer));
        EXPECT_TRUE(Incoming().empty());
        EXPECT_TRUE(Acks().empty());
    }
    // Datagrams stand alone, so the bad ones must leave nothing behind that affects this one.
    processor.RecieveDatagram(whole, kServer);
    EXPECT_EQ(Incoming().size(), 1u) << "the next good datagram still goes through";
}

TEST_F(RecieveFixture, ABrokenStreamIsDroppedButOthersGoOn) {
    // Lowers the cap so that a claimed length of 5000 is already too large.
    processor.SetMaxPacketSize(1000);
    OvoloHeader oversized = MakePacket(3, 0).header;
    oversized.length = 5000;
    processor.RecieveStreamed(ToBytes(Ovolo(oversized, Buffer(8))), kServer);
    // A good packet, yet it must not arrive: after a bad header the start of the next packet in
    // the stream is unknown, so the stream stays broken.
    processor.RecieveStreamed(ToBytes(MakePacket(4, 17)), kServer);
    EXPECT_TRUE(Incoming().empty());
    EXPECT_TRUE(processor.IsStreamBroken(kServer)) << "what the socket layer asks";

    // Broken state belongs to one endpoint, so a second client's stream is unaffected.
    registry.AddClient(2, "10.0.0.3:7777");
    processor.RecieveStreamed(ToBytes(MakePacket(5, 17, 1, 2)), "10.0.0.3:7777");
    EXPECT_EQ(Incoming().size(), 1u);
    EXPECT_FALSE(processor.IsStreamBroken("10.0.0.3:7777"));
}

TEST_F(RecieveFixture, ANewStreamFromTheSameEndpointStartsClean) {
    struct Row {
        const char* name;
        Buffer leftOver; // what the dropped connection left behind
    };
    OvoloHeader oversized = MakePacket(3, 0).header;
    oversized.length = 0xFFFFF;
    // The first row leaves 30 of a packet's 50 bytes. If they were kept, the first 20 bytes of the
    // new connection would be taken for the missing rest.
    const Row rows[] = {
        {"half a packet", Testing::Slice(ToBytes(MakePacket(1, 17)), 0, 30)},
        {"a broken stream", ToBytes(Ovolo(oversized, Buffer(8)))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        processor.RecieveStreamed(row.leftOver, kServer);
        // Must come before the new connection's first bytes, since the endpoint text cannot tell
        // the two connections apart.
        processor.BeginStream(kServer); // reconnected: the server's text is the same
        processor.RecieveStreamed(ToBytes(MakePacket(2, 17)), kServer);
        const auto messages = Incoming();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].payload, MakePacket(2, 17).payload);
    }
}

TEST_F(RecieveFixture, RefusalsAreLoggedInTheirOwnWords) {
    Zavediduver::LogCapture capture;
    processor.RecieveDatagram(ToBytes(WithProtocol(MakePacket(4, 17, 0), 4918)), kServer);
    processor.RecieveDatagram(ToBytes(MakePacket(4, 17, 0)), "10.0.0.9:7777");
    // 20 bytes are fewer than the 33 of a header, so this fails while reading and is logged as an
    // error, not a warning.
    processor.RecieveDatagram(Buffer(20), kServer);
    // In a stream the wrong protocol is found while framing, before the firewall sees a packet,
    // hence a different line than for the datagram above.
    processor.RecieveStreamed(ToBytes(WithProtocol(MakePacket(4, 17, 0), 4918)), kServer);
    processor.RecieveStreamed(ToBytes(MakePacket(5, 17, 0)), kServer); // broken: dropped quietly
    // Five calls give four lines; ElementsAre also checks their order and that there is no fifth.
    EXPECT_THAT(capture.Messages(),
                ElementsAre("WARN: Recieved invalid packet from 10.0.0.2:7777",
                            "WARN: Recieved packet from invalid endpoint 10.0.0.9:7777",
                            "ERROR: Error occoured recieving packet from 10.0.0.2:7777",
                            "WARN: Dropped the stream from 10.0.0.2:7777: a packet header had a "
                            "wrong protocol or an oversized length"));
}

TEST_F(RecieveFixture, AFullQueueDropsInsteadOfBlocking) {
    // Room for one message and one ack, so the second and third datagram find both queues full.
    // The loop finishing at all shows that a full queue does not block.
    Zavediduver::ClientDataQueue tiny(1);
    AckQueue tinyAcks(1);
    RecieverProcessor small(&firewall, &tinyAcks, &tiny);
    for (uint32_t i = 0; i < 3; ++i) {
        small.RecieveDatagram(ToBytes(MakePacket(i, 17, 0)), kServer);
    }
    EXPECT_EQ(tiny.read_available(), 1u);
    EXPECT_EQ(tinyAcks.read_available(), 1u);
}

// A stream is reliable: what does not fit is held, in order, until the game side takes some
// (the stream reader reads no further meanwhile). A datagram that does not fit is dropped,
// and the drops of a flood cost one line.
TEST_F(RecieveFixture, AFullQueueHoldsAStreamsMessagesAndDropsDatagramsWithALine) {
    // Room for two, so a read of five packets leaves three to be held.
    Zavediduver::ClientDataQueue tiny(2);
    RecieverProcessor small(&firewall, &acks, &tiny);
    std::vector<Buffer> packets;
    for (uint32_t i = 1; i <= 5; ++i) {
        packets.push_back(ToBytes(MakePacket(i, 17)));
    }
    small.RecieveStreamed(Concat(packets), kServer);
    EXPECT_TRUE(small.HasHeldMessages());
    // Returns false while something is still held; here the queue is full and nothing can move.
    EXPECT_FALSE(small.PassHeldMessages());
    std::vector<Buffer> arrived;
    const auto take = [&] {
        tiny.consume_all([&](const Zavediduver::ClientData& m) { arrived.push_back(m.payload); });
    };
    take();
    // With 1 and 2 taken, 3 and 4 move up and 5 stays held, so the answer is still false. The next
    // round passes 5 and returns true.
    EXPECT_FALSE(small.PassHeldMessages());
    take();
    EXPECT_TRUE(small.PassHeldMessages());
    take();
    EXPECT_FALSE(small.HasHeldMessages());
    std::vector<Buffer> sent;
    for (uint32_t i = 1; i <= 5; ++i) {
        sent.push_back(MakePacket(i, 17).payload);
    }
    // Compares whole payloads in order, so a held message that was overtaken or passed twice would
    // show.
    EXPECT_EQ(arrived, sent);

    Zavediduver::LogCapture capture(Zavediduver::Logger::WARN);
    // Two of the five fit and three are dropped. The first drop writes the line, so it reports 0
    // earlier ones, and the next two add no line.
    for (uint32_t i = 0; i < 5; ++i) {
        small.RecieveDatagram(ToBytes(MakePacket(10 + i, 17, 0)), kServer);
    }
    EXPECT_EQ(tiny.read_available(), 2u);
    // Datagrams are not held even though the same processor holds stream messages.
    EXPECT_FALSE(small.HasHeldMessages());
    EXPECT_THAT(capture.Messages(),
                ElementsAre("WARN: incoming queue full, dropped a message from client 1 (0 more "
                            "dropped before it)"));
}

// The sender side of one client under a clock the test moves: the default durations (late
// 200 ms, timeout 1000 ms) unless a test changes them.
struct SendFixture : ::testing::Test {
    // The two endpoints of client 1 differ in their port, so the recorded endpoint tells which
    // channel a packet was meant for.
    SendFixture() {
        registry.AddReliableClient(1, "10.0.0.2:7777");
        registry.AddUnreliableClient(1, "10.0.0.2:8888");
        generator.SetProtocolID(4919);
        // The first packet of each test gets sequence 5.
        generator.SetLocalSequenceNumber(5);
        clock.SetStartTime(100);
    }
    void Queue(uint8_t reliable, uint32_t destination = 1) {
        Zavediduver::ClientData message;
        message.source = 0;
        message.destination = destination;
        message.reliable = reliable;
        message.payload = Buffer(17);
        // ASSERT works here because the function returns void; it ends this helper, not the
        // calling test.
        ASSERT_TRUE(outgoing.push(message));
    }
    // A pass as the sender thread runs it.
    void Pass(unsigned long now) {
        // The clock moves before the pass, so sends and timeouts see the same time. Sending comes
        // first, so acks queued before a pass influence headers only from the next pass on.
        clock.SetStartTime(now);
        processor.SendAvailableRequests();
        processor.ProcessRecievedPackets();
    }

    Zavediduver::Timer clock;
    ClientEndpointManager registry;
    AckQueue acks{256};
    Zavediduver::ClientDataQueue outgoing{256};
    PacketGenerator generator;
    // Reads the clock and takes acks from the queue through these pointers, so both must be
    // declared above it.
    PacketRTT rtt{&clock, &acks};
    Testing::RecordingSender sender;
    ReliableSenderProcessor processor{&sender, &registry, &generator, &rtt, &outgoing};
};

TEST_F(SendFixture, ReliableGoesOverTcpAndTheRestOverUdp) {
    Queue(1);
    Queue(0);
    Pass(100);
    const auto sent = sender.Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].reliable);
    EXPECT_EQ(sent[0].endpoint, "10.0.0.2:7777");
    EXPECT_EQ(sent[0].packet.header.sequence, 5u);
    EXPECT_FALSE(sent[1].reliable);
    EXPECT_EQ(sent[1].endpoint, "10.0.0.2:8888");
    // Both packets carry 5, so the reliable one did not use up the number. Two unreliable ones get
    // 5 and 6, as the last test shows.
    EXPECT_EQ(sent[1].packet.header.sequence, 5u);
    EXPECT_EQ(processor.GetPacketCache().Size(), 1u) << "only the reliable one is kept";
}

TEST_F(SendFixture, ThePlainProcessorSendsEverythingToTheReliableEndpoint) {
    // Shares the queue and generator with the fixture's processor, which is not run here and so
    // cannot take the message first.
    SenderProcessor plain(&sender, &registry, &generator, &rtt, &outgoing);
    Queue(0);
    plain.SendAvailableRequests();
    const auto sent = sender.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].reliable) << "the one channel's Send";
    EXPECT_EQ(sent[0].endpoint, "10.0.0.2:7777");
}

TEST_F(SendFixture, AMessageForAnUnknownClientIsDroppedUnrecorded) {
    Queue(1, 7);
    Pass(100);
    EXPECT_EQ(sender.Count(), 0u);
    // Nothing may wait for an ack of a packet that was not sent, or it would later count as lost.
    EXPECT_FALSE(rtt.HasWaitingAcks());
    EXPECT_EQ(processor.GetPacketCache().Size(), 0u);
}

TEST_F(SendFixture, SendingProblemsAreLoggedInTheirOwnWords) {
    Zavediduver::LogCapture capture;
    // This message has no receiver but still uses up sequence 5, so the reliable one behind it
    // becomes 6.
    Queue(0, 7);
    Queue(1);
    Pass(100);
    Pass(300); // the reliable packet (sequence 6) is late
    // Only the pass that times them out warns, and only over 2048.
    for (unsigned int sequence = 100; sequence < 100 + 2049; ++sequence) {
        // Adds 2049 numbers at time 300, all far beyond the 1000 ms timeout at 5000. By 9000 they
        // are gone, so the warning is not repeated.
        rtt.AddSentSequenceNumber(sequence);
    }
    Pass(5000);
    Pass(9000);
    EXPECT_THAT(capture.Messages(),
                ElementsAre("WARN: Invalid client ID 7while sending packet",
                            "INFO: Resending packet #6",
                            "WARN: Over 2050 packets has been lost, something is wrong"));
}

// The mode changes where the packet goes, not what it says: the endpoint is client 0's, while the
// header keeps destination 7.
TEST_F(SendFixture, ZeroClientModeSendsToClientZero) {
    registry.AddClient(0, "10.0.0.4:1");
    processor.TurnOnZeroClientMode();
    Queue(0, 7);
    Pass(100);
    const auto sent = sender.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].endpoint, "10.0.0.4:1");
    EXPECT_EQ(sent[0].packet.header.destination, 7u);
}

TEST_F(SendFixture, LateReliablePacketsAreResentOverUdpAtMostFourTimes) {
    Queue(1);
    Pass(100);
    // Kept for comparison, because a resend must be the same packet, sequence included.
    const Ovolo original = sender.Take().at(0).packet;
    struct Row {
        unsigned long now;
        bool resent;
        int count;
    };
    // Sent at 100, the packet is late from 300 and times out at 1100, both inclusive. Each pass
    // from 300 on resends it once until the count is 4; the timeout then clears the count to 0.
    const Row rows[] = {{299, false, 0}, {300, true, 1},  {301, true, 2},   {302, true, 3},
                        {303, true, 4},  {304, false, 4}, {1099, false, 4}, {1100, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.now);
        Pass(row.now);
        const auto sent = sender.Take();
        ASSERT_EQ(sent.size(), row.resent ? 1u : 0u);
        if (row.resent) {
            EXPECT_FALSE(sent[0].reliable);
            EXPECT_EQ(sent[0].endpoint, "10.0.0.2:8888");
            EXPECT_EQ(sent[0].packet, original) << "resent unchanged";
        }
        EXPECT_EQ(processor.GetResendTracker().GetResendCount(5), row.count);
    }
    EXPECT_EQ(processor.GetPacketCache().Size(), 0u) << "timed out";
    // The tracker must be cleared along with the cache, or its entries would pile up.
    EXPECT_EQ(processor.GetResendTracker().Size(), 0u);
}

TEST_F(SendFixture, AnAcknowledgementEndsResendsAndFeedsTheEstimate) {
    Queue(1);
    Pass(100);
    // Acknowledged at 250 for a packet sent at 100, so the first sample is 150 ms. The estimate
    // uses the time stamped on the ack, not the time of the pass that takes it.
    acks.push({5, 250});
    Pass(260);
    // 300 ms after the send, so without the ack the packet would be resent here.
    Pass(400);
    EXPECT_EQ(sender.Take().size(), 1u) << "only the first send";
    EXPECT_EQ(processor.GetPacketCache().Size(), 0u);
    EXPECT_EQ(processor.GetCongestionAnalyzer().GetSmoothedAverageRTT(), 150u);
}

TEST_F(SendFixture, UnreliablePacketsAreNeverResent) {
    Queue(0);
    Pass(100);
    sender.Take();
    // 400 ms after the send, past the 200 ms at which a reliable packet would go out again.
    Pass(500);
    EXPECT_EQ(sender.Count(), 0u);
}

TEST_F(SendFixture, TheGameClientsDurationsNeverResend) {
    // Late now equals the timeout of 1000 ms. At 1099 neither is due and at 1100 both are, so the
    // order of the two steps decides.
    rtt.SetLateDuration(1000);
    Queue(1);
    Pass(100);
    sender.Take();
    for (unsigned long now : {1099ul, 1100ul, 1200ul}) {
        Pass(now);
    }
    EXPECT_EQ(sender.Count(), 0u) << "the timeout step runs first and takes the packet";
}

TEST_F(SendFixture, AcknowledgementsOfOurPacketsReachTheNextHeaders) {
    // The builder keeps pointers to these counts and to the list of received acks, and the
    // generator points to the builder, so all must last until the final pass.
    AckProcessor::UseCounts counts;
    AckProcessor builder;
    builder.SetGeneratedAckCount(&counts);
    builder.SetRecvSequenceNumbers(rtt.GetRecievedAcks());
    generator.SetAckProcessor(&builder);
    Queue(0);
    Queue(0);
    Pass(100); // sequences 5 and 6
    sender.Take();
    acks.push({5, 120});
    acks.push({6, 130});
    Pass(140); // the acks are taken after this pass's sends
    // Queued after the pass that took the acks, so this is the first header that can carry them.
    Queue(0);
    Pass(150);
    const auto sent = sender.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet.header.ack, 6u);
    // `ack` holds the newest number, 6, and the lowest bit stands for the one before it, so a
    // value of 1 says that 5 arrived too.
    EXPECT_EQ(sent[0].packet.header.ackBits, 1u);
}

} // namespace
} // namespace Nerio
