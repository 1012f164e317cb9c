#include "foundation/transport/TCPClientConnector.h"
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/transport/LoopbackStack.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>

namespace Nerio {
namespace {

using boost::asio::ip::tcp;
using namespace std::chrono_literals;

// Whether the peer's side of a connection reads the end of the stream within two seconds.
bool SeesEndOfStream(tcp::socket& peer) {
    pollfd readable{peer.native_handle(), POLLIN, 0};
    if (::poll(&readable, 1, 2000) != 1) {
        return false; // still open
    }
    char byte = 0;
    boost::system::error_code error;
    peer.read_some(boost::asio::buffer(&byte, 1), error);
    return error == boost::asio::error::eof;
}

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

// The order in which the networked game client leaves a game: the connector closes, then the
// I/O context is stopped at once. The peer must see the end of the stream every time, and the
// same connector connects again for the next round.
TEST_F(ConnectorFixture, DisconnectThenStoppingTheContextClosesTheConnectionEveryTime) {
    TCPClientConnector connector(context, 0);
    Testing::NullReciever reciever;
    TCPReciever reader(&reciever);
    Testing::RecordingDisconnectHandler handler;
    reader.SetDisconnectHandler(&handler);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // The connect thread runs the context until the connect is over.
        std::atomic<bool> connected{false};
        connector.ConnectAsync(
            "127.0.0.1", ListeningPort(), [&] { connected = true; }, [] {});
        std::thread connecting([&] { context.run(); });
        connecting.join();
        context.restart();
        ASSERT_TRUE(connected);
        tcp::socket accepted(context);
        listener.accept(accepted);

        // The receiver thread reads the connection until the context is stopped.
        reader.StartConnection("server", &connector.GetSocket());
        std::thread recieving([&] { context.run(); });
        connector.Disconnect();
        context.stop();
        recieving.join();
        context.restart();
        ASSERT_TRUE(SeesEndOfStream(accepted));
    }
    context.poll(); // the last round's aborted read
    EXPECT_TRUE(handler.Recorded().empty()) << "closed here: nothing to report";
}

TEST_F(ConnectorFixture, DisconnectWithoutANetworkThreadClosesAndConnectWorksAgain) {
    struct Row {
        const char* name;
        bool stopped;
    };
    const Row rows[] = {{"the context never ran", false}, {"the context was stopped", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        context.restart();
        TCPClientConnector connector(context, 0);
        ASSERT_TRUE(connector.Connect("127.0.0.1", ListeningPort()));
        tcp::socket accepted(context);
        listener.accept(accepted);
        if (row.stopped) {
            context.stop();
        }
        connector.Disconnect();
        EXPECT_FALSE(connector.GetSocket().is_open());
        EXPECT_TRUE(SeesEndOfStream(accepted));
        ASSERT_TRUE(connector.Connect("127.0.0.1", ListeningPort()));
        tcp::socket again(context);
        listener.accept(again);
    }
}

} // namespace
} // namespace Nerio
