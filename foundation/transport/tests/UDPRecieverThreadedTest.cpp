// The UDP receiver's loop under receive errors, run by the test thread. A datagram socket
// connected to a port where nothing listens gets one "connection refused" for each datagram
// it sends there, on its next receive.
#include "foundation/transport/UDPReciever.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Nerio {
namespace {

using boost::asio::ip::udp;
using namespace std::chrono_literals;

class CountingReciever : public Zavediduver::Reciever {
public:
    void RecieveStreamed(const Zavediduver::Buffer&, const std::string&) override {}
    void RecieveDatagram(const Zavediduver::Buffer& bytes, const std::string&) override {
        datagrams.push_back(std::string(bytes.begin(), bytes.end()));
    }
    std::vector<std::string> datagrams;
};

struct UdpErrorsFixture : ::testing::Test {
    UdpErrorsFixture() {
        udp::socket probe(context, udp::endpoint(kLoopback, 0));
        peerPort = probe.local_endpoint().port();
        probe.close(); // nothing listens there now
        socket.connect(udp::endpoint(kLoopback, peerPort));
        reader.Start();
        EXPECT_EQ(context.run_one_for(2s), 1u) << "the first receive starts";
    }
    ~UdpErrorsFixture() override {
        socket.close();
        context.restart();
        context.poll();
    }

    // One datagram to the closed port, then the receive that fails for it.
    ::testing::AssertionResult Errors(int count) {
        for (int i = 0; i < count; ++i) {
            socket.send(boost::asio::buffer("x", 1));
            if (context.run_one_for(2s) != 1) {
                return ::testing::AssertionFailure() << "error " << i << " never arrived";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // A datagram from the connected port, listened on again for the moment. True when the
    // receiver got it.
    bool Delivers(const std::string& text) {
        const std::size_t before = reciever.datagrams.size();
        udp::socket peer(context, udp::endpoint(kLoopback, peerPort));
        peer.send_to(boost::asio::buffer(text), socket.local_endpoint());
        context.restart();
        context.run_one_for(2s); // returns at once when no receive waits
        return reciever.datagrams.size() == before + 1 && reciever.datagrams.back() == text;
    }

    const boost::asio::ip::address kLoopback = boost::asio::ip::make_address("127.0.0.1");
    boost::asio::io_context context;
    udp::socket socket{context, udp::endpoint(kLoopback, 0)};
    unsigned short peerPort = 0;
    CountingReciever reciever;
    UDPReciever reader{&socket, &reciever};
};

TEST_F(UdpErrorsFixture, AHundredErrorsInARowEndTheLoop) {
    Zavediduver::LogCapture capture;
    ASSERT_TRUE(Errors(UDPReciever::kMaxErrorsInARow));
    EXPECT_EQ(context.poll(), 0u);
    EXPECT_TRUE(context.stopped()) << "no receive is left waiting";
    EXPECT_FALSE(Delivers("late"));

    const std::vector<std::string> messages = capture.Messages();
    ASSERT_EQ(messages.size(), 101u);
    EXPECT_EQ(messages.front(), "WARN: Error receiving UDP packet [system:111]");
    EXPECT_EQ(messages.back(), "ERROR: Stopped receiving UDP after repeated errors");
}

TEST_F(UdpErrorsFixture, ADatagramBetweenErrorsStartsTheCountAgain) {
    ASSERT_TRUE(Errors(UDPReciever::kMaxErrorsInARow - 1));
    EXPECT_TRUE(Delivers("between"));
    ASSERT_TRUE(Errors(UDPReciever::kMaxErrorsInARow - 1));
    EXPECT_TRUE(Delivers("still receiving"));
}

} // namespace
} // namespace Nerio
