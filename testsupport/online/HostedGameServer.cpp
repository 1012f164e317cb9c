/*
 * Runs a real game server on the local machine for tests, with UDP and TCP on one port. Incoming
 * packets pass through m_lossyIn to m_processor, and game commands reach m_server through the
 * m_incoming queue; the server wakes m_senderLoop, which has its own thread. Sockets and the
 * connection list are handled on the thread that runs m_context, so calls from a test go there
 * through RunOnIOThread. Start must come before those calls. A dropped connection is reported to
 * Drops, which queues the player's exit and closes the connection.
 */
#include "testsupport/online/HostedGameServer.h"

#include "core/session/protocol/AddPlayerHeader.h"
#include "core/session/protocol/GameCommandTable.h"
#include "foundation/transport/AckWiring.h"
#include "foundation/transport/EndpointText.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/system/system_error.hpp>
#include <future>
#include <stdexcept>

namespace Zaro::Testing {

namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

// Both sockets bind to this address, so only programs on the same machine can connect.
const boost::asio::ip::address kLoopback = boost::asio::ip::make_address("127.0.0.1");
constexpr uint32_t kFirstRemoteClientID = 10;

PlayerInfo PlayerOf(uint32_t clientId) {
    return PlayerInfo(clientId, 5, "player" + Zavediduver::ToString(clientId));
}

} // namespace

// Sets everything up without starting a thread. Port 0 lets the system choose a free UDP port, and
// the work guard keeps m_context.run() from returning while no operation is pending.
HostedGameServer::HostedGameServer(Options options)
    : m_options(std::move(options)), m_work(boost::asio::make_work_guard(m_context)),
      m_udp(m_context, udp::endpoint(kLoopback, 0)), m_acceptor(m_context),
      m_lossyIn(m_processor, m_options.loss), m_lossyOut(m_sender, m_options.loss) {
    Bind();
    m_lobbyInstance.instanceId = m_options.instanceId;
    m_lobbyInstance.hostId = m_options.hostId;
    m_lobbyInstance.serverAddress = m_address;
    m_lobbyInstance.properties.mapHash = m_options.mapHash;
    // Copied once the address and map hash are in, but before any client id. From here the two
    // differ: the lobby's instance collects ids, the served one collects players.
    GameInstance served = m_lobbyInstance;
    for (const uint32_t id : m_options.clientIds) {
        if (id < kFirstRemoteClientID) {
            throw std::invalid_argument("a remote client's id is 10 or more");
        }
        m_lobbyInstance.clientIds.insert(id);
        served.properties.players.push_back(PlayerOf(id));
    }
    // Late clients are known to the lobby only. With clients 10 and 11 and late client 12, the
    // lobby lists three ids while the server starts with two players; AddClient brings in the
    // third.
    for (const uint32_t id : m_options.lateClientIds) {
        if (id < kFirstRemoteClientID) {
            throw std::invalid_argument("a remote client's id is 10 or more");
        }
        m_lobbyInstance.clientIds.insert(id);
    }
    m_server.SetGameInstance(served);
    m_server.SetTickTimeDelta(kTickSeconds);
    Zavediduver::ByteReader map(m_options.map.data(), m_options.map.size());
    m_server.LoadMap(map);
    for (const uint32_t id : m_options.clientIds) {
        m_server.AddClient(id);
        // As the add-player command names a joining client: by its id, until its first packet
        // on each channel ties the id to the endpoint it came from.
        m_endpoints.AddEndpoint(id, Zavediduver::ToString(id));
    }
    m_server.SetWakeable(&m_senderLoop);
    // The starting clients were entered in m_endpoints by the loop above, before the server was
    // given this object.
    m_server.SetEndpointChanger(&m_endpoints);

    m_firewall.SetPacketProtocol(kProtocol);
    m_firewall.EnableFirstFromID();
    m_processor.SetTimer(&m_clock);
    m_processor.SetWakeable(&m_server);
    m_udpReciever.SetRecieveBufferSize(kBufferSize);
    m_sender.SetDisconnectHandler(&m_drops);
    m_rtt.SetLateDuration(kLateDuration);
    Nerio::WireAcknowledgements(m_generator, m_ackBuilder, m_useCounts, m_rtt, kProtocol);
}

// The UDP socket first, then the TCP listener on the same port; a port whose TCP twin is
// taken is given up for another.
void HostedGameServer::Bind() {
    for (int attempt = 0;; ++attempt) {
        try {
            boost::system::error_code ignored;
            if (attempt > 0) { // in place: the receiver and the sender hold the socket
                m_udp.close(ignored);
                m_udp.open(udp::v4());
                m_udp.non_blocking(true);
                m_udp.bind(udp::endpoint(kLoopback, 0));
            }
            // On the first attempt this is the port the constructor's socket got; later attempts
            // have just bound a new one.
            const unsigned short port = m_udp.local_endpoint().port();
            // An earlier attempt may have left the acceptor open, and opening an open one fails.
            m_acceptor.close(ignored);
            m_acceptor.open(tcp::v4());
            m_acceptor.bind(tcp::endpoint(kLoopback, port));
            m_acceptor.listen();
            m_address = Nerio::EndpointText(kLoopback, port);
            return;
        } catch (const boost::system::system_error&) {
            // Attempts run from 0 to 50, so the 51st failure is passed on to the caller.
            if (attempt == 50) {
                throw;
            }
        }
    }
}

// Shuts down from the inside out: the simulation, then the sender, then the sockets. Each thread
// is joined before the next stage, so none is left using members when they are destroyed.
HostedGameServer::~HostedGameServer() {
    StopSimulation();
    m_senderLoop.Stop();
    if (m_senderThread.joinable()) {
        m_senderThread.join();
    }
    // Closing cancels every read, write and accept, so the I/O context then runs out of work.
    boost::asio::post(m_context, [this] {
        boost::system::error_code ignored;
        for (const std::unique_ptr<Connection>& connection : m_connections) {
            connection->socket.close(ignored);
        }
        m_udp.close(ignored);
        m_acceptor.close(ignored);
        // A retry wait still pending would keep run() busy until it expired.
        m_acceptRetry.cancel();
    });
    // Without the guard, run() returns once the closing handler and the cancelled operations have
    // finished. While it was held, the join below would never end.
    m_work.reset();
    if (m_ioThread.joinable()) {
        m_ioThread.join();
    }
}

void HostedGameServer::Start() {
    m_clock.Start();
    // The retry timer is armed once while descriptors are plenty: the undefined-behaviour
    // checker's first look at a type needs a descriptor of its own, and the retry comes when
    // there are none.
    m_acceptRetry.expires_after(kAcceptRetry);
    m_acceptRetry.async_wait([](const boost::system::error_code&) {});
    m_acceptRetry.cancel();
    // The first accept and the UDP receiver are set going before m_ioThread exists, so no handler
    // can run alongside them.
    Accept();
    m_udpReciever.Start();
    m_ioThread = std::thread([this] { m_context.run(); });
    m_senderThread = std::thread([this] { m_senderLoop.Start(); });
    m_serverThread = std::thread([this] { m_server.Start(); });
}

// Keeps one accept pending at a time. OnAccept arms the next one, at once or after the retry
// delay.
void HostedGameServer::Accept() {
    m_acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        OnAccept(error, std::move(socket));
    });
}

void HostedGameServer::OnAccept(const boost::system::error_code& error, tcp::socket socket) {
    // The second test catches handlers already queued when the acceptor closed: an accept that had
    // succeeded, or one started by a retry that had just expired.
    if (error == boost::asio::error::operation_aborted || !m_acceptor.is_open()) {
        return; // closed
    }
    if (error) {
        // Out of descriptors, say: accepting stops only while they are short.
        ++m_failedAccepts;
        // Accepting again at once would most likely fail the same way and keep the I/O thread
        // spinning.
        m_acceptRetry.expires_after(kAcceptRetry);
        m_acceptRetry.async_wait([this](const boost::system::error_code& waited) {
            if (!waited) {
                Accept();
            }
        });
        return;
    }
    boost::system::error_code unknown;
    const tcp::endpoint remote = socket.remote_endpoint(unknown);
    if (unknown) {
        Accept(); // gone before it could be named; the socket closes here
        return;
    }
    const std::string endpoint = Nerio::EndpointText(remote);
    auto connection = std::make_unique<Connection>(endpoint, std::move(socket), m_lossyIn);
    connection->reciever.SetRecieveBufferSize(kBufferSize);
    connection->reciever.SetDisconnectHandler(&m_drops);
    // The sender and the reader keep a pointer to the socket inside the Connection. Moving the
    // unique_ptr into m_connections does not move the object, so the pointer stays valid.
    m_sender.AddTCPConnection(endpoint, &connection->socket);
    connection->reciever.StartConnection(endpoint, &connection->socket);
    m_connections.push_back(std::move(connection));
    ++m_accepted;
    Accept();
}

// Runs on the I/O thread, posted there by Drops::Handle.
void HostedGameServer::CloseConnection(const std::string& endpoint) {
    const auto found = std::find_if(m_connections.begin(), m_connections.end(),
                                    [&](const std::unique_ptr<Connection>& connection) {
                                        return connection->endpoint == endpoint;
                                    });
    if (found == m_connections.end()) {
        return; // told twice: the reader and a full write queue
    }
    // Ownership is taken out first, because erasing the entry would otherwise destroy the reader
    // and socket still used below.
    std::unique_ptr<Connection> closing = std::move(*found);
    m_connections.erase(found);
    m_sender.RemoveTCPConnection(endpoint);
    closing->reciever.RemoveConnection(endpoint);
    boost::system::error_code ignored;
    closing->socket.close(ignored);
    // The close queued its cancelled read; the reader must outlive that handler.
    boost::asio::post(m_context, [freed = std::move(closing)] {});
}

// May be called more than once: after the first join the thread is no longer joinable, so the
// destructor can call it again.
void HostedGameServer::StopSimulation() {
    m_server.Stop();
    if (m_serverThread.joinable()) {
        m_serverThread.join();
    }
}

// Blocks until the work has run, which is why the lambda may capture locals by reference. Calling
// it from the I/O thread, or before Start, would wait forever, as nothing would be left to run the
// posted work.
void HostedGameServer::RunOnIOThread(const std::function<void()>& work) {
    std::promise<void> done;
    boost::asio::post(m_context, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

// Closes the sockets but leaves the entries in m_connections; CloseConnection is what removes
// them.
void HostedGameServer::DropConnections(Drop how) {
    RunOnIOThread([this, how] {
        boost::system::error_code ignored;
        for (const std::unique_ptr<Connection>& connection : m_connections) {
            if (how == Drop::Reset) {
                // Lingering for zero seconds makes the close abort the connection with a reset and
                // discard unsent data. The other branch ends it in the ordinary way.
                connection->socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
            } else {
                connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
            }
            connection->socket.close(ignored);
        }
    });
}

std::size_t HostedGameServer::AcceptedConnections() const {
    return m_accepted;
}

std::size_t HostedGameServer::FailedAccepts() const {
    return m_failedAccepts;
}

// Counts on the I/O thread, where the list changes. A connection closed by DropConnections still
// counts until its entry is removed.
std::size_t HostedGameServer::OpenConnections() {
    std::size_t open = 0;
    RunOnIOThread([&] { open = m_connections.size(); });
    return open;
}

std::size_t HostedGameServer::BufferedStreamBytes() {
    std::size_t bytes = 0;
    RunOnIOThread([&] { bytes = m_processor.GetBufferedStreamBytes(); });
    return bytes;
}

// Returns a copy made under the lock, since PushExitOf may add to the list meanwhile.
std::vector<uint32_t> HostedGameServer::ExitsForDrops() const {
    const std::lock_guard lock(m_exitsMutex);
    return m_exitsForDrops;
}

// Adds up both directions: 3 lost on the way in and 2 on the way out give 5.
uint64_t HostedGameServer::DatagramsDropped() const {
    return m_lossyIn.Mistreatment().Dropped() + m_lossyOut.Mistreatment().Dropped();
}

uint64_t HostedGameServer::DatagramsReordered() const {
    return m_lossyIn.Mistreatment().Reordered() + m_lossyOut.Mistreatment().Reordered();
}

void HostedGameServer::AddClient(uint32_t clientId) {
    if (std::find(m_options.lateClientIds.begin(), m_options.lateClientIds.end(), clientId) ==
        m_options.lateClientIds.end()) {
        throw std::invalid_argument("only a late client is added after the start");
    }
    // No sender of this system writes the host's add, so the header is the host's own:
    // reliable, from the host's place 0.
    Halvo::CommandHeader header(0, static_cast<uint32_t>(CommandID::AddPlayer), 0, 0, 1);
    Zavediduver::BinaryStream payload;
    AddPlayerHeader(static_cast<uint8_t>(AddPlayerHeader::SpawnType::DefaultSpawn), {},
                    PlayerOf(clientId))
        .Serialize(payload);
    bool queued = false;
    // A full queue refuses the command, so it is offered again until the server has made room. The
    // simulation has to be running for that to happen.
    while (!queued) {
        RunOnIOThread([&] { queued = PushFromHost(header, payload.GetBuffer()); });
    }
}

// Hands the bytes straight to the processor, past the UDP socket and m_lossyIn, so the configured
// loss does not touch them.
void HostedGameServer::InjectDatagram(const Zavediduver::Buffer& bytes,
                                      const std::string& endpoint) {
    RunOnIOThread([&] { m_processor.RecieveDatagram(bytes, endpoint); });
}

// Gives an empty string when the registry has no unreliable endpoint for the client.
std::string HostedGameServer::UnreliableEndpointOf(uint32_t clientId) const {
    std::string endpoint;
    return m_registry.GetUnreliableClient(clientId, endpoint) ? endpoint : std::string();
}

// Joins header and payload into one buffer. Returns false, without waking the server, when the
// queue is full.
bool HostedGameServer::PushFromHost(Halvo::CommandHeader& header,
                                    const Zavediduver::Buffer& payload) {
    Zavediduver::BinaryStream bytes;
    header.Serialize(bytes);
    bytes.Write(payload.data(), static_cast<unsigned int>(payload.size()));
    if (!m_incoming.push(Zavediduver::ClientData{0, 0, header.flag, bytes.MoveBuffer()})) {
        return false;
    }
    m_server.Wake();
    return true;
}

// The lock is held from the check to the entry in the list, so two reports of the same drop cannot
// both queue an exit.
void HostedGameServer::PushExitOf(uint32_t clientId) {
    const std::lock_guard lock(m_exitsMutex);
    // A connection can be seen to drop twice (the reader and a full write queue).
    if (std::find(m_exitsForDrops.begin(), m_exitsForDrops.end(), clientId) !=
        m_exitsForDrops.end()) {
        return;
    }
    Halvo::CommandHeader header =
        MakeGameCommandHeader(CommandID::PlayerExit, GameEndpoint::Client, clientId);
    Zavediduver::BinaryStream bytes;
    header.Serialize(bytes);
    const Zavediduver::ClientData exit{clientId, m_options.hostId, header.flag, bytes.MoveBuffer()};
    if (!m_incoming.push(exit)) {
        return; // the slow-client kick will see to it
    }
    // Recorded only after the push succeeded, so a second report can still try again if the queue
    // was full the first time.
    m_exitsForDrops.push_back(clientId);
    m_server.Wake();
}

// The lock guards m_playing alone, which IsPlaying may read from another thread.
void HostedGameServer::Endpoints::AddEndpoint(unsigned int clientId, const std::string& endpoint) {
    m_registry->AddClient(clientId, endpoint);
    m_firewall->RemoveFirstID(clientId);
    const std::lock_guard lock(m_mutex);
    m_playing.insert(clientId);
}

// Undoes AddEndpoint. Once the id has left m_playing, a later drop of its connection queues no
// exit.
void HostedGameServer::Endpoints::Forget(uint32_t clientId) {
    m_registry->RemoveClientID(clientId);
    m_firewall->RemoveFirstID(clientId);
    const std::lock_guard lock(m_mutex);
    m_playing.erase(clientId);
}

bool HostedGameServer::Endpoints::IsPlaying(uint32_t clientId) const {
    const std::lock_guard lock(m_mutex);
    return m_playing.contains(clientId);
}

// Queues an exit only if the endpoint belongs to a known client that is still playing; the
// connection is closed either way. The posted handler holds its own copy of the endpoint, because
// the caller's string may be gone by the time it runs.
void HostedGameServer::Drops::Handle(const std::string& endpoint, Nerio::DisconnectType) {
    const uint32_t clientId = m_server->m_registry.GetReliableClientID(endpoint);
    if (clientId != Nerio::ClientEndpointManager::kNoClient &&
        m_server->m_endpoints.IsPlaying(clientId)) {
        m_server->PushExitOf(clientId);
    }
    // Not from inside the reader's own handler, which the close would free.
    boost::asio::post(m_server->m_context,
                      [server = m_server, endpoint] { server->CloseConnection(endpoint); });
}

} // namespace Zaro::Testing
