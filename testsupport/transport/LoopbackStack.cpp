/*
 * Runs one end of a real TCP and UDP connection on the loopback address. The constructor binds the
 * ports and wires the parts; ConnectTo or AcceptOne then picks the TCP socket and starts the I/O
 * and sender threads. Outgoing messages pass from m_outgoing through the active sender processor
 * to the sockets, and arrivals come back through m_reads and m_processor into m_incoming, which
 * the test thread drains. Once the threads run, the stack closes its sockets by posting to the I/O
 * context, except where the connector disconnects.
 */
#include "testsupport/transport/LoopbackStack.h"

#include "foundation/transport/AckWiring.h"
#include "foundation/transport/EndpointText.h"
#include "foundation/utilities/TextConversions.h"

#include <boost/asio/post.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/system/system_error.hpp>

namespace Nerio::Testing {

namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

const boost::asio::ip::address kLoopback = boost::asio::ip::make_address("127.0.0.1");

} // namespace

// The count changes under the lock, so a wake cannot slip in between a waiter's check and its
// sleep.
void ArrivalSignal::Wake() {
    {
        const std::lock_guard lock(m_mutex);
        ++m_wakes;
    }
    m_arrived.notify_all();
}

// Comparing counts catches wakes that came before the call: after three, m_wakes is 3 and m_seen
// 0, so this returns at once, and the next call blocks again. m_seen is shared, which suits a
// single waiting thread.
void ArrivalSignal::WaitFor(std::chrono::microseconds timeout) {
    std::unique_lock lock(m_mutex);
    m_arrived.wait_for(lock, timeout, [this] { return m_wakes != m_seen; });
    m_seen = m_wakes;
}

void RecordingDisconnectHandler::Handle(const std::string& endpoint, DisconnectType type) {
    const std::lock_guard lock(m_mutex);
    m_recorded.emplace_back(endpoint, type);
}

std::vector<std::pair<std::string, DisconnectType>> RecordingDisconnectHandler::Recorded() const {
    const std::lock_guard lock(m_mutex);
    // Returns a copy, since another thread may add an entry once the lock is released.
    return m_recorded;
}

LoopbackStack::LoopbackStack(Firewall mode, Channels channels)
    : m_work(boost::asio::make_work_guard(m_context)),
      m_udp(m_context, udp::endpoint(kLoopback, 0)), m_acceptor(m_context), m_accepted(m_context),
      m_channels(channels),
      m_activeSender(channels == Channels::TcpOnly ? &m_tcpSenderProcessor : &m_senderProcessor) {
    // Settles the port before anything else is set up; a failure here leaves no thread to stop.
    Bind(mode);
    m_clock.Start();
    m_firewall.SetPacketProtocol(kProtocol);
    if (mode == Firewall::Open) {
        m_firewall.EnableOpenMode();
    } else if (mode == Firewall::FirstFromID) {
        m_firewall.EnableFirstFromID();
    }
    m_processor.SetTimer(&m_clock);
    m_processor.SetWakeable(&m_arrivals);
    // The read size only sets how many bytes one read takes: the reassembly joins reads of
    // any size, and the largest packet it accepts is its own cap, not the buffer.
    if (channels == Channels::TcpOnly) {
        m_tcpReciever.SetRecieveBufferSize(kLobbyBufferSize);
        m_tcpReciever.SetDisconnectHandler(&m_disconnects);
        m_tcpSender.SetDisconnectHandler(&m_disconnects);
        m_rtt.SetLateDuration(10000000);
    } else {
        m_reciever.SetRecieveBufferSize(kBufferSize);
        m_reciever.SetDisconnectHandler(&m_disconnects);
        m_sender.SetDisconnectHandler(&m_disconnects);
        m_rtt.SetLateDuration(1000);
    }
    WireAcknowledgements(m_generator, m_ackBuilder, m_useCounts, m_rtt, kProtocol);
}

// The UDP socket, and the TCP listener or connector, share one port number, so the peer
// sees the same endpoint text on both channels.
void LoopbackStack::Bind(Firewall mode) {
    // UDP and TCP ports are separate spaces, so the number the system picked for UDP can be taken
    // for TCP. Each retry then takes a new UDP port. Attempts 0 to 50 make 51 tries before the
    // error is passed on.
    for (int attempt = 0;; ++attempt) {
        try {
            if (attempt > 0) { // in place: the receiver and the sender hold the socket
                m_udp.close();
                m_udp.open(udp::v4());
                m_udp.bind(udp::endpoint(kLoopback, 0));
            }
            m_port = m_udp.local_endpoint().port();
            if (mode == Firewall::Closed) {
                // Only a Closed stack has a connector and only the other modes listen, so
                // ConnectTo needs Closed and AcceptOne needs Open or FirstFromID.
                m_connector = std::make_unique<TCPClientConnector>(m_context, m_port);
            } else {
                boost::system::error_code ignored;
                // After a failed bind the acceptor is still open, and opening it again would
                // throw.
                m_acceptor.close(ignored);
                m_acceptor.open(tcp::v4());
                m_acceptor.bind(tcp::endpoint(kLoopback, m_port));
                m_acceptor.listen();
            }
            return;
        } catch (const boost::system::system_error&) {
            if (attempt == 50) {
                throw; // the TCP twin of every UDP port tried was taken
            }
        }
    }
}

LoopbackStack::~LoopbackStack() {
    // The sender thread is joined first, so it is no longer running when the sockets close.
    m_activeSender->Stop();
    if (m_senderThread.joinable()) {
        m_senderThread.join();
    }
    // Closing cancels every read and write, so the I/O context then runs out of work.
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        if (m_tcp != nullptr) {
            m_tcp->close(ignored);
        }
        m_udp.close(ignored);
        m_acceptor.close(ignored);
    });
    // Without this the work guard would keep run() from returning, and the join below would hang.
    m_work.reset();
    if (m_ioThread.joinable()) {
        m_ioThread.join();
    }
}

std::string LoopbackStack::Endpoint() const {
    return EndpointText(kLoopback, m_port);
}

bool LoopbackStack::ConnectTo(const LoopbackStack& peer, uint32_t peerID) {
    m_registry.AddClient(peerID, peer.Endpoint());
    // On failure no thread is started, but the peer stays registered.
    if (!m_connector->Connect("127.0.0.1", Zavediduver::ToString(peer.Port()))) {
        return false;
    }
    m_tcp = &m_connector->GetSocket();
    StartThreads(peer.Endpoint());
    return true;
}

std::string LoopbackStack::AcceptOne() {
    // Blocks until a client connects. The listening socket completes connections by itself, so one
    // test thread can call ConnectTo on the other stack first and this afterwards.
    m_acceptor.accept(m_accepted);
    m_tcp = &m_accepted;
    const std::string client = EndpointText(m_accepted.remote_endpoint());
    StartThreads(client);
    return client;
}

// The connection is entered with the sender and receiver before either thread runs. Call it once
// per stack: assigning to a std::thread that is still joinable ends the program.
void LoopbackStack::StartThreads(const std::string& tcpEndpoint) {
    if (m_channels == Channels::TcpOnly) {
        m_tcpSender.AddConnection(tcpEndpoint, m_tcp);
        m_tcpReciever.StartConnection(tcpEndpoint, m_tcp);
    } else {
        m_sender.AddTCPConnection(tcpEndpoint, m_tcp);
        m_reciever.StartTCPConnection(tcpEndpoint, m_tcp);
        m_reciever.StartUDP();
    }
    m_ioThread = std::thread([this] { m_context.run(); });
    m_senderThread = std::thread([this] { m_activeSender->Start(); });
}

void LoopbackStack::Drain(std::vector<Zavediduver::ClientData>& into) {
    // Appends to the vector; earlier messages stay.
    m_incoming.consume_all(
        [&](const Zavediduver::ClientData& message) { into.push_back(message); });
}

bool LoopbackStack::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                            std::vector<Zavediduver::ClientData>& into) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Draining comes before the check, so `done` can inspect `into`, and it is asked at least
        // once even with a zero timeout.
        Drain(into);
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // The 1 ms limit lets `done` notice changes that do not signal m_arrivals, such as a
        // recorded disconnect.
        m_arrivals.WaitFor(std::chrono::milliseconds(1));
    }
}

void LoopbackStack::ResetConnection() {
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        // Linger with zero seconds makes close send a reset instead of an orderly end, so it must
        // be set first. m_tcp is null until ConnectTo or AcceptOne succeeds.
        m_tcp->set_option(boost::asio::socket_base::linger(true, 0), ignored);
        m_tcp->close(ignored);
    });
}

void LoopbackStack::CloseConnection() {
    // The connecting side closes through its connector on the calling thread; the accepting side
    // posts to the I/O thread, so its close may happen after this returns.
    if (m_connector != nullptr) {
        m_connector->Disconnect();
        return;
    }
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        m_tcp->shutdown(tcp::socket::shutdown_both, ignored);
        m_tcp->close(ignored);
    });
}

void LoopbackStack::SendRawDatagram(Zavediduver::Buffer bytes, const std::string& endpoint) {
    // Bypasses the outgoing queue and the packet generator, so the bytes get no packet header from
    // them.
    m_sender.Send(bytes, endpoint);
}

void LoopbackStack::SendRawStream(Zavediduver::Buffer bytes, const std::string& endpoint) {
    // StartThreads registered the connection with just one of the two senders, so the same choice
    // is made here.
    if (m_channels == Channels::TcpOnly) {
        m_tcpSender.Send(bytes, endpoint);
    } else {
        m_sender.SendReliable(bytes, endpoint);
    }
}

} // namespace Nerio::Testing
