// Two stacks made of the transport's parts talk over 127.0.0.1: a client (closed firewall)
// and a peer (open or first-from-id firewall), each with its I/O and sender threads.
#include "foundation/commands/CommandHeader.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "testsupport/transport/LoopbackStack.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace Nerio {
namespace {

using namespace std::chrono_literals;
using Testing::LoopbackStack;
using Zavediduver::ClientData;

// The id the client connects to. An open peer calls the client 10, the literal used for that id in
// the tests below.
constexpr uint32_t kPeerID = 1;
constexpr uint32_t kCommandID = 7;
// An upper bound for waits that must succeed. The 50 ms and 100 ms waits below are for outcomes
// that may rightly not come, so they must stay short.
constexpr auto kPatience = 10s;

// The data of command `index`: the index and a pattern that a cut or shifted payload would
// break.
Zavediduver::Buffer Data(uint32_t index) {
    // The pattern wraps at 256, so commands 1 and 257 carry the same 40 bytes and just the leading
    // index tells them apart. For index 40 the first pattern byte is 280 - 256 = 24.
    Zavediduver::BinaryStream stream;
    stream.WriteValue(index);
    for (uint32_t i = 0; i < 40; ++i) {
        stream.WriteValue(static_cast<uint8_t>(index * 7 + i));
    }
    return stream.MoveBuffer();
}

// Compares the flag with the argument, so passing 0 counts the messages that were not sent as
// reliable.
std::size_t CountReliable(const std::vector<ClientData>& messages, uint8_t reliable) {
    return static_cast<std::size_t>(std::count_if(
        messages.begin(), messages.end(), [&](const auto& m) { return m.reliable == reliable; }));
}

// A connected pair, ready once the constructor returns. The peer is declared first because the
// client connects to it; members are destroyed in reverse, so the client goes down while the peer
// still exists.
struct Connected {
    explicit Connected(LoopbackStack::Firewall peerMode,
                       LoopbackStack::Channels channels = LoopbackStack::Channels::TcpAndUdp)
        : peer(peerMode, channels), client(LoopbackStack::Firewall::Closed, channels) {
        // Both calls run on this thread, so the connect has to return before the peer accepts.
        // EXPECT is used because ASSERT macros return from the function and do not compile in a
        // constructor.
        EXPECT_TRUE(client.ConnectTo(peer, kPeerID));
        clientEndpoint = peer.AcceptOne();
    }
    LoopbackStack peer;
    LoopbackStack client;
    std::string clientEndpoint;
};

// Frames as the game sends them: a handful of messages, then one wake of the sender.
void SendInFrames(LoopbackStack& from, LoopbackStack& to, uint32_t total, uint32_t perFrame,
                  uint32_t source, uint32_t destination, std::vector<ClientData>& arrived) {
    // A fresh pusher on each call restarts the numbering, so command numbers match `index` below.
    // ExpectExchange relies on this to find the expected data and order.
    Halvo::CommandPusher pusher(from.Outgoing()); // numbers the commands from 0
    for (uint32_t first = 0; first < total; first += perFrame) {
        for (uint32_t index = first; index < first + perFrame && index < total; ++index) {
            // Even indexes are flagged reliable and odd ones are not, which lets a receiver tell
            // from the number alone how a command should have travelled.
            Halvo::CommandHeader header(source, kCommandID, 0, 0, index % 2 == 0 ? 1 : 0);
            header.routeSource = source;
            header.routeDestination = destination;
            pusher.PushGeneric(header, Data(index));
        }
        // Woken once after the whole frame is queued, so the sender finds several commands waiting
        // rather than one.
        from.Wake();
        // Counts the even indexes below the number sent so far, rounding up because index 0 is
        // even: 20 sent gives 10, and 1 sent gives 1.
        const std::size_t reliableSoFar = (std::min(total, first + perFrame) + 1) / 2;
        // Waits for this frame's reliable messages; datagrams get a moment on top.
        ASSERT_TRUE(to.WaitFor([&] { return CountReliable(arrived, 1) >= reliableSoFar; },
                               kPatience, arrived));
        // The result is ignored on purpose, since a lost datagram must not fail the test. After a
        // loss the count stays short and later frames use up the full 50 ms.
        to.WaitFor([&] { return arrived.size() >= std::min(total, first + perFrame); }, 50ms,
                   arrived);
    }
}

// `writer` is the source the sender wrote into the command header; `source` the one the
// receiving firewall credited.
void ExpectExchange(const std::vector<ClientData>& arrived, uint32_t total, uint32_t writer,
                    uint32_t source, uint32_t destination) {
    // The vector keeps arrival order and repeats, which the reliable check needs. The set forgets
    // order, since datagrams may arrive in any.
    std::vector<uint32_t> reliable;
    std::set<uint32_t> unreliable;
    for (const ClientData& message : arrived) {
        // Reading the header moves `in` past it, so what remains is the command data compared
        // below. The header must therefore be read first.
        Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
        const Halvo::CommandHeader header = Halvo::CommandHeader::DeserializeReceived(message, in);
        const uint32_t index = header.number;
        EXPECT_EQ(header.source, writer);
        EXPECT_EQ(header.routeSource, source);
        EXPECT_EQ(header.routeDestination, destination);
        // The flag inside the command and the one on the message came by different routes and must
        // agree.
        EXPECT_EQ(header.flag, message.reliable);
        EXPECT_EQ(Zavediduver::Buffer(in.Current(), in.Current() + in.Remaining()), Data(index))
            << "whole";
        if (message.reliable != 0) {
            reliable.push_back(index);
        } else {
            EXPECT_TRUE(unreliable.insert(index).second) << "no datagram twice";
        }
    }
    // The even numbers below `total`, as SendInFrames flagged them: a total of 4 gives 0 and 2.
    // Comparing whole vectors catches a loss, a repeat and a swap alike.
    std::vector<uint32_t> inOrder;
    for (uint32_t index = 0; index < total; index += 2) {
        inOrder.push_back(index);
    }
    EXPECT_EQ(reliable, inOrder);
    // Datagrams may be lost; on loopback at this pace nearly all arrive.
    EXPECT_GE(unreliable.size(), total / 2 * 9 / 10);
}

// The client sends first because the peer learns where client 10 is from that traffic; the way
// back depends on it.
TEST(Loopback, AThousandCommandsEachWayOverTcpAndUdp) {
    Connected link(LoopbackStack::Firewall::Open);
    std::vector<ClientData> atPeer;
    // The client does not know its id yet: it sends from 0 and the open firewall names it 10.
    SendInFrames(link.client, link.peer, 1000, 20, 0, kPeerID, atPeer);
    ExpectExchange(atPeer, 1000, 0, 10, kPeerID);
    EXPECT_GT(link.peer.Reads().streamed, 0);
    // At least, not equal: a datagram can be read and still be dropped before it becomes a
    // message.
    EXPECT_GE(static_cast<std::size_t>(link.peer.Reads().datagrams), CountReliable(atPeer, 0));

    std::vector<ClientData> atClient;
    // The destination is 10, the id the firewall gave, although the client itself wrote 0 as its
    // source.
    SendInFrames(link.peer, link.client, 1000, 20, kPeerID, 10, atClient);
    ExpectExchange(atClient, 1000, kPeerID, kPeerID, 10);
    EXPECT_TRUE(link.client.Disconnects().Recorded().empty());
}

// Runs the same exchange without a UDP channel. The even and odd flags stay mixed, so the
// unflagged half shows which way it took.
TEST(Loopback, TheLobbyWiringCarriesEverythingOverTcpInOrder) {
    Connected link(LoopbackStack::Firewall::Open, LoopbackStack::Channels::TcpOnly);
    std::vector<ClientData> atPeer;
    SendInFrames(link.client, link.peer, 200, 20, 0, kPeerID, atPeer);
    ExpectExchange(atPeer, 200, 0, 10, kPeerID);
    std::vector<ClientData> atClient;
    SendInFrames(link.peer, link.client, 200, 20, kPeerID, 10, atClient);
    ExpectExchange(atClient, 200, kPeerID, kPeerID, 10);
    // The plain sender processor has one channel, so even unflagged commands take TCP.
    EXPECT_EQ(atPeer.size(), 200u);
    EXPECT_EQ(atClient.size(), 200u);
    // No datagram was read on either side, so the unflagged commands cannot have slipped through
    // UDP.
    EXPECT_EQ(link.peer.Reads().datagrams, 0);
    EXPECT_EQ(link.client.Reads().datagrams, 0);
}

// The game side stops taking records for a while (a long frame) while the lobby sends more
// than its incoming queue holds: the stream waits, and every record arrives, in order.
TEST(Loopback, TheLobbyWiringLosesNothingWhileTheGameSideDoesNotTake) {
    Connected link(LoopbackStack::Firewall::Open, LoopbackStack::Channels::TcpOnly);
    // The peer's open firewall learns the client's id from its first record.
    std::vector<ClientData> atPeer;
    // One command of index 0, which is even and so reliable; SendInFrames returns once it has
    // arrived, and by then id 10 is known.
    SendInFrames(link.client, link.peer, 1, 1, 0, kPeerID, atPeer);
    constexpr uint32_t kTotal = 600;
    Halvo::CommandPusher pusher(link.peer.Outgoing());
    uint32_t pushed = 0;
    // The outgoing queue holds 256, so the records leave in frames.
    for (int frame = 0; frame < 100 && pushed < kTotal; ++frame) {
        // Fills just the free room of the outgoing queue. 600 records need at least three frames
        // at 256 a time; the limit of 100 frames ends the loop if the queue stops draining.
        while (pushed < kTotal && link.peer.Outgoing().write_available() > 0) {
            Halvo::CommandHeader header(kPeerID, kCommandID, 0, 0, 1);
            header.routeSource = kPeerID;
            header.routeDestination = 10;
            pusher.PushGeneric(header, Data(pushed));
            ++pushed;
        }
        link.peer.Wake();
        // Gives the sender thread time to empty the queue. The client's messages are not taken
        // during this loop, so its incoming side has to back up.
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(pushed, kTotal);
    std::vector<ClientData> atClient;
    // This wait is the first to take the client's messages, and what was held back can now flow.
    EXPECT_TRUE(
        link.client.WaitFor([&] { return atClient.size() >= kTotal; }, kPatience, atClient));
    // An exact count, so a record delivered twice fails here before the order is looked at.
    ASSERT_EQ(atClient.size(), kTotal);
    for (uint32_t index = 0; index < kTotal; ++index) {
        Zavediduver::ByteReader in(atClient[index].payload.data(), atClient[index].payload.size());
        const Halvo::CommandHeader header =
            Halvo::CommandHeader::DeserializeReceived(atClient[index], in);
        ASSERT_EQ(header.number, index);
        EXPECT_EQ(Zavediduver::Buffer(in.Current(), in.Current() + in.Remaining()), Data(index));
    }
}

// Here the id written by the client decides who it is, so the commands carry 12 and the firewall
// must credit 12, not a new id.
TEST(Loopback, FirstFromIdTiesTheRegisteredIdToTheClientsEndpoints) {
    LoopbackStack peer(LoopbackStack::Firewall::FirstFromID);
    // The id has to be registered before the first packet. The endpoint is a placeholder that the
    // client's real one is expected to replace, on both channels.
    peer.Registry().AddClient(12, "unknown:0");
    LoopbackStack client(LoopbackStack::Firewall::Closed);
    ASSERT_TRUE(client.ConnectTo(peer, kPeerID));
    const std::string clientEndpoint = peer.AcceptOne();

    std::vector<ClientData> atPeer;
    // Both even and odd commands are sent, so the TCP and the UDP endpoint each get a chance to be
    // learned.
    SendInFrames(client, peer, 40, 10, 12, kPeerID, atPeer);
    ExpectExchange(atPeer, 40, 12, 12, kPeerID);
    std::string reliable;
    std::string unreliable;
    ASSERT_TRUE(peer.Registry().GetReliableClient(12, reliable));
    ASSERT_TRUE(peer.Registry().GetUnreliableClient(12, unreliable));
    EXPECT_EQ(reliable, clientEndpoint);
    EXPECT_EQ(unreliable, clientEndpoint) << "TCP and UDP share the client's port";
}

// Bytes from the peer that the client's reassembler cannot frame: its reliable channel is as
// good as dropped.
void SendUnframable(Connected& link, uint32_t protocol, uint32_t length) {
    // The header is altered after the packet is built, so 30 payload bytes still follow whatever
    // length it claims.
    Ovolo packet = Testing::MakePacket(1, 30, 1, kPeerID, 10);
    packet.header.protocol = protocol;
    packet.header.length = length;
    // Written straight to the stream, past the peer's sender threads, which would build their own
    // header.
    link.peer.SendRawStream(Testing::ToBytes(packet), link.clientEndpoint);
}

TEST(Loopback, DroppedConnectionsAreReportedWithTheirKind) {
    struct Row {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // convert to it.
        void (*drop)(Connected&);
        DisconnectType kind;
    };
    // Each row spoils one thing. The wrong protocol comes with a true length of 30, and the
    // oversized length with the right protocol.
    const Row rows[] = {
        {"peer resets", [](Connected& link) { link.peer.ResetConnection(); }, CONNECTION_RESET},
        {"peer closes in order", [](Connected& link) { link.peer.CloseConnection(); },
         END_OF_STREAM},
        {"peer sends a wrong protocol", [](Connected& link) { SendUnframable(link, 4918, 30); },
         OTHER_ERROR},
        {"peer sends a length over the cap",
         [](Connected& link) {
             // The length covers the payload alone, so a payload as large as the cap makes the
             // packet a header larger than it.
             SendUnframable(link, LoopbackStack::kProtocol,
                            OvoloContinuiousDeserializer::kDefaultMaxPacketSize);
         },
         OTHER_ERROR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new pair for each row, since a dropped connection cannot serve the next one.
        Connected link(LoopbackStack::Firewall::Open);
        std::vector<ClientData> atPeer;
        // Traffic runs first, so the drop hits a connection that is known to work.
        SendInFrames(link.client, link.peer, 4, 4, 0, kPeerID, atPeer);
        row.drop(link);
        std::vector<ClientData> atClient;
        ASSERT_TRUE(link.client.WaitFor(
            [&] { return !link.client.Disconnects().Recorded().empty(); }, kPatience, atClient));
        const auto recorded = link.client.Disconnects().Recorded();
        // One drop must give one report. A socket error following the first report would show up
        // as a second entry.
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].first, link.peer.Endpoint());
        EXPECT_EQ(recorded[0].second, row.kind);
        // The bytes that broke the stream must not surface as a message either.
        EXPECT_TRUE(atClient.empty());
    }
}

// The reverse of the in-order close above: the side that closes stays silent and the other one
// reports.
TEST(Loopback, TheClientsDisconnectReachesThePeerAsEndOfStream) {
    Connected link(LoopbackStack::Firewall::Open);
    link.client.CloseConnection();
    std::vector<ClientData> ignored;
    ASSERT_TRUE(link.peer.WaitFor([&] { return !link.peer.Disconnects().Recorded().empty(); },
                                  kPatience, ignored));
    const auto recorded = link.peer.Disconnects().Recorded();
    EXPECT_EQ(recorded.at(0).first, link.clientEndpoint);
    EXPECT_EQ(recorded.at(0).second, END_OF_STREAM);
    EXPECT_TRUE(link.client.Disconnects().Recorded().empty()) << "closed here: nothing to report";
}

TEST(Loopback, MalformedDatagramsAreDroppedAndReceivingGoesOn) {
    Connected link(LoopbackStack::Firewall::Open);
    std::vector<ClientData> atPeer;
    SendInFrames(link.client, link.peer, 2, 2, 0, kPeerID, atPeer); // the peer learns id 10

    const Zavediduver::Buffer good = Testing::ToBytes(Testing::MakePacket(1, 30, 0, kPeerID, 10));
    Ovolo lying = Testing::MakePacket(2, 30, 0, kPeerID, 10);
    // 30 payload bytes follow a header that claims 31.
    lying.header.length = 31;
    const std::string to = link.client.Endpoint();
    link.peer.SendRawDatagram(Testing::Slice(good, 0, 20), to); // shorter than a header
    link.peer.SendRawDatagram(Testing::ToBytes(lying), to);     // claims one byte more
    link.peer.SendRawDatagram(Zavediduver::Buffer(), to);       // empty
    // Sent last, so its arrival shows that receiving survived the three bad ones before it.
    link.peer.SendRawDatagram(good, to);

    std::vector<ClientData> atClient;
    ASSERT_TRUE(link.client.WaitFor([&] { return !atClient.empty(); }, kPatience, atClient));
    // The condition is never true, so this waits out the 100 ms and collects a bad datagram that
    // was delivered late by mistake.
    link.client.WaitFor([] { return false; }, 100ms, atClient);
    ASSERT_EQ(atClient.size(), 1u);
    EXPECT_EQ(atClient[0].payload, Testing::MakePacket(1, 30).payload);
    // Three counts the short, the lying and the good datagram; dropped ones are counted as reads
    // too.
    EXPECT_GE(link.client.Reads().datagrams, 3) << "the empty one may not be delivered at all";
}

// 30000 bytes plus headers still fit in one UDP datagram over IPv4, whose payload limit is 65507
// bytes.
TEST(Loopback, MessagesNearTheConfiguredBufferSizeArriveWhole) {
    Connected link(LoopbackStack::Firewall::Open);
    Zavediduver::Buffer big(30000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The pattern repeats after 256 bytes, as 13 is odd, so a piece shifted by a few bytes
        // does not match.
        big[i] = static_cast<unsigned char>(i * 13);
    }
    Halvo::CommandPusher pusher(link.client.Outgoing());
    // The same data goes once over TCP and once over UDP.
    for (uint8_t reliable : {1, 0}) {
        Halvo::CommandHeader header(0, kCommandID, 0, 0, reliable);
        header.routeDestination = kPeerID;
        pusher.PushGeneric(header, big);
    }
    link.client.Wake();
    std::vector<ClientData> atPeer;
    // Both must arrive, so unlike in SendInFrames a lost datagram fails this test.
    ASSERT_TRUE(link.peer.WaitFor([&] { return atPeer.size() == 2; }, kPatience, atPeer));
    for (const ClientData& message : atPeer) {
        SCOPED_TRACE(static_cast<int>(message.reliable));
        ASSERT_EQ(message.payload.size(), Halvo::CommandHeader::Size + big.size());
        EXPECT_TRUE(std::equal(big.begin(), big.end(),
                               message.payload.begin() + Halvo::CommandHeader::Size));
    }
}

// The lobby reads 4096 bytes at a time; its packets carry texts the peers wrote, of any
// length, so a packet spans many reads.
TEST(Loopback, TheLobbyWiringCarriesAPacketFiveTimesItsReadSizeWhole) {
    Connected link(LoopbackStack::Firewall::Open, LoopbackStack::Channels::TcpOnly);
    // 20000 / 4096 is 4.88, so the reader needs at least five reads before the packet is complete.
    Zavediduver::Buffer big(20000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<unsigned char>(i * 29 + 3);
    }
    Halvo::CommandPusher fromClient(link.client.Outgoing());
    Halvo::CommandHeader toPeer(0, kCommandID, 0, 0, 1);
    toPeer.routeDestination = kPeerID;
    fromClient.PushGeneric(toPeer, big);
    fromClient.PushGeneric(toPeer, Data(1)); // and the stream goes on after it
    link.client.Wake();
    std::vector<ClientData> atPeer;
    ASSERT_TRUE(link.peer.WaitFor([&] { return atPeer.size() == 2; }, kPatience, atPeer));
    ASSERT_EQ(atPeer[0].payload.size(), Halvo::CommandHeader::Size + big.size());
    EXPECT_TRUE(
        std::equal(big.begin(), big.end(), atPeer[0].payload.begin() + Halvo::CommandHeader::Size));
    // The small command behind the big one keeps its own size, 44 data bytes after the header, so
    // the split between the two packets fell in the right place.
    EXPECT_EQ(atPeer[1].payload.size(), Halvo::CommandHeader::Size + Data(1).size());
    EXPECT_TRUE(link.client.Disconnects().Recorded().empty());
    EXPECT_TRUE(link.peer.Disconnects().Recorded().empty());
}

// There is nothing to compare: the test passes if the destructors return. A sender or I/O thread
// that cannot be joined would leave it hanging.
TEST(Loopback, DestroyingStacksWithTrafficInFlightDoesNotHang) {
    for (int round = 0; round < 3; ++round) {
        Connected link(LoopbackStack::Firewall::Open);
        Halvo::CommandPusher fromClient(link.client.Outgoing());
        Halvo::CommandPusher fromPeer(link.peer.Outgoing());
        // 200 commands stay below the 256 the outgoing queue holds, so pushing needs no waiting.
        for (uint32_t index = 0; index < 200; ++index) {
            Halvo::CommandHeader toPeer(0, kCommandID, 0, 0, index % 2);
            toPeer.routeDestination = kPeerID;
            fromClient.PushGeneric(toPeer, Data(index));
            Halvo::CommandHeader toClient(kPeerID, kCommandID, 0, 0, index % 2);
            toClient.routeSource = kPeerID;
            toClient.routeDestination = 10;
            fromPeer.PushGeneric(toClient, Data(index));
        }
        link.client.Wake();
        // The round ends right after this wake, so the stacks are destroyed while commands may
        // still be queued or on the wire.
        link.peer.Wake();
    }
}

} // namespace
} // namespace Nerio
