/*
 * Checks the TCP and UDP senders and receivers without a connected peer: null sockets are refused,
 * messages for unknown or malformed endpoints are dropped, and an endpoint holds one socket at a
 * time. The io_context runs handlers only when a test polls it, and poll returns how many ran, so
 * a result of 0 shows that a call queued no work.
 */
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/TCPSender.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/transport/UDPReciever.h"
#include "foundation/transport/UDPSender.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <boost/asio/io_context.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nerio {
namespace {

using Testing::NullReciever;

TEST(SocketLayer, MissingSocketsAreRefusedAtConstruction) {
    // The receiver is valid, so only the null socket can cause the throw.
    NullReciever reciever;
    EXPECT_THROW(UDPReciever(nullptr, &reciever), InvalidUDPRecieverConstruction);
    EXPECT_THROW(UDPSender(nullptr), InvalidUDPSenderConstruction);
}

TEST(SocketLayer, ATcpMessageForAnUnknownEndpointIsDroppedSilently) {
    Zavediduver::LogCapture capture;
    boost::asio::io_context context;
    boost::asio::ip::tcp::socket socket(context);
    TCPSender sender;
    sender.AddConnection("10.0.0.2:7777", &socket);
    Zavediduver::Buffer bytes = Testing::ToBytes(Testing::MakePacket(1, 17));
    // Only the address's last digit differs from the registered endpoint, so this also shows that
    // Send does not fall back to the one socket it holds.
    sender.Send(bytes, "10.0.0.3:7777");
    EXPECT_EQ(context.poll(), 0u) << "nothing was handed to the network thread";
    EXPECT_EQ(sender.GetSocket("10.0.0.2:7777"), &socket);
    sender.RemoveConnection("10.0.0.2:7777");
    EXPECT_EQ(sender.GetSocket("10.0.0.2:7777"), nullptr);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(SocketLayer, AnUnparsableUdpDestinationIsLoggedNotThrown) {
    Zavediduver::LogCapture capture;
    boost::asio::io_context context;
    boost::asio::ip::udp::socket socket(context, boost::asio::ip::udp::v4());
    UDPSender sender(&socket);
    // One text is empty, one lacks the port separator and one has a host name in place of a
    // numeric address; each must log one line, in this order.
    for (const char* endpoint : {"", "no-colon", "host.example:7777"}) {
        Zavediduver::Buffer bytes(40);
        EXPECT_NO_THROW(sender.Send(bytes, endpoint));
    }
    EXPECT_EQ(context.poll(), 0u) << "nothing to send";
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("ERROR: Invalid UDP endpoint \"\"",
                                       "ERROR: Invalid UDP endpoint \"no-colon\"",
                                       "ERROR: Invalid UDP endpoint \"host.example:7777\""));
}

TEST(SocketLayer, TheTcpReceiverKeepsOneSocketPerEndpoint) {
    boost::asio::io_context context;
    boost::asio::ip::tcp::socket first(context);
    boost::asio::ip::tcp::socket second(context);
    NullReciever reciever;
    TCPReciever tcp(&reciever);
    tcp.StartConnection("10.0.0.2:7777", &first);
    // Starting a registered endpoint again replaces its socket. The single removal below then
    // leaves nothing, so the first socket is not kept behind the second.
    tcp.StartConnection("10.0.0.2:7777", &second);
    EXPECT_EQ(tcp.GetSocket("10.0.0.2:7777"), &second);
    tcp.RemoveConnection("10.0.0.2:7777");
    EXPECT_EQ(tcp.GetSocket("10.0.0.2:7777"), nullptr);
    context.poll(); // the reads it posted find no connection and start nothing
}

} // namespace
} // namespace Nerio
