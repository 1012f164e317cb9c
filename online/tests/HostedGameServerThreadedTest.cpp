// The hosted game server of the online tests under the abuse a public server meets: many
// connections dropped in every way, streams of half packets, an accept without descriptors.
// Everything runs on 127.0.0.1; the waits are for conditions and only bounded by patience.
#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/OvoloHeader.h"
#include "foundation/utilities/BinaryStream.h"
#include "online/GameServerAddress.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/session/SessionLevel.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Zaro::Testing {
namespace {

using boost::asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

HostedGameServer::Options ServerOptions() {
    HostedGameServer::Options options;
    options.map = BuildOpenSessionLevel(32, 40).BuildBytes();
    options.clientIds = {10};
    return options;
}

tcp::endpoint EndpointOf(const HostedGameServer& server) {
    const auto address = ZaroLobby::ParseGameServerAddress(server.Address());
    return tcp::endpoint(boost::asio::ip::make_address(address->host),
                         static_cast<unsigned short>(std::stoi(address->port)));
}

// The descriptors this process holds (the listing's own included, alike every time).
std::size_t OpenDescriptors() {
    std::size_t open = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++open;
    }
    return open;
}

bool WaitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A packet header of the game's protocol announcing `length` payload bytes.
Zavediduver::Buffer HeaderAnnouncing(uint32_t length) {
    Nerio::OvoloHeader header;
    header.protocol = HostedGameServer::kProtocol;
    header.source = 10;
    header.length = length;
    header.reliable = 1;
    Zavediduver::BinaryStream bytes;
    header.Serialize(bytes);
    return bytes.MoveBuffer();
}

// However 2,000 connections end (the peer's close, its reset, or bytes the server cannot frame
// on a connection the peer keeps open), the server closes and frees each, descriptor and all.
TEST(HostedGameServerThreaded, DroppedConnectionsLeaveNoDescriptorOpen) {
    enum class Drop { Close, Reset, Garbage };
    struct Row {
        const char* name;
        Drop drop;
        int connections;
    };
    const Row rows[] = {
        {"closed by the peer", Drop::Close, 800},
        {"reset by the peer", Drop::Reset, 800},
        {"garbage on a connection left open", Drop::Garbage, 400},
    };
    constexpr int kBatch = 100;
    HostedGameServer server(ServerOptions());
    server.Start();
    boost::asio::io_context context;
    tcp::socket(context).open(tcp::v4()); // the context's own descriptors come with a first socket
    const std::size_t baseline = OpenDescriptors();
    std::size_t accepted = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int done = 0; done < row.connections; done += kBatch) {
            std::vector<std::unique_ptr<tcp::socket>> clients;
            for (int i = 0; i < kBatch; ++i) {
                clients.push_back(std::make_unique<tcp::socket>(context));
                clients.back()->connect(EndpointOf(server));
            }
            accepted += kBatch;
            ASSERT_TRUE(WaitFor([&] { return server.AcceptedConnections() == accepted; }));
            boost::system::error_code ignored;
            for (const std::unique_ptr<tcp::socket>& client : clients) {
                if (row.drop == Drop::Reset) {
                    client->set_option(boost::asio::socket_base::linger(true, 0));
                }
                if (row.drop == Drop::Garbage) {
                    const std::string garbage(64, '\xff');
                    boost::asio::write(*client, boost::asio::buffer(garbage), ignored);
                } else {
                    client->close();
                }
            }
            ASSERT_TRUE(WaitFor([&] { return server.OpenConnections() == 0; }))
                << server.OpenConnections() << " still open";
            clients.clear();
        }
    }
    // At most the baseline: a descriptor the sanitizer runtime or the server's start held when
    // the baseline was taken may have closed since; a leak shows as more.
    EXPECT_TRUE(WaitFor([&] { return OpenDescriptors() <= baseline; }))
        << OpenDescriptors() << " descriptors open, " << baseline << " before";
}

// Each of 300 connections sends all but the last byte of a packet of the largest size, and
// closes only once all have sent. Nobody has been accepted by the firewall, so what they may
// hold together is capped, and the largest go first; once they close it is all freed.
TEST(HostedGameServerThreaded, HalfSentPacketsOfStrangersStayUnderTheCapAndGoWithTheirConnection) {
    constexpr uint32_t kPacket = Nerio::OvoloContinuiousDeserializer::kDefaultMaxPacketSize;
    constexpr std::size_t kCap = Nerio::OvoloContinuiousDeserializer::kDefaultUntrustedCap;
    constexpr int kConnections = 300;
    HostedGameServer server(ServerOptions());
    server.Start();
    const std::size_t baseline = server.BufferedStreamBytes();
    Zavediduver::Buffer bytes = HeaderAnnouncing(kPacket - Nerio::OvoloHeader::kSize);
    bytes.resize(kPacket - 1, 0x5a);

    boost::asio::io_context context;
    std::vector<std::unique_ptr<tcp::socket>> clients;
    std::size_t most = 0;
    for (int i = 0; i < kConnections; ++i) {
        clients.push_back(std::make_unique<tcp::socket>(context));
        clients.back()->connect(EndpointOf(server));
        boost::system::error_code dropped; // the server may close a stream it let go
        boost::asio::write(*clients.back(), boost::asio::buffer(bytes), dropped);
        most = std::max(most, server.BufferedStreamBytes());
    }
    // The last reads land after the writes return.
    for (int look = 0; look < 50; ++look) {
        most = std::max(most, server.BufferedStreamBytes());
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_LE(most, kCap);
    EXPECT_GT(most, std::size_t{kPacket} / 2) << "a stranger's packet may still be half sent";

    clients.clear(); // all close
    EXPECT_TRUE(WaitFor([&] { return server.BufferedStreamBytes() == baseline; }))
        << server.BufferedStreamBytes() << " bytes still held";
    EXPECT_TRUE(WaitFor([&] { return server.OpenConnections() == 0; }));
}

// Without a descriptor to take it, an accept fails; the connection waits in the listen queue
// and is taken once descriptors are free again.
TEST(HostedGameServerThreaded, AnAcceptFailingForWantOfDescriptorsIsTriedAgain) {
    HostedGameServer server(ServerOptions());
    server.Start();
    boost::asio::io_context context;
    tcp::socket client(context);
    client.open(tcp::v4()); // its descriptor before they run out

    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    rlimit lowered = original;
    lowered.rlim_cur = std::min<rlim_t>(original.rlim_cur, 4096);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> fillers;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) {
        fillers.push_back(fd);
    }
    ASSERT_EQ(errno, EMFILE);
    client.connect(EndpointOf(server)); // the kernel completes it; the accept has nothing
    const bool failed = WaitFor([&] { return server.FailedAccepts() > 0; });
    EXPECT_EQ(server.AcceptedConnections(), 0u);
    for (const int fd : fillers) {
        close(fd);
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);
    EXPECT_TRUE(failed) << "the accept never failed";

    EXPECT_TRUE(WaitFor([&] { return server.AcceptedConnections() == 1; }));
    tcp::socket later(context);
    later.connect(EndpointOf(server));
    EXPECT_TRUE(WaitFor([&] { return server.AcceptedConnections() == 2; })) << "and goes on";
}

} // namespace
} // namespace Zaro::Testing
