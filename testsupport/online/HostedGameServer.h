#pragma once

#include "core/session/records/GameInstance.h"
#include "core/session/server/ZaroServer.h"
#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/TCPUDPSender.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/transport/UDPReciever.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/Timer.h"
#include "testsupport/transport/LossyDatagrams.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Zaro::Testing {

// The remote game server of online play, for tests and benchmarks: our own game server hosted
// on the packet transport over 127.0.0.1, so the networked game client plays against the server
// it really speaks to. It accepts the clients' TCP connections and has a UDP socket on the same
// address and port (the clients' firewalls compare endpoint texts), reads both through one
// receive processor behind a closed firewall that ties each client id to the first endpoint
// sending from it on each channel, and sends from its own sender thread, which the server wakes
// after every command pass. The server runs with the network hooks: the sender as its
// wakeable, an endpoint changer over the firewall's registry, and so the kick of slow clients.
// A client whose TCP connection drops has left: the server is handed that client's exit.
//
// A connection that ends (dropped, reset, or a stream that cannot be framed) is closed and
// freed; an accept that fails (out of descriptors) is tried again a little later.
//
// The clients (ids 10 and up) are added before Start, the late ones when the test says, and
// hold no places beyond that. Threads: everything public on the test thread; the I/O, sender
// and server threads are the fixture's own.
class HostedGameServer {
public:
    static constexpr uint32_t kProtocol = 4919;
    static constexpr int kBufferSize = 32768;
    static constexpr unsigned long kLateDuration = 1000; // ms, as the clients use
    static constexpr std::size_t kQueueCapacity = 512;
    static constexpr float kTickSeconds = 0.03f;
    // A failed accept leaves the connection waiting in the listen queue; this is how long the
    // listener waits before trying it again.
    static constexpr std::chrono::milliseconds kAcceptRetry{20};

    struct Options {
        // The map both sides load.
        Zavediduver::Buffer map;
        // 10 and up: lower ids are this process's own to the server.
        std::vector<uint32_t> clientIds;
        // In the lobby's game like the others, but added to the server only by AddClient, as
        // a host adds a player who joins a running game.
        std::vector<uint32_t> lateClientIds;
        uint32_t hostId = 1;
        uint32_t instanceId = 1;
        uint32_t mapHash = 1337;
        // What the link does to datagrams both ways; lossless by default.
        Nerio::Testing::DatagramLoss loss;
    };

    enum class Drop { Reset, Close };

    // Loads the map, adds the clients and binds the sockets; nothing runs yet. Throws for a
    // client id below 10 or a map that does not load.
    explicit HostedGameServer(Options options);
    // Stops the server, the sender and the I/O thread and closes every socket.
    ~HostedGameServer();
    HostedGameServer(const HostedGameServer&) = delete;
    HostedGameServer& operator=(const HostedGameServer&) = delete;

    // The I/O, sender and server threads. Once.
    void Start();
    // "127.0.0.1:port".
    const std::string& Address() const { return m_address; }
    // The game as the lobby hands it out: this server's address, the host id and every client
    // id. The server alone holds the player records ("player" and the id); a client learns
    // them from the server's answer to its game-instance request, which makes their units
    // (players the client's instance lists already would get none).
    const GameInstance& GetGameInstance() const { return m_lobbyInstance; }

    // Ends the server's loop and joins its thread: from then on the test thread may read the
    // world, and the clients get no more answers while their connections stay open.
    void StopSimulation();
    // Configure before Start; read after StopSimulation.
    ZaroServer& GetServer() { return m_server; }
    // Drops every client's TCP connection, with a reset or an orderly close; returns when done.
    void DropConnections(Drop how);
    // Adds one of the late clients as the host does: the add-player command, spawning at the
    // level start. Returns once the command is queued for the server.
    void AddClient(uint32_t clientId);
    // The datagram as if it had come from the endpoint, past the link's mistreatment.
    void InjectDatagram(const Zavediduver::Buffer& bytes, const std::string& endpoint);
    // The endpoint the client's datagrams come from, once one came; empty before.
    std::string UnreliableEndpointOf(uint32_t clientId) const;

    std::size_t AcceptedConnections() const;
    std::size_t FailedAccepts() const;
    // The connections accepted and not closed yet.
    std::size_t OpenConnections();
    // What the partial packets of the TCP connections hold, all together.
    std::size_t BufferedStreamBytes();
    // The clients whose dropped connection the server turned into their exit.
    std::vector<uint32_t> ExitsForDrops() const;
    uint64_t DatagramsDropped() const;
    uint64_t DatagramsReordered() const;

private:
    struct Connection {
        Connection(std::string endpoint, boost::asio::ip::tcp::socket socket,
                   Zavediduver::Reciever& reciever)
            : endpoint(std::move(endpoint)), socket(std::move(socket)), reciever(&reciever) {}
        std::string endpoint;
        boost::asio::ip::tcp::socket socket;
        Nerio::TCPReciever reciever;
    };

    // The server's hook on the registry, on the server thread.
    class Endpoints : public Zavediduver::EndpointChanger {
    public:
        Endpoints(Nerio::ClientEndpointManager& registry, Nerio::NetworkFirewall& firewall)
            : m_registry(&registry), m_firewall(&firewall) {}
        void AddEndpoint(unsigned int clientId, const std::string& endpoint) override;
        void DropEndpoint(unsigned int clientId) override { Forget(clientId); }
        void RemoveEndpoint(unsigned int clientId) override { Forget(clientId); }
        // Any thread.
        bool IsPlaying(uint32_t clientId) const;

    private:
        void Forget(uint32_t clientId);

        Nerio::ClientEndpointManager* m_registry;
        Nerio::NetworkFirewall* m_firewall;
        mutable std::mutex m_mutex;
        std::set<uint32_t> m_playing;
    };

    // A client's dropped TCP connection, on the I/O thread.
    class Drops : public Nerio::DisconnectHandler {
    public:
        explicit Drops(HostedGameServer& server) : m_server(&server) {}
        void Handle(const std::string& endpoint, Nerio::DisconnectType type) override;

    private:
        HostedGameServer* m_server;
    };

    void Bind();
    void Accept();
    void OnAccept(const boost::system::error_code& error, boost::asio::ip::tcp::socket socket);
    // On the I/O thread: closes the endpoint's connection and frees it once the handlers the
    // close queued have run.
    void CloseConnection(const std::string& endpoint);
    // On the I/O thread: the client's exit, as if it had sent it.
    void PushExitOf(uint32_t clientId);
    // On the I/O thread: a record from the host into the server's queue. False when full.
    bool PushFromHost(Halvo::CommandHeader& header, const Zavediduver::Buffer& payload);
    void RunOnIOThread(const std::function<void()>& work);

    Options m_options;
    Zavediduver::Timer m_clock;
    Zavediduver::ClientDataQueue m_incoming{kQueueCapacity};
    Zavediduver::ClientDataQueue m_outgoing{kQueueCapacity};
    GameInstance m_lobbyInstance;
    ZaroServer m_server{m_incoming, m_outgoing};

    boost::asio::io_context m_context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    boost::asio::ip::udp::socket m_udp;
    boost::asio::ip::tcp::acceptor m_acceptor;
    std::string m_address;

    Nerio::ClientEndpointManager m_registry;
    Nerio::NetworkFirewall m_firewall{m_registry};
    Nerio::AckQueue m_acks{256};
    Nerio::RecieverProcessor m_processor{&m_firewall, &m_acks, &m_incoming};
    Nerio::Testing::LossyReciever m_lossyIn;
    Nerio::UDPReciever m_udpReciever{&m_udp, &m_lossyIn};
    std::vector<std::unique_ptr<Connection>> m_connections; // I/O thread only
    std::atomic<std::size_t> m_accepted{0};
    std::atomic<std::size_t> m_failedAccepts{0};
    boost::asio::steady_timer m_acceptRetry{m_context};
    Nerio::TCPUDPSender m_sender{&m_udp};
    Nerio::Testing::LossySender m_lossyOut;
    Nerio::AckProcessor::UseCounts m_useCounts;
    Nerio::AckProcessor m_ackBuilder;
    Nerio::PacketGenerator m_generator;
    Nerio::PacketRTT m_rtt{&m_clock, &m_acks};
    Nerio::ReliableSenderProcessor m_senderLoop{&m_lossyOut, &m_registry, &m_generator, &m_rtt,
                                                &m_outgoing};
    Endpoints m_endpoints{m_registry, m_firewall};
    Drops m_drops{*this};
    mutable std::mutex m_exitsMutex;
    std::vector<uint32_t> m_exitsForDrops;

    std::thread m_ioThread;
    std::thread m_senderThread;
    std::thread m_serverThread;
};

} // namespace Zaro::Testing
