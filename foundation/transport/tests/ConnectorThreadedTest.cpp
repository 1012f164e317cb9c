#include "foundation/transport/TCPClientConnector.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace Nerio {
namespace {

using boost::asio::ip::tcp;
using namespace std::chrono_literals;

// A listening socket on 127.0.0.1, and the number of a port nothing listens on.
struct ConnectorFixture : ::testing::Test {
    ConnectorFixture() {
        listener.listen();
        tcp::acceptor probe(context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        closedPort = Zavediduver::ToString(probe.local_endpoint().port());
    }
    std::string ListeningPort() const {
        return Zavediduver::ToString(listener.local_endpoint().port());
    }

    boost::asio::io_context context;
    tcp::acceptor listener{context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    std::string closedPort; // the probe is closed again, so connecting there is refused
};

TEST_F(ConnectorFixture, ConnectReportsSuccessAndFailureInItsOwnWords) {
    Zavediduver::LogCapture capture;
    TCPClientConnector connector(context, 0);
    EXPECT_FALSE(TCPClientConnector(context).Connect("127.0.0.1", "http"))
        << "the port must be numeric";
    EXPECT_FALSE(TCPClientConnector(context).Connect("127.0.0.1", closedPort));
    EXPECT_TRUE(connector.Connect("127.0.0.1", ListeningPort()));
    EXPECT_TRUE(connector.GetSocket().is_open());
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("ERROR: Error connecting on TCP at 127.0.0.1:http",
                                       "ERROR: Error creating socket for 127.0.0.1:" + closedPort,
                                       "INFO: Client connected at 127.0.0.1:" + ListeningPort()));
}

TEST_F(ConnectorFixture, ConnectAsyncRunsExactlyOneCallbackOnTheNetworkThread) {
    struct Row {
        const char* name;
        std::string port;
        bool connects;
    };
    const Row rows[] = {{"listening", ListeningPort(), true}, {"refused", closedPort, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        context.restart();
        TCPClientConnector connector(context, 0);
        std::atomic<int> connected{0};
        std::atomic<int> failed{0};
        std::thread::id callbackThread;
        connector.ConnectAsync(
            "127.0.0.1", row.port,
            [&] {
                callbackThread = std::this_thread::get_id();
                ++connected;
            },
            [&] {
                callbackThread = std::this_thread::get_id();
                ++failed;
            });
        std::thread network([&] { context.run(); }); // returns once the attempt is over
        network.join();
        EXPECT_EQ(connected, row.connects ? 1 : 0);
        EXPECT_EQ(failed, row.connects ? 0 : 1);
        EXPECT_NE(callbackThread, std::this_thread::get_id());
    }
}

TEST_F(ConnectorFixture, DisconnectClosesOnTheNetworkThread) {
    TCPClientConnector connector(context, 0);
    ASSERT_TRUE(connector.Connect("127.0.0.1", ListeningPort()));
    tcp::socket accepted(context);
    listener.accept(accepted);

    auto work = boost::asio::make_work_guard(context);
    std::thread network([&] { context.run(); });
    connector.Disconnect();
    char byte = 0;
    boost::system::error_code error;
    accepted.read_some(boost::asio::buffer(&byte, 1), error); // the peer sees the close
    EXPECT_EQ(error, boost::asio::error::eof);
    work.reset();
    network.join();
    EXPECT_FALSE(connector.GetSocket().is_open());
    connector.Disconnect(); // a second one has nothing to close
}

} // namespace
} // namespace Nerio
