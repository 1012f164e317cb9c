/*
 * Carries a LobbyScript over a loopback TCP connection, with all socket work on one I/O thread.
 * Accept registers the socket with the sender and the receiver and sends the script's opening;
 * RecieveStreamed turns incoming bytes into records, gives them to the script and sends its
 * answers. The script, the raw stream and the flags are shared with the test thread under m_mutex.
 * Every change ends in Notify, which wakes WaitFor.
 */
#include "testsupport/online/ScriptedLobbyPeer.h"

#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/EndpointText.h"
#include "foundation/transport/Ovolo.h"
#include "foundation/utilities/BinaryStream.h"

#include <boost/asio/post.hpp>
#include <boost/asio/socket_base.hpp>

namespace ZaroLobby::Testing {

namespace {

using boost::asio::ip::tcp;

} // namespace

// Told by the receiver when the client's end goes away.
class ScriptedLobbyPeer::Closed : public Nerio::DisconnectHandler {
public:
    explicit Closed(ScriptedLobbyPeer& peer) : m_peer(peer) {}
    void Handle(const std::string&, Nerio::DisconnectType) override {
        {
            const std::lock_guard lock(m_peer.m_mutex);
            m_peer.m_clientClosed = true;
        }
        m_peer.Notify();
    }

private:
    ScriptedLobbyPeer& m_peer;
};

ScriptedLobbyPeer::ScriptedLobbyPeer(LobbyScript script)
    : m_work(boost::asio::make_work_guard(m_context)), m_acceptor(m_context), m_socket(m_context),
      m_closed(std::make_unique<Closed>(*this)), m_script(std::move(script)) {
    // Port 0 lets the system pick a free port, which is read back into m_port once bound.
    const tcp::endpoint local(boost::asio::ip::make_address("127.0.0.1"), 0);
    m_acceptor.open(local.protocol());
    m_acceptor.bind(local);
    m_acceptor.listen();
    m_port = m_acceptor.local_endpoint().port();
    m_packets.SetProtocolID(kProtocol);
    m_generator.SetProtocolID(kProtocol);
    m_reciever.SetDisconnectHandler(m_closed.get());
    Accept();
    // Started last, so the disconnect handler and the pending accept are in place before any
    // handler can run. The work guard keeps run() from returning while the peer is idle.
    m_thread = std::thread([this] { m_context.run(); });
}

// The sockets are closed on the I/O thread, where their handlers run. Closing cancels the pending
// operations, and with the work guard released run() returns once the remaining handlers are done,
// so the join can finish.
ScriptedLobbyPeer::~ScriptedLobbyPeer() {
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        m_socket.close(ignored);
        m_acceptor.close(ignored);
    });
    m_work.reset();
    m_thread.join();
}

void ScriptedLobbyPeer::Accept() {
    // Accepts a single client, as no further accept is started. Closing the acceptor in the
    // destructor also ends here, with an error.
    m_acceptor.async_accept(m_socket, [this](const boost::system::error_code& error) {
        if (error) {
            return;
        }
        // Set before the opening goes out, because SendNow addresses the client by this text.
        m_clientEndpoint = Nerio::EndpointText(m_socket.remote_endpoint());
        m_sender.AddConnection(m_clientEndpoint, &m_socket);
        m_reciever.StartConnection(m_clientEndpoint, &m_socket);
        std::vector<Zavediduver::ClientData> opening;
        {
            const std::lock_guard lock(m_mutex);
            m_accepted = true;
            opening = m_script.TakeOpening();
        }
        for (const Zavediduver::ClientData& record : opening) {
            SendNow(record);
        }
        Notify();
    });
}

void ScriptedLobbyPeer::RecieveStreamed(const Zavediduver::Buffer& bytes,
                                        const std::string& endpoint) {
    // One read may complete no packet, one or several. The bytes are added to m_stream in each
    // case.
    const std::vector<Nerio::Ovolo>& packets = m_packets.ProcessNext(bytes, endpoint);
    std::vector<Zavediduver::ClientData> replies;
    {
        const std::lock_guard lock(m_mutex);
        m_stream.AddToBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()));
        for (const Nerio::Ovolo& packet : packets) {
            Zavediduver::ClientData record;
            record.source = packet.header.source;
            record.destination = packet.header.destination;
            record.reliable = packet.header.reliable;
            record.payload = packet.payload;
            for (Zavediduver::ClientData& reply : m_script.Receive(record)) {
                replies.push_back(std::move(reply));
            }
        }
    }
    // Sent after the lock is released and in script order, once all packets of this read have been
    // handled.
    for (const Zavediduver::ClientData& reply : replies) {
        SendNow(reply);
    }
    Notify();
}

// For the I/O thread only: Accept and RecieveStreamed call it directly, Send posts to it.
void ScriptedLobbyPeer::SendNow(const Zavediduver::ClientData& record) {
    Zavediduver::BinaryStream stream;
    m_generator.GenerateAckless(record).Serialize(stream);
    Zavediduver::Buffer bytes = stream.MoveBuffer();
    m_sender.Send(bytes, m_clientEndpoint);
}

void ScriptedLobbyPeer::Send(const Zavediduver::ClientData& record) {
    // The record is captured by copy, since the caller's may be gone when the I/O thread gets to
    // it.
    boost::asio::post(m_context, [this, record] { SendNow(record); });
}

void ScriptedLobbyPeer::ResetConnection() {
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        // Lingering with a zero timeout makes the close send a reset instead of an orderly end, so
        // it must be set first.
        m_socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
        m_socket.close(ignored);
    });
}

// Takes m_mutex itself, so callers must have released it.
void ScriptedLobbyPeer::Notify() {
    {
        const std::lock_guard lock(m_mutex);
        ++m_changes;
    }
    m_changed.notify_all();
}

bool ScriptedLobbyPeer::WaitFor(const std::function<bool(const ScriptedLobbyPeer&)>& done,
                                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        uint64_t seen = 0;
        {
            const std::lock_guard lock(m_mutex);
            // The count is read before `done` is checked, so a change in between is not missed: if
            // 4 was seen and Notify makes it 5 during the check, the wait below returns at once
            // and `done` is asked again.
            seen = m_changes;
        }
        if (done(*this)) {
            return true;
        }
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_until(lock, deadline, [&] { return m_changes != seen; })) {
            // `done` calls accessors that lock m_mutex, so it runs unlocked. This last check
            // decides the result at the deadline.
            lock.unlock();
            return done(*this);
        }
    }
}

bool ScriptedLobbyPeer::Accepted() const {
    const std::lock_guard lock(m_mutex);
    return m_accepted;
}

// Returns a copy, which stays valid while the I/O thread keeps appending.
Zavediduver::Buffer ScriptedLobbyPeer::Stream() const {
    const std::lock_guard lock(m_mutex);
    return m_stream;
}

std::vector<SentRecord> ScriptedLobbyPeer::Received() const {
    const std::lock_guard lock(m_mutex);
    return m_script.Received();
}

std::vector<std::string> ScriptedLobbyPeer::Failures() const {
    const std::lock_guard lock(m_mutex);
    return m_script.Failures();
}

bool ScriptedLobbyPeer::ScriptFinished() const {
    const std::lock_guard lock(m_mutex);
    return m_script.Finished();
}

std::size_t ScriptedLobbyPeer::StepsDone() const {
    const std::lock_guard lock(m_mutex);
    return m_script.StepsDone();
}

bool ScriptedLobbyPeer::ClientClosed() const {
    const std::lock_guard lock(m_mutex);
    return m_clientClosed;
}

} // namespace ZaroLobby::Testing
