#pragma once

#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/TCPClientConnector.h"
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/TCPSender.h"
#include "foundation/transport/TCPUDPReciever.h"
#include "foundation/transport/TCPUDPSender.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/Wakeable.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Nerio::Testing {

// Counts which kind of read reached the receive processor, then passes it on.
class ChannelCountingReciever : public Zavediduver::Reciever {
public:
    explicit ChannelCountingReciever(Zavediduver::Reciever& next) : m_next(&next) {}
    void RecieveStreamed(const Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        ++streamed;
        m_next->RecieveStreamed(bytes, endpoint);
    }
    void RecieveDatagram(const Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        ++datagrams;
        m_next->RecieveDatagram(bytes, endpoint);
    }
    void BeginStream(const std::string& endpoint) override { m_next->BeginStream(endpoint); }
    void EndStream(const std::string& endpoint) override { m_next->EndStream(endpoint); }
    bool IsStreamBroken(const std::string& endpoint) const override {
        return m_next->IsStreamBroken(endpoint);
    }
    bool HasHeldMessages() const override { return m_next->HasHeldMessages(); }
    bool PassHeldMessages() override { return m_next->PassHeldMessages(); }
    std::atomic<int> streamed{0};
    std::atomic<int> datagrams{0};

private:
    Zavediduver::Reciever* m_next;
};

// Woken by the receive processor after each delivery, so a waiting test thread sees
// arrivals at once instead of at its next poll.
class ArrivalSignal : public Zavediduver::Wakeable {
public:
    void Wake() override;
    // Returns after a wake or the timeout.
    void WaitFor(std::chrono::microseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    uint64_t m_wakes = 0;
    uint64_t m_seen = 0;
};

class RecordingDisconnectHandler : public DisconnectHandler {
public:
    void Handle(const std::string& endpoint, DisconnectType type) override;
    std::vector<std::pair<std::string, DisconnectType>> Recorded() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, DisconnectType>> m_recorded;
};

// One side of a connection over 127.0.0.1, wired from the transport's parts the way a game
// client wires them: TCP and UDP on the same local port, a receive processor behind a
// firewall, a reliable sender processor on its own thread and the I/O context on another.
// With TCP only it is wired as the lobby client is: a TCP receiver and sender, a plain
// sender processor, 4096-byte reads and a late duration that outlasts any session.
// The test thread plays the game's main thread: it pushes outgoing messages, wakes the
// sender and drains the incoming queue. Destroying a stack stops and joins both threads.
class LoopbackStack {
public:
    enum class Firewall { Closed, Open, FirstFromID };
    enum class Channels { TcpAndUdp, TcpOnly };
    static constexpr uint32_t kProtocol = 4919;
    static constexpr int kBufferSize = 32768;
    static constexpr int kLobbyBufferSize = 4096;

    explicit LoopbackStack(Firewall mode, Channels channels = Channels::TcpAndUdp);
    ~LoopbackStack();
    LoopbackStack(const LoopbackStack&) = delete;
    LoopbackStack& operator=(const LoopbackStack&) = delete;

    unsigned short Port() const { return m_port; }
    std::string Endpoint() const; // "127.0.0.1:port"

    // Client side: registers the peer under its id for both channels, connects from this
    // stack's port and starts the threads. The peer must already listen (every stack does).
    bool ConnectTo(const LoopbackStack& peer, uint32_t peerID);
    // Peer side: takes one connection and starts the threads; returns the client's text.
    std::string AcceptOne();

    // As the game side does once per frame: queue messages, then wake the sender.
    bool Push(const Zavediduver::ClientData& message) { return m_outgoing.push(message); }
    // For a command pusher on the test thread.
    Zavediduver::ClientDataQueue& Outgoing() { return m_outgoing; }
    void Wake() { m_activeSender->Wake(); }
    // Drains arrivals into `into` until `done` holds or the time is up.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                 std::vector<Zavediduver::ClientData>& into);
    void Drain(std::vector<Zavediduver::ClientData>& into);

    // Drops the TCP connection with a reset, or closes it in order.
    void ResetConnection();
    void CloseConnection();
    // Any bytes, as one datagram from this stack's UDP port.
    void SendRawDatagram(Zavediduver::Buffer bytes, const std::string& endpoint);
    // Any bytes, on this stack's TCP connection.
    void SendRawStream(Zavediduver::Buffer bytes, const std::string& endpoint);

    ClientEndpointManager& Registry() { return m_registry; }
    NetworkFirewall& GetFirewall() { return m_firewall; }
    RecordingDisconnectHandler& Disconnects() { return m_disconnects; }
    ChannelCountingReciever& Reads() { return m_reads; }

private:
    void Bind(Firewall mode);
    void StartThreads(const std::string& tcpEndpoint);

    boost::asio::io_context m_context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    boost::asio::ip::udp::socket m_udp;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::ip::tcp::socket m_accepted;
    std::unique_ptr<TCPClientConnector> m_connector;
    boost::asio::ip::tcp::socket* m_tcp = nullptr;
    unsigned short m_port = 0;

    Zavediduver::Timer m_clock;
    ClientEndpointManager m_registry;
    NetworkFirewall m_firewall{m_registry};
    AckQueue m_acks{256};
    Zavediduver::ClientDataQueue m_incoming{256};
    Zavediduver::ClientDataQueue m_outgoing{256};
    RecieverProcessor m_processor{&m_firewall, &m_acks, &m_incoming};
    ChannelCountingReciever m_reads{m_processor};
    TCPUDPReciever m_reciever{&m_udp, &m_reads};
    TCPUDPSender m_sender{&m_udp};
    AckProcessor::UseCounts m_useCounts;
    AckProcessor m_ackBuilder;
    PacketGenerator m_generator;
    PacketRTT m_rtt{&m_clock, &m_acks};
    ReliableSenderProcessor m_senderProcessor{&m_sender, &m_registry, &m_generator, &m_rtt,
                                              &m_outgoing};
    TCPReciever m_tcpReciever{&m_reads};
    TCPSender m_tcpSender;
    SenderProcessor m_tcpSenderProcessor{&m_tcpSender, &m_registry, &m_generator, &m_rtt,
                                         &m_outgoing};
    Channels m_channels;
    SenderProcessor* m_activeSender;
    RecordingDisconnectHandler m_disconnects;
    ArrivalSignal m_arrivals;
    std::thread m_ioThread;
    std::thread m_senderThread;
};

} // namespace Nerio::Testing
