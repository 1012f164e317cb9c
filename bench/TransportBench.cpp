// The packet transport on 127.0.0.1: commands per second through a client and a peer stack,
// and the median round trip of one unreliable command, measured beside a plain Boost.Asio
// UDP echo of the same payload in the same run (the ratio is the figure to watch). Every
// benchmark is bounded in count and in time, and sends to 127.0.0.1 only.
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/transport/LoopbackStack.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/socket_base.hpp>
#include <chrono>
#include <poll.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Nerio::Testing::LoopbackStack;
using Zavediduver::ClientData;

constexpr uint32_t kPeerID = 1;
constexpr uint32_t kClientID = 10;       // what the peer's open firewall names the client
constexpr std::size_t kPayloadSize = 61; // a 17-byte command header and 44 bytes of data
constexpr auto kPatience = 5s;

ClientData Command(uint32_t index, uint8_t reliable, uint32_t source, uint32_t destination) {
    ClientData message;
    message.source = source;
    message.destination = destination;
    message.reliable = reliable;
    message.payload = Zavediduver::Buffer(kPayloadSize);
    message.payload[8] = static_cast<unsigned char>(index);
    return message;
}

struct Link {
    Link() : peer(LoopbackStack::Firewall::Open), client(LoopbackStack::Firewall::Closed) {
        client.ConnectTo(peer, kPeerID);
        peer.AcceptOne();
    }
    LoopbackStack peer;
    LoopbackStack client;
};

double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Frames of 20 commands, one wake each, as the game sends them.
void BM_TransportCommandsPerSecond(benchmark::State& state) {
    const auto reliable = static_cast<uint8_t>(state.range(0));
    constexpr uint32_t kCommands = 1000;
    constexpr uint32_t kFrame = 20;
    Link link;
    std::vector<ClientData> arrived;
    for (auto _ : state) {
        arrived.clear();
        const auto start = Clock::now();
        for (uint32_t first = 0; first < kCommands; first += kFrame) {
            for (uint32_t index = first; index < first + kFrame; ++index) {
                link.client.Push(Command(index, reliable, 0, kPeerID));
            }
            link.client.Wake();
            // Datagrams may be lost; the frame is over when its last one is due.
            link.peer.WaitFor([&] { return arrived.size() >= first + kFrame; },
                              reliable != 0 ? kPatience : 20ms, arrived);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(arrived.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCommands);
    state.counters["delivered"] = static_cast<double>(arrived.size());
}
BENCHMARK(BM_TransportCommandsPerSecond)
    ->ArgName("reliable")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Microseconds of each of `rounds` echo round trips of one unreliable command, in order (a
// lost one is no sample): the client's frame wakes its sender, the peer's main loop answers
// at once.
std::vector<double> TransportRoundTripSamples(Link& link, int rounds) {
    std::vector<double> samples;
    std::vector<ClientData> atPeer;
    std::vector<ClientData> atClient;
    for (int round = 0; round < rounds; ++round) {
        atPeer.clear();
        atClient.clear();
        const auto start = Clock::now();
        link.client.Push(Command(round, 0, 0, kPeerID));
        link.client.Wake();
        if (!link.peer.WaitFor([&] { return !atPeer.empty(); }, 200ms, atPeer)) {
            continue; // lost: not a sample
        }
        link.peer.Push(Command(round, 0, kPeerID, kClientID));
        link.peer.Wake();
        if (link.client.WaitFor([&] { return !atClient.empty(); }, 200ms, atClient)) {
            samples.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    return samples;
}

double TransportRoundTrip(Link& link, int rounds) {
    return Median(TransportRoundTripSamples(link, rounds));
}

// Whether a datagram is waiting within the timeout; keeps every wait bounded.
bool Readable(boost::asio::ip::udp::socket& socket, int timeoutMilliseconds) {
    pollfd entry{socket.native_handle(), POLLIN, 0};
    return ::poll(&entry, 1, timeoutMilliseconds) == 1;
}

// The same exchange with two bare UDP sockets and an echo thread.
double AsioUdpRoundTrip(int rounds) {
    using boost::asio::ip::udp;
    boost::asio::io_context context;
    const auto loopback = boost::asio::ip::make_address("127.0.0.1");
    udp::socket echo(context, udp::endpoint(loopback, 0));
    udp::socket client(context, udp::endpoint(loopback, 0));
    const udp::endpoint echoEndpoint = echo.local_endpoint();
    std::atomic<bool> stop{false};
    std::thread echoThread([&] {
        std::vector<unsigned char> buffer(2048);
        udp::endpoint from;
        while (!stop) {
            if (!Readable(echo, 20)) {
                continue;
            }
            boost::system::error_code error;
            const std::size_t n = echo.receive_from(boost::asio::buffer(buffer), from, 0, error);
            if (!error) {
                echo.send_to(boost::asio::buffer(buffer.data(), n), from, 0, error);
            }
        }
    });
    std::vector<double> samples;
    std::vector<unsigned char> payload(kPayloadSize, 7);
    std::vector<unsigned char> reply(2048);
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        client.send_to(boost::asio::buffer(payload), echoEndpoint);
        if (!Readable(client, 200)) {
            continue; // lost: not a sample
        }
        udp::endpoint from;
        client.receive_from(boost::asio::buffer(reply), from);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    stop = true;
    echoThread.join();
    return Median(samples);
}

void BM_TransportRoundTripBesideAsioUdpEcho(benchmark::State& state) {
    constexpr int kRounds = 300;
    Link link;
    double transport = 0;
    double plain = 0;
    for (auto _ : state) {
        transport = TransportRoundTrip(link, kRounds);
        plain = AsioUdpRoundTrip(kRounds);
    }
    state.counters["transport_median_us"] = transport;
    state.counters["asio_udp_median_us"] = plain;
    state.counters["ratio"] = plain > 0 ? transport / plain : 0;
}
BENCHMARK(BM_TransportRoundTripBesideAsioUdpEcho)->Iterations(1)->Unit(benchmark::kMillisecond);

// 6,000 round trips on one link without a pause, as a game's traffic goes on: the median of
// the last 300 against the first 300 ("growth", which the packets still listed from the last
// second must not drive up), and against a plain Boost.Asio UDP echo in the same run.
void BM_TransportRoundTripUnderSustainedTraffic(benchmark::State& state) {
    constexpr int kRounds = 6000;
    constexpr std::size_t kWindow = 300;
    Link link;
    double first = 0;
    double last = 0;
    double plain = 0;
    for (auto _ : state) {
        const std::vector<double> samples = TransportRoundTripSamples(link, kRounds);
        const std::size_t window = std::min(kWindow, samples.size());
        first = Median({samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(window)});
        last = Median({samples.end() - static_cast<std::ptrdiff_t>(window), samples.end()});
        plain = AsioUdpRoundTrip(static_cast<int>(kWindow));
    }
    state.counters["first_300_median_us"] = first;
    state.counters["last_300_median_us"] = last;
    state.counters["asio_udp_median_us"] = plain;
    state.counters["growth"] = first > 0 ? last / first : 0;
    state.counters["ratio"] = plain > 0 ? last / plain : 0;
}
BENCHMARK(BM_TransportRoundTripUnderSustainedTraffic)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
