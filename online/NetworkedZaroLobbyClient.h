#pragma once

#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/records/PlayerInfo.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/SenderProcessor.h"
#include "foundation/transport/TCPClientConnector.h"
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/TCPSender.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Timer.h"
#include "online/ClientLobbyDisconnectHandler.h"
#include "online/MainThreadPoster.h"
#include "online/ZaroLobbyClient.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The lobby client on one TCP connection to a lobby gateway, over the packet transport. It owns
// the lobby client, the queues between it and the transport, the transport's parts, a receiver
// thread and a sender thread. Everything public runs on the main thread, except the connect
// callbacks, which run on whatever thread runs RunIoService (the connect thread).
class NetworkedZaroLobbyClient {
public:
    static constexpr std::size_t QueueCapacity = 256;
    static constexpr uint32_t Protocol = 4919;
    // One read of the socket; a packet may span several reads, so packet size does not depend
    // on it.
    static constexpr int RecieveBufferSize = 4096;
    // Lobby packets are never late, so nothing is ever resent.
    static constexpr unsigned long LateDuration = 10000000; // ms

    // `poster` carries work from the network threads to the main thread (a dropped connection
    // resets the lobby state there); not owned, it must outlive the client.
    NetworkedZaroLobbyClient(uint16_t localPort, ZaroLobby::MainThreadPoster& poster);
    // Stops the I/O context, joins the receiver thread, stops the sender loop and joins the
    // sender thread. A connect thread running RunIoService must be joined before.
    ~NetworkedZaroLobbyClient();
    NetworkedZaroLobbyClient(const NetworkedZaroLobbyClient&) = delete;
    NetworkedZaroLobbyClient& operator=(const NetworkedZaroLobbyClient&) = delete;

    // The id under which the gateway is registered, and a fresh lobby member under it.
    void SetClientID(uint32_t clientId);
    void SetGameLoader(ZaroLobby::ClientGameLoader* loader);
    // Both must be set before ConnectAsync; they run on the connect thread.
    void SetTCPConnectCallbacks(std::function<void()> succeeded, std::function<void()> failed);
    void ConnectAsync(const std::string& host, uint16_t port);
    // Once, after a successful connect: the transport's settings, then the receiver and sender
    // threads. Throws without an endpoint.
    void Start();
    // The lobby client's pass, then a wake of the sender; runs connected or not.
    void Update();
    // The transport stands and the lobby answered with the required version.
    bool IsConnected() const;
    // Closes the connection; the threads are joined at destruction.
    void Disconnect();

    // The connect thread's body; raises the I/O library's error. A context stopped before is
    // made runnable again first.
    void RunIoService();
    // Stops the I/O context: a run in progress returns, and the thread running it can be
    // joined. The next RunIoService runs again.
    void StopIoService();

    void InsertLocalCommand(ZaroLobby::CommandID id);
    void InsertLocalCommand(ZaroLobby::CommandID id, const Zavediduver::Buffer& bytes);
    const ZaroLobby::ClientStatus& GetClientStatus() const;
    const ZaroLobby::GameRoom* GetGameRoom() const;
    const ZaroLobby::GameSession& GetGameSession() const;
    void SetPreferredPlayerInfo(const Zaro::PlayerInfo& player);
    void ResetLobbyStatus();
    Halvo::CommandManager& GetCommandManager() { return m_commands; }
    // Expires when the client is destroyed; work posted for it checks it on the main thread.
    std::weak_ptr<const void> GetLifeHandle() const { return m_aliveHandle; }

private:
    // What posted work checks, on the main thread, before touching this client: the client
    // may have been replaced and freed since the post.
    struct Alive {};

    void SetupRecieverProcessor();
    void SetupSenderProcessor();
    void RunTCPRecieverThread(const std::string& endpoint, boost::asio::ip::tcp::socket* socket);
    void RunSenderProcessorThread();
    // On the receiver thread.
    void OnDisconnect();

    std::atomic<bool> m_connected{false};
    uint32_t m_clientID = 0;
    std::unique_ptr<ClientLobbyDisconnectHandler> m_disconnectHandler;
    Nerio::AckQueue m_acks{QueueCapacity};
    Zavediduver::ClientDataQueue m_outgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_incoming{QueueCapacity};
    Zavediduver::Timer m_clock;
    Nerio::ClientEndpointManager m_endpoints;
    Nerio::NetworkFirewall m_firewall{m_endpoints};
    boost::asio::io_context m_ioContext;
    // Orders stops and restarts of the context between the main thread and the threads that
    // run it.
    std::mutex m_runMutex;
    bool m_closing = false;
    std::thread m_recieverThread;
    Nerio::RecieverProcessor m_recieveProcessor{&m_firewall, &m_acks, &m_incoming};
    Nerio::TCPReciever m_reciever{&m_recieveProcessor};
    Nerio::AckProcessor::UseCounts m_generatedAckCount;
    Nerio::AckProcessor m_ackBuilder;
    Nerio::PacketGenerator m_generator;
    Nerio::PacketRTT m_rtt{&m_clock, &m_acks};
    std::thread m_senderThread;
    Nerio::TCPSender m_sender;
    Nerio::SenderProcessor m_senderProcessor{&m_sender, &m_endpoints, &m_generator, &m_rtt,
                                             &m_outgoing};
    Halvo::CommandManager m_commands;
    Zaro::MapHashDictionary m_catalogue;
    ZaroLobby::ZaroLobbyClient m_lobbyClient{m_incoming, m_outgoing, m_commands};
    Nerio::TCPClientConnector m_connector;
    std::function<void()> m_succeeded;
    std::function<void()> m_failed;
    std::string m_endpoint;
    ZaroLobby::MainThreadPoster* m_poster;
    std::shared_ptr<Alive> m_alive = std::make_shared<Alive>();
    // Copied by the receiver thread while the main thread may drop m_alive; never changed.
    const std::weak_ptr<Alive> m_aliveHandle = m_alive;
    Zavediduver::Logger m_logger;
};
