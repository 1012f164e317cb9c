// The TCP receiver on a real connection over 127.0.0.1, run by the test thread.
#include "foundation/transport/TCPReciever.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nerio {
namespace {

// Records the order of what the socket layer tells it.
class EventReciever : public Zavediduver::Reciever {
public:
    void RecieveStreamed(const Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        events.push_back("bytes " + endpoint + " " + std::string(bytes.begin(), bytes.end()));
    }
    void RecieveDatagram(const Zavediduver::Buffer&, const std::string& endpoint) override {
        events.push_back("datagram " + endpoint);
    }
    void BeginStream(const std::string& endpoint) override { events.push_back("new " + endpoint); }
    void EndStream(const std::string& endpoint) override { events.push_back("end " + endpoint); }
    std::vector<std::string> events;
};

// Connected socket pairs over 127.0.0.1; the test thread runs the I/O context.
struct ConnectionsFixture : ::testing::Test {
    using tcp = boost::asio::ip::tcp;

    // Returns the client side; the server side is kept for writing.
    tcp::socket& Connect() {
        clients.push_back(std::make_unique<tcp::socket>(context));
        clients.back()->connect(listener.local_endpoint());
        servers.push_back(std::make_unique<tcp::socket>(context));
        listener.accept(*servers.back());
        return *clients.back();
    }
    // Runs handlers until `done` holds or ten seconds pass, then whatever else is ready.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            context.run_one_for(std::chrono::milliseconds(10));
        }
        context.poll();
    }
    ~ConnectionsFixture() override {
        for (auto& client : clients) {
            client->close();
        }
        context.poll();
    }

    boost::asio::io_context context;
    tcp::acceptor listener{context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    std::vector<std::unique_ptr<tcp::socket>> clients;
    std::vector<std::unique_ptr<tcp::socket>> servers;
    EventReciever reciever;
    TCPReciever reader{&reciever}; // outlives the handlers the destructor runs
};

TEST_F(ConnectionsFixture, AReplacedConnectionsLastBytesReachNoStream) {
    reader.StartConnection("s:1", &Connect());
    context.poll(); // a read waits on the first connection
    reader.StartConnection("s:1", &Connect());
    context.poll(); // and one on its replacement
    boost::asio::write(*servers[0], boost::asio::buffer("old", 3));
    boost::asio::write(*servers[1], boost::asio::buffer("new", 3));
    RunUntil([&] { return reciever.events.size() >= 3; });
    EXPECT_THAT(reciever.events, ::testing::ElementsAre("new s:1", "new s:1", "bytes s:1 new"));

    // The new connection reads on.
    reciever.events.clear();
    boost::asio::write(*servers[1], boost::asio::buffer("more", 4));
    RunUntil([&] { return !reciever.events.empty(); });
    EXPECT_THAT(reciever.events, ::testing::ElementsAre("bytes s:1 more"));
}

// However a connection ends, the receiver is told, so what the connection left half-read is
// freed then and not when (if ever) the same endpoint connects again.
TEST_F(ConnectionsFixture, AnEndedConnectionEndsItsStream) {
    struct Row {
        const char* name;
        std::function<void(tcp::socket& server, tcp::socket& client)> end;
    };
    const Row rows[] = {
        {"the peer closes", [](tcp::socket& server, tcp::socket&) { server.close(); }},
        {"the peer resets",
         [](tcp::socket& server, tcp::socket&) {
             server.set_option(boost::asio::socket_base::linger(true, 0));
             server.close();
         }},
        {"closed here", [](tcp::socket&, tcp::socket& client) { client.close(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reciever.events.clear();
        context.restart(); // the row before ran out of work
        tcp::socket& client = Connect();
        reader.StartConnection("s:1", &client);
        boost::asio::write(*servers.back(), boost::asio::buffer("half", 4));
        RunUntil([&] { return reciever.events.size() >= 2; });
        row.end(*servers.back(), client);
        RunUntil([&] { return reciever.events.size() >= 3; });
        EXPECT_THAT(reciever.events,
                    ::testing::ElementsAre("new s:1", "bytes s:1 half", "end s:1"));
    }
}

class ThrowingDisconnectHandler : public DisconnectHandler {
public:
    void Handle(const std::string&, DisconnectType) override {
        ++calls;
        throw std::runtime_error("handler failed");
    }
    int calls = 0;
};

TEST_F(ConnectionsFixture, AThrowingDisconnectHandlerCannotEndTheNetworkThread) {
    Zavediduver::LogCapture capture;
    ThrowingDisconnectHandler handler;
    reader.SetDisconnectHandler(&handler);
    reader.StartConnection("s:1", &Connect());
    reader.StartConnection("s:2", &Connect());
    context.poll();
    servers[0]->close(); // s:1 ends in order
    EXPECT_NO_THROW(RunUntil([&] { return handler.calls == 1; }));
    EXPECT_EQ(handler.calls, 1);
    boost::asio::write(*servers[1], boost::asio::buffer("abc", 3));
    RunUntil([&] { return reciever.events.size() >= 3; });
    EXPECT_THAT(reciever.events, ::testing::Contains("bytes s:2 abc")) << "reading goes on";
}

TEST(TCPReciever, ANewTcpConnectionIsAnnouncedOnTheNetworkThreadBeforeItsBytes) {
    using boost::asio::ip::tcp;
    boost::asio::io_context context;
    tcp::acceptor listener(context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    tcp::socket client(context);
    client.connect(listener.local_endpoint());
    tcp::socket server(context);
    listener.accept(server);
    boost::asio::write(server, boost::asio::buffer("abc", 3));

    EventReciever reciever;
    TCPReciever tcp(&reciever);
    tcp.StartConnection("s:1", &client);
    EXPECT_TRUE(reciever.events.empty()) << "the caller is not the network thread";
    while (reciever.events.size() < 2 && context.run_one_for(std::chrono::seconds(10)) > 0) {
    }
    EXPECT_THAT(reciever.events, ::testing::ElementsAre("new s:1", "bytes s:1 abc"));
    client.close();
    context.poll();
}

} // namespace
} // namespace Nerio
