/*
 * Runs one online game over a TCP connection and a UDP socket that share one I/O context. A
 * connect starts on the main thread and completes on the thread that runs RunIOService; Start then
 * launches a receiver thread, which runs the same context, and a sender thread, which Update
 * wakes. Lost connections, a silent server and a failed game-instance request all go through
 * m_dropReports. Connect numbers let late completions be ignored, and run counts under m_runMutex
 * let destruction wait for threads this class does not own.
 */
#include "online/NetworkedZaroClient.h"

#include "core/session/records/GameInstance.h"
#include "core/session/records/InputData.h"
#include "foundation/transport/AckWiring.h"
#include "online/GameServerAddress.h"

#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>
#include <exception>
#include <optional>

// The UDP socket is opened and bound here, so a local port that cannot be bound throws from the
// constructor.
NetworkedZaroClient::NetworkedZaroClient(const std::string& serverAddress, uint16_t localPort,
                                         uint32_t clientId)
    : m_localPort(localPort),
      m_udpSocket(m_ioContext,
                  boost::asio::ip::udp::endpoint(boost::asio::ip::udp::v4(), m_localPort)),
      m_connector(m_ioContext, m_localPort), m_clientId(clientId), m_serverAddress(serverAddress) {
    m_generatedAckCount.max_load_factor(1.0F);
    SetupZaroClient();
    SetupInputManagement();
    SetupRecieverProcessor();
    SetupSenderProcessor();
}

NetworkedZaroClient::~NetworkedZaroClient() {
    // Dropped first, so that work already posted to the main thread finds the client gone.
    // Disconnect joins the two threads Start launched; WaitUntilNoRun then covers the connect
    // thread, which the caller owns.
    m_life.reset();
    Disconnect();
    WaitUntilNoRun();
}

void NetworkedZaroClient::SetupZaroClient() {
    m_client.SetInputManager(&m_inputs);
    m_client.SetTickTimeDelta(TickSeconds);
    m_client.SetClientID(m_clientId);
    m_client.SetInputLatency(PlaybackLatencyMs);
    // Without the answer the game shows nobody else: as lost as a dropped connection.
    m_client.SetGameInstanceFailureCallback([this] {
        Nerio::ReportDisconnect(&m_dropReports, m_serverAddress, Nerio::OTHER_ERROR, m_logger);
    });
}

void NetworkedZaroClient::SetupInputManagement() {
    m_inputs.Create(m_clientId);
}

void NetworkedZaroClient::SetupRecieverProcessor() {
    m_firewall.SetPacketProtocol(Protocol);
    m_reciever.SetRecieveBufferSize(RecieveBufferSize);
    m_dropReports.SetTarget(&m_defaultDisconnectHandler);
    m_reciever.SetDisconnectHandler(&m_dropReports);
    // A server that stops reading fills the write queue; the sender then closes the
    // connection, which is a drop like any other.
    m_sender.SetDisconnectHandler(&m_dropReports);
    m_recieveProcessor.SetTimer(&m_clock);
    m_recieveProcessor.SetWakeable(&m_arrivals);
}

void NetworkedZaroClient::SetupSenderProcessor() {
    m_rtt.SetLateDuration(LateDuration);
    Nerio::WireAcknowledgements(m_generator, m_ackBuilder, m_generatedAckCount, m_rtt, Protocol);
}

void NetworkedZaroClient::Update(float seconds) {
    if (!m_connected) {
        return;
    }
    m_client.Update(seconds);
    m_senderLoop.Wake();
    // Before Start the clock does not run and no receiver thread counts packets, so silence would
    // mean nothing.
    if (m_started) {
        WatchServerSilence();
    }
}

void NetworkedZaroClient::WatchServerSilence() {
    // Judged by accepted packets, not by the socket's state: a connection that is still open but
    // mute can count as lost too.
    if (m_silence.Observe(m_arrivals.Count(), m_clock.Time())) {
        m_logger.Log(Zavediduver::Logger::WARN, "Game server " + m_serverAddress +
                                                    " has not answered for " +
                                                    std::to_string(m_silence.GetTimeout()) + " ms");
        Nerio::ReportDisconnect(&m_dropReports, m_serverAddress, Nerio::OTHER_ERROR, m_logger);
    }
}

void NetworkedZaroClient::SetGameInstance(const Zaro::GameInstance& instance) {
    m_client.SetGameInstance(instance);
    m_endpoints.AddClient(instance.hostId, m_serverAddress);
}

void NetworkedZaroClient::SetTCPConnectCallbacks(std::function<void()> succeeded,
                                                 std::function<void()> failed) {
    m_succeeded = std::move(succeeded);
    m_failed = std::move(failed);
}

void NetworkedZaroClient::ConnectToGameServerAsync() {
    // The lambdas below carry this number by value. If the first connect gets 1 and is cancelled,
    // the current number becomes 2, and a completion that still arrives with 1 is dropped in
    // CompleteConnect.
    const uint32_t generation = ++m_connectGeneration;
    m_connecting = true;
    const std::optional<ZaroLobby::GameServerAddress> address =
        ZaroLobby::ParseGameServerAddress(m_serverAddress);
    if (!address) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     "Refused the game server address \"" + m_serverAddress + "\"");
        // Failed like any connect: on the connect thread, once it runs the context.
        boost::asio::post(m_ioContext, [this, generation] { CompleteConnect(generation, false); });
        return;
    }
    m_connector.ConnectAsync(
        address->host, address->port, [this, generation] { CompleteConnect(generation, true); },
        [this, generation] { CompleteConnect(generation, false); });
}

void NetworkedZaroClient::CompleteConnect(uint32_t generation, bool succeeded) {
    if (generation != m_connectGeneration) {
        return; // cancelled
    }
    // Both flags are settled before the callback runs, so it already sees the outcome.
    m_connecting = false;
    m_connected.store(succeeded, std::memory_order_release);
    const std::function<void()>& callback = succeeded ? m_succeeded : m_failed;
    if (callback) {
        callback();
    }
}

void NetworkedZaroClient::CancelPendingConnect() {
    if (!m_connecting) {
        return;
    }
    // Raised before the socket is closed: the close may itself complete the connect with a
    // failure, which must find its number outdated.
    ++m_connectGeneration;
    m_connecting = false;
    // A connect that completed just now is abandoned as well: it is never started.
    m_connected.store(false, std::memory_order_release);
    m_connector.Disconnect();
    StopIOService();
}

// Counts a run before its thread exists. From zero, both counts go to 1; RunIOService takes
// m_expectedRuns back to 0 and leaves m_runs at 1 until RunEnd lowers it. Each call needs a
// matching RunIOService, or the destructor waits without end.
void NetworkedZaroClient::ExpectRun() {
    const std::lock_guard lock(m_runMutex);
    ++m_runs;
    ++m_expectedRuns;
}

void NetworkedZaroClient::RunIOService() {
    // What a handler throws leaves the run; the count must drop all the same, and nothing may
    // touch the client after it did.
    struct RunEnd {
        NetworkedZaroClient& client;
        ~RunEnd() {
            const std::lock_guard ended(client.m_runMutex);
            --client.m_runs;
            client.m_runEnded.notify_all();
        }
    };
    boost::system::error_code error;
    {
        std::unique_lock lock(m_runMutex);
        if (m_expectedRuns > 0) {
            --m_expectedRuns;
        } else {
            ++m_runs;
        }
        const bool closing = m_closing;
        // Made runnable here, before this run, never while another thread may still be inside
        // its run: a restart right after a stop could clear the stop before that thread saw it.
        if (!closing && m_ioContext.stopped()) {
            // The context also counts as stopped once it ran out of work, as after a finished
            // connect; without the restart the receiver thread's run would return at once.
            m_ioContext.restart();
        }
        // Released before RunEnd exists, because its destructor takes the same mutex, and before
        // the run, because StopIOService needs the mutex to end that run.
        lock.unlock();
        const RunEnd end{*this};
        if (!closing) {
            m_ioContext.run(error);
        }
    }
    // Reached only after RunEnd has gone, so it uses nothing but the local error: the client may
    // already be destroyed.
    if (error) {
        throw boost::system::system_error(error);
    }
}

void NetworkedZaroClient::StopIOService() {
    const std::lock_guard lock(m_runMutex);
    m_ioContext.stop();
}

void NetworkedZaroClient::WaitUntilNoRun() {
    std::unique_lock lock(m_runMutex);
    // In the destructor m_closing is already set, so a thread that arrives late passes through
    // RunIOService without entering the context and still lowers the count.
    m_runEnded.wait(lock, [this] { return m_runs == 0; });
}

void NetworkedZaroClient::Start() {
    if (m_started || !m_connected) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     m_started ? "Game client already started" : "Game client not connected");
        return;
    }
    // Nothing sets this back, so a client starts at most once, even after Disconnect.
    m_started = true;
    m_clock.Start();
    StartConnections();
}

void NetworkedZaroClient::StartConnections() {
    // The sender knows the connection before its thread runs, so the first message has somewhere
    // to go.
    m_sender.AddTCPConnection(m_serverAddress, &m_connector.GetSocket());
    m_client.RequestGameInstance();
    m_recieverThread = std::thread([this] { RunUDPRecieverThread(); });
    m_senderThread = std::thread([this] { RunSenderProcessorThread(); });
}

void NetworkedZaroClient::RunUDPRecieverThread() {
    // Nothing may leave a thread's body: that would end the process.
    try {
        m_reciever.StartTCPConnection(m_serverAddress, &m_connector.GetSocket());
        m_reciever.StartUDP();
        RunIOService();
    } catch (const std::exception& error) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     std::string("Game receiver thread stopped: ") + error.what());
    }
}

void NetworkedZaroClient::RunSenderProcessorThread() {
    m_senderLoop.Start();
}

// Must not be called on the receiver or sender thread, which would then join itself.
void NetworkedZaroClient::Disconnect() {
    m_dropReports.Close();
    m_connected.store(false, std::memory_order_release);
    ++m_connectGeneration;
    m_connecting = false;
    m_connector.Disconnect();
    {
        const std::lock_guard lock(m_runMutex);
        // Set together with the stop, under the lock: a receiver thread that has not reached its
        // run yet would otherwise restart the context, and the join below could wait forever.
        m_closing = true;
        m_ioContext.stop();
    }
    if (m_senderThread.joinable()) {
        m_senderLoop.Stop();
        m_senderThread.join();
    }
    if (m_recieverThread.joinable()) {
        m_recieverThread.join();
    }
}

Zaro::SteerableUnit& NetworkedZaroClient::GetSteerable() {
    return m_client.GetSteerableUnitManager().GetUnit(m_clientId);
}

void NetworkedZaroClient::PushInputRequest(Zaro::InputData& input, Zaro::CommandID id) {
    m_inputs.AddInputData(m_clientId, input);
    m_client.SetNextUpdateRequestID(id);
}
