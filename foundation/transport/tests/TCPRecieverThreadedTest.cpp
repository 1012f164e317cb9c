// The TCP receiver on a real connection over 127.0.0.1, run by the test thread.
#include "foundation/transport/TCPReciever.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Nerio {
namespace {

// Records the order of what the socket layer tells it.
class EventReciever : public Zavediduver::Reciever {
public:
    void RecieveStreamed(const Zavediduver::Buffer&, const std::string& endpoint) override {
        events.push_back("bytes " + endpoint);
    }
    void RecieveDatagram(const Zavediduver::Buffer&, const std::string& endpoint) override {
        events.push_back("datagram " + endpoint);
    }
    void BeginStream(const std::string& endpoint) override { events.push_back("new " + endpoint); }
    std::vector<std::string> events;
};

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
    EXPECT_THAT(reciever.events, ::testing::ElementsAre("new s:1", "bytes s:1"));
    client.close();
    context.poll();
}

} // namespace
} // namespace Nerio
