// When the UDP sender sends at once and when it hands a datagram to the network thread, run
// by the test thread on 127.0.0.1. A datagram sent on the loopback is in the receiver's
// queue when the send returns, so what is waiting there tells which way a datagram went.
#include "foundation/transport/EndpointText.h"
#include "foundation/transport/TCPUDPSender.h"
#include "foundation/transport/UDPSender.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Nerio {
namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

struct DatagramFixture : ::testing::Test {
    // Every datagram waiting at the receiver, in the order they arrived.
    std::vector<std::string> Waiting() {
        std::vector<std::string> texts;
        while (receiver.available() > 0) {
            char bytes[64];
            udp::endpoint from;
            const std::size_t count = receiver.receive_from(boost::asio::buffer(bytes), from);
            texts.emplace_back(bytes, count);
        }
        return texts;
    }
    template <typename AnySender> void Send(AnySender& sender, const std::string& text) {
        Zavediduver::Buffer bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()) +
                                      text.size());
        sender.Send(bytes, EndpointText(receiver.local_endpoint()));
    }

    const boost::asio::ip::address kLoopback = boost::asio::ip::make_address("127.0.0.1");
    boost::asio::io_context context;
    // As the network thread's receive loop does, keeps a poll that empties the context from
    // stopping it.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{
        context.get_executor()};
    udp::socket socket{context, udp::endpoint(kLoopback, 0)};
    udp::socket receiver{context, udp::endpoint(kLoopback, 0)};
};

TEST_F(DatagramFixture, AStoppedNetworkThreadHoldsDatagramsAndTheLaterOnesQueueBehind) {
    UDPSender sender(&socket);
    Send(sender, "a");
    EXPECT_EQ(Waiting(), std::vector<std::string>{"a"}) << "sent by the calling thread";

    context.stop();
    Send(sender, "b");
    EXPECT_TRUE(Waiting().empty()) << "handed to the stopped network thread";
    context.restart();
    Send(sender, "c");
    EXPECT_TRUE(Waiting().empty()) << "behind the one handed over";
    context.poll();
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"b", "c"}));

    Send(sender, "d");
    EXPECT_EQ(Waiting(), std::vector<std::string>{"d"}) << "at once again";
}

TEST_F(DatagramFixture, ADatagramDoesNotOvertakeAStreamMessageWaitingForTheNetworkThread) {
    tcp::acceptor listener(context, tcp::endpoint(kLoopback, 0));
    tcp::socket client(context);
    tcp::socket server(context);
    client.connect(listener.local_endpoint());
    listener.accept(server);
    TCPUDPSender sender(&socket);
    sender.AddTCPConnection("s:1", &client);

    Zavediduver::Buffer message{1, 2, 3};
    sender.SendReliable(message, "s:1");
    Send(sender, "after the stream message");
    EXPECT_TRUE(Waiting().empty());
    context.poll();
    EXPECT_EQ(server.available(), 3u);
    EXPECT_EQ(Waiting(), std::vector<std::string>{"after the stream message"});

    Send(sender, "alone");
    EXPECT_EQ(Waiting(), std::vector<std::string>{"alone"});
}

} // namespace
} // namespace Nerio
