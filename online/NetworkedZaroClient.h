#pragma once

#include "core/session/ZaroClientInterface.h"
#include "core/session/client/ZaroClient.h"
#include "core/session/input/InputManager.h"
#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/TCPClientConnector.h"
#include "foundation/transport/TCPUDPReciever.h"
#include "foundation/transport/TCPUDPSender.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/Wakeable.h"
#include "online/OnceDisconnectHandler.h"
#include "online/ServerSilenceWatch.h"
#include "online/ZaroClientDisconnectHandler.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Zaro {
class AchievementManager;
class InputData;
} // namespace Zaro

// One online game against a remote game server: the game client, which speaks the whole game
// protocol, on a TCP connection and a UDP socket to the server instead of the local session's
// queues, with a receiver thread and a sender thread. The scenes see only the game client's
// interface.
//
// Threads: everything public runs on the main thread, except the connect callbacks, which run
// on the thread that runs RunIOService (the connect thread), and GetLifeHandle. The receiver
// thread runs the sockets and the disconnect handler; the sender thread sends what the game
// client queued, once a frame.
class NetworkedZaroClient : public Zaro::ZaroClientInterface {
public:
    static constexpr std::size_t QueueCapacity = 256;
    static constexpr uint32_t Protocol = 4919;
    static constexpr int RecieveBufferSize = 32768;
    // The age of an unacknowledged packet after which it is resent.
    static constexpr unsigned long LateDuration = 1000; // ms
    static constexpr float TickSeconds = 0.03f;
    static constexpr uint32_t PlaybackLatencyMs = 166;
    // A server silent this long has dropped the game: the transport's own timeout.
    static constexpr uint64_t DefaultSilenceTimeout = Nerio::PacketRTT::kDefaultTimeoutDuration;

    // The address is the game server's endpoint text, host and port around a colon; it is
    // checked when connecting. 0 as the local port takes any free one.
    NetworkedZaroClient(const std::string& serverAddress, uint16_t localPort, uint32_t clientId);
    // Disconnects, and waits until no thread runs the I/O context any more: a connect still
    // pending is cancelled first, so that takes no longer than the connector's close.
    ~NetworkedZaroClient() override;
    NetworkedZaroClient(const NetworkedZaroClient&) = delete;
    NetworkedZaroClient& operator=(const NetworkedZaroClient&) = delete;

    void LoadMap(std::istream& map) override { m_client.LoadMap(map); }
    // Nothing until the TCP connect succeeded; then the game client's frame, a wake of the
    // sender and, once started, the watch on the server's silence.
    void Update(float seconds) override;
    void SetNextUpdateRequestID(Zaro::CommandID id) override {
        m_client.SetNextUpdateRequestID(id);
    }
    void AddClientID(uint32_t clientId) override { m_client.AddClientID(clientId); }
    uint32_t GetClientID() const override { return m_clientId; }
    void SetExitCallback(const std::function<void()>& callback) override {
        m_client.SetExitCallback(callback);
    }
    void SetZaroGameNotifier(Zaro::ZaroGameNotifier* notifier) override {
        m_client.SetZaroGameNotifier(notifier);
    }
    void SetCollectableData(const Zaro::CollectableData& data) override {
        m_client.SetCollectableData(data);
    }
    Zaro::InputManager* GetInputManager() override { return &m_inputs; }
    Zaro::GameInstance& GetGameInstance() override { return m_client.GetGameInstance(); }
    Zaro::SteerableUnitManager& GetSteerableUnitManager() override {
        return m_client.GetSteerableUnitManager();
    }
    Zaro::TrapManager& GetTrapManager() override { return m_client.GetTrapManager(); }
    Zaro::MapComponents& GetMapComponents() override { return m_client.GetMapComponents(); }
    Zaro::InteractiveMapComponents& GetInteractiveMapComponents() override {
        return m_client.GetInteractiveMapComponents();
    }
    Zaro::DialogTracker& GetDialogTracker() override { return m_client.GetDialogTracker(); }
    Zaro::NumberedElementManager& GetNumberedElementManager() override {
        return m_client.GetNumberedElementManager();
    }
    Zaro::TrapSpawner& GetTrapSpawner() override { return m_client.GetTrapSpawner(); }
    Zaro::CheckpointManager& GetCheckpointManager() override {
        return m_client.GetCheckpointManager();
    }
    Zaro::PlayerInfoManager& GetPlayerInfoManager() override {
        return m_client.GetPlayerInfoManager();
    }
    Zaro::ScoreInterpolator& GetScoreInterpolator() override {
        return m_client.GetScoreInterpolator();
    }
    Zaro::CollectableData& GetCollectableData() override { return m_client.GetCollectableData(); }

    // The game client takes the instance; the server address is registered under its host id,
    // where the game client addresses everything.
    void SetGameInstance(const Zaro::GameInstance& instance);
    void SetInputLatency(uint32_t ms) { m_client.SetInputLatency(ms); }
    void SetAchievemetManager(Zaro::AchievementManager* achievements) {
        m_client.SetAchievementManager(achievements);
    }
    // Told once of a dropped connection, on the receiver thread (on the main thread when the
    // server fell silent). Not owned; null tells nobody.
    void SetDisconnectHandler(Nerio::DisconnectHandler* handler) {
        m_dropReports.SetTarget(handler);
    }
    // Both run on the connect thread; they replace the ones set before.
    void SetTCPConnectCallbacks(std::function<void()> succeeded, std::function<void()> failed);
    // The server address is checked first: anything but a dotted IPv4 address, a colon and a
    // port from 1 to 65535 fails without touching a socket. Either way exactly one callback
    // runs on the connect thread, unless the connect is cancelled first.
    void ConnectToGameServerAsync();
    // The connect thread's body: returns once the connect completed (or was cancelled); raises
    // the I/O library's error. Does nothing after Disconnect.
    void RunIOService();
    // Called before starting a thread whose body is RunIOService: from then on the client's
    // destruction waits for that run, even when the thread has not reached it yet.
    void ExpectRun();
    // Stops the I/O context, so that a thread running it can be joined; the next run makes it
    // runnable again.
    void StopIOService();
    // A connect still pending is abandoned: its socket is closed and the I/O context stopped,
    // so the connect thread ends at once, and its completion does nothing.
    void CancelPendingConnect();
    // After a successful connect, once: the clock, the TCP connection for the sender, the
    // game-instance request, the receiver thread, then the sender thread. Refused (logged) when
    // not connected or already started.
    void Start();
    // Closes the connection and joins the threads; the client stays disconnected. Its own
    // close reports no drop. A second call does nothing more.
    void Disconnect();
    bool IsConnected() const { return m_connected; }
    bool IsConnecting() const { return m_connecting; }
    bool IsStarted() const { return m_started; }

    // The local player's unit; throws when the game client has none.
    Zaro::SteerableUnit& GetSteerable();
    // The input for the local player, sent with the given request at the next tick.
    void PushInputRequest(Zaro::InputData& input, Zaro::CommandID id);

    // Expires when the client is destroyed: what is posted for the client to the main thread
    // checks it there before touching the client.
    std::weak_ptr<const void> GetLifeHandle() const { return m_life; }
    void SetSilenceTimeout(uint64_t ms) { m_silence.SetTimeout(ms); }
    // The packets accepted from the server so far; any thread.
    uint64_t GetArrivals() const { return m_arrivals.Count(); }
    const std::string& GetServerAddress() const { return m_serverAddress; }
    Zaro::ZaroClient& GetGameClient() { return m_client; }

private:
    // Counts the packets the receive processor accepted, on the receiver thread.
    class ArrivalCounter : public Zavediduver::Wakeable {
    public:
        void Wake() override { m_arrivals.fetch_add(1, std::memory_order_relaxed); }
        uint64_t Count() const { return m_arrivals.load(std::memory_order_relaxed); }

    private:
        std::atomic<uint64_t> m_arrivals{0};
    };

    void SetupZaroClient();
    void SetupInputManagement();
    void SetupRecieverProcessor();
    void SetupSenderProcessor();
    void StartConnections();
    void RunUDPRecieverThread();
    void RunSenderProcessorThread();
    // On the connect thread: the end of the connect started as `generation`.
    void CompleteConnect(uint32_t generation, bool succeeded);
    void WatchServerSilence();
    void WaitUntilNoRun();

    uint16_t m_localPort;
    std::atomic<bool> m_connected{false};
    Nerio::AckQueue m_acks{QueueCapacity};
    Zavediduver::ClientDataQueue m_outgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_incoming{QueueCapacity};
    Zavediduver::Timer m_clock;
    Nerio::ClientEndpointManager m_endpoints;
    Nerio::NetworkFirewall m_firewall{m_endpoints};
    boost::asio::io_context m_ioContext;
    boost::asio::ip::udp::socket m_udpSocket;
    std::thread m_recieverThread;
    Nerio::TCPUDPReciever m_reciever{&m_udpSocket, &m_recieveProcessor};
    ZaroClientDisconnectHandler m_defaultDisconnectHandler;
    OnceDisconnectHandler m_dropReports;
    ArrivalCounter m_arrivals;
    Nerio::RecieverProcessor m_recieveProcessor{&m_firewall, &m_acks, &m_incoming};
    Nerio::TCPUDPSender m_sender{&m_udpSocket};
    Nerio::TCPClientConnector m_connector;
    Nerio::AckProcessor::UseCounts m_generatedAckCount;
    Nerio::AckProcessor m_ackBuilder;
    Nerio::PacketGenerator m_generator;
    Nerio::PacketRTT m_rtt{&m_clock, &m_acks};
    std::thread m_senderThread;
    Nerio::ReliableSenderProcessor m_senderLoop{&m_sender, &m_endpoints, &m_generator, &m_rtt,
                                                &m_outgoing};
    Zaro::ZaroClient m_client{m_incoming, m_outgoing};
    Zaro::InputManager m_inputs;
    uint32_t m_clientId;
    std::string m_serverAddress;
    std::function<void()> m_succeeded;
    std::function<void()> m_failed;

    // Every connect gets a number; a completion whose number is no longer current belongs to a
    // connect that was cancelled and does nothing.
    std::atomic<uint32_t> m_connectGeneration{0};
    std::atomic<bool> m_connecting{false};
    bool m_started = false;
    ServerSilenceWatch m_silence{DefaultSilenceTimeout};
    // Orders the runs of the I/O context between the main thread and the threads that run it.
    std::mutex m_runMutex;
    std::condition_variable m_runEnded;
    int m_runs = 0;         // runs expected or in progress, guarded by m_runMutex
    int m_expectedRuns = 0; // of those, not begun yet, guarded by m_runMutex
    bool m_closing = false; // no run starts any more, guarded by m_runMutex
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    Zavediduver::Logger m_logger;
};
