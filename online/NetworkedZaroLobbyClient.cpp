/*
 * Carries the lobby client's traffic over one TCP connection. SetClientID comes first, since
 * ConnectAsync registers the endpoint under that id; a connect thread in RunIoService completes
 * the connect, and Start then launches a receiver and a sender thread. Update lets the lobby
 * client work and wakes the sender. A drop is handled on a network thread, which closes the
 * connection, stops the context and posts the lobby reset to the main thread.
 */
#include "online/NetworkedZaroLobbyClient.h"

#include "foundation/transport/AckWiring.h"
#include "foundation/utilities/TextConversions.h"
#include "online/LobbyVersion.h"

#include <boost/system/system_error.hpp>
#include <exception>
#include <stdexcept>

NetworkedZaroLobbyClient::NetworkedZaroLobbyClient(uint16_t localPort,
                                                   ZaroLobby::MainThreadPoster& poster)
    : m_connector(m_ioContext, localPort), m_poster(&poster) {
    m_generatedAckCount.max_load_factor(1.0F);
    m_disconnectHandler =
        std::make_unique<ClientLobbyDisconnectHandler>([this] { OnDisconnect(); });
    m_reciever.SetDisconnectHandler(m_disconnectHandler.get());
    // A peer that stops reading fills the write queue; the sender then closes the connection
    // and reports it here like any other drop.
    m_sender.SetDisconnectHandler(m_disconnectHandler.get());
}

NetworkedZaroLobbyClient::~NetworkedZaroLobbyClient() {
    // Work still queued in the poster finds its handle expired from here on.
    m_alive.reset();
    {
        // A receiver thread that has not reached its run yet must not make the context
        // runnable again after this stop.
        const std::lock_guard<std::mutex> lock(m_runMutex);
        m_closing = true;
        m_ioContext.stop();
    }
    if (m_recieverThread.joinable()) {
        m_recieverThread.join();
    }
    m_senderProcessor.Stop();
    if (m_senderThread.joinable()) {
        m_senderThread.join();
    }
}

void NetworkedZaroLobbyClient::SetClientID(uint32_t clientId) {
    m_lobbyClient.SetClient(clientId);
    m_clientID = clientId;
}

void NetworkedZaroLobbyClient::SetGameLoader(ZaroLobby::ClientGameLoader* loader) {
    m_lobbyClient.SetGameLoader(loader);
}

void NetworkedZaroLobbyClient::SetTCPConnectCallbacks(std::function<void()> succeeded,
                                                      std::function<void()> failed) {
    m_succeeded = std::move(succeeded);
    m_failed = std::move(failed);
}

void NetworkedZaroLobbyClient::ConnectAsync(const std::string& host, uint16_t port) {
    const std::string portText = Zavediduver::ToString(port);
    // Host "lobby" and port 7000 give "lobby:7000". The same text names the connection in the
    // endpoint table, the sender and the receiver, so all three must agree.
    m_endpoint = host + ":" + portText;
    m_endpoints.AddClient(m_clientID, m_endpoint);
    m_connector.ConnectAsync(
        host, portText,
        [this] {
            m_connected = true;
            m_succeeded();
        },
        [this] {
            m_connected = false;
            m_failed();
        });
}

void NetworkedZaroLobbyClient::Start() {
    // ConnectAsync fills the endpoint, so this shows only that a connect was requested; the caller
    // has to wait for the success callback.
    if (m_endpoint.empty()) {
        throw std::runtime_error("cannot start without valid client");
    }
    m_clock.Start();
    SetupRecieverProcessor();
    SetupSenderProcessor();
    boost::asio::ip::tcp::socket* socket = &m_connector.GetSocket();
    m_sender.AddConnection(m_endpoint, socket);
    // The endpoint is copied into the thread, which therefore never reads m_endpoint, a string
    // that ConnectAsync writes. Assigning to a thread that is still joinable ends the process,
    // hence one Start per client.
    m_recieverThread = std::thread(
        [this, endpoint = m_endpoint, socket] { RunTCPRecieverThread(endpoint, socket); });
    m_senderThread = std::thread([this] { RunSenderProcessorThread(); });
}

void NetworkedZaroLobbyClient::SetupRecieverProcessor() {
    m_firewall.SetPacketProtocol(Protocol);
    m_recieveProcessor.SetTimer(&m_clock);
    m_reciever.SetRecieveBufferSize(RecieveBufferSize);
}

void NetworkedZaroLobbyClient::SetupSenderProcessor() {
    // 10,000,000 ms is 10,000 s, about 2 h 47 min.
    m_rtt.SetLateDuration(LateDuration);
    Nerio::WireAcknowledgements(m_generator, m_ackBuilder, m_generatedAckCount, m_rtt, Protocol);
}

void NetworkedZaroLobbyClient::Update() {
    // The pass comes before the wake, so that what it queued need not wait for the next frame.
    m_lobbyClient.Update();
    m_senderProcessor.Wake();
}

bool NetworkedZaroLobbyClient::IsConnected() const {
    // Stays false between the TCP connect and the lobby's version answer. After a drop m_connected
    // makes it false at once, before the posted reset has run.
    return m_connected && m_lobbyClient.GetVersionString() == ZaroLobby::RequiredLobbyVersion;
}

// Does not itself stop the context or reset the lobby state.
void NetworkedZaroLobbyClient::Disconnect() {
    m_connected = false;
    m_connector.Disconnect();
}

void NetworkedZaroLobbyClient::RunIoService() {
    {
        const std::lock_guard<std::mutex> lock(m_runMutex);
        if (m_closing) {
            return;
        }
        // A context stopped since the last run is made runnable here, before this run, never
        // while another thread may still be inside its run: a restart right after the stop
        // could clear the stop before that thread saw it, and its run would never end.
        if (m_ioContext.stopped()) {
            m_ioContext.restart();
        }
    }
    boost::system::error_code error;
    // The lock is released by now: held during the run, it would block StopIoService and the
    // destructor, which need it to end that run.
    m_ioContext.run(error);
    if (error) {
        throw boost::system::system_error(error);
    }
}

void NetworkedZaroLobbyClient::StopIoService() {
    const std::lock_guard<std::mutex> lock(m_runMutex);
    m_ioContext.stop();
}

void NetworkedZaroLobbyClient::RunTCPRecieverThread(const std::string& endpoint,
                                                    boost::asio::ip::tcp::socket* socket) {
    // Nothing may leave a thread's body: that would end the process.
    try {
        // Comes before the run, because a context with nothing pending returns from run at once.
        m_reciever.StartConnection(endpoint, socket);
        RunIoService();
    } catch (const std::exception& error) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     std::string("Lobby receiver thread stopped: ") + error.what());
    }
}

void NetworkedZaroLobbyClient::RunSenderProcessorThread() {
    m_senderProcessor.Start();
}

void NetworkedZaroLobbyClient::OnDisconnect() {
    m_connected = false;
    m_connector.Disconnect();
    // The receiver thread's run ends here; the next RunIoService makes the context runnable
    // again.
    m_ioContext.stop();
    // The captured handle is weak: a shared one would keep the token alive, and the check would
    // pass after the client was gone. Check and destructor both run on the main thread, so the
    // client cannot vanish between the check and the reset.
    m_poster->Post([this, alive = m_aliveHandle] {
        if (alive.lock()) {
            m_lobbyClient.ResetLobbyStatus();
        }
    });
}

void NetworkedZaroLobbyClient::InsertLocalCommand(ZaroLobby::CommandID id) {
    m_lobbyClient.InsertLocalCommand(id);
}

void NetworkedZaroLobbyClient::InsertLocalCommand(ZaroLobby::CommandID id,
                                                  const Zavediduver::Buffer& bytes) {
    m_lobbyClient.InsertLocalCommand(id, bytes);
}

const ZaroLobby::ClientStatus& NetworkedZaroLobbyClient::GetClientStatus() const {
    return m_lobbyClient.GetClientStatus();
}

const ZaroLobby::GameRoom* NetworkedZaroLobbyClient::GetGameRoom() const {
    return m_lobbyClient.GetGameRoom();
}

const ZaroLobby::GameSession& NetworkedZaroLobbyClient::GetGameSession() const {
    return m_lobbyClient.GetGameSession();
}

void NetworkedZaroLobbyClient::SetPreferredPlayerInfo(const Zaro::PlayerInfo& player) {
    m_lobbyClient.SetPreferredPlayerInfo(player);
}

// The same reset that OnDisconnect posts after a drop, here run at once on the calling thread,
// which must be the main one.
void NetworkedZaroLobbyClient::ResetLobbyStatus() {
    m_lobbyClient.ResetLobbyStatus();
}
