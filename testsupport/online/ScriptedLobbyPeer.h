#pragma once

#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/Reciever.h"
#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/TCPSender.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientData.h"
#include "testsupport/online/LobbyScript.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZaroLobby::Testing {

// A lobby server for tests, made of the transport's own parts on 127.0.0.1 with an ephemeral
// port: it accepts one TCP connection, keeps every byte the client sends, cuts them into
// packets without a firewall (so the client's packet headers are seen as sent), and plays a
// LobbyScript against the commands inside, answering as the lobby does over the same
// connection. Its I/O runs on a thread of its own; the test thread waits on it.
class ScriptedLobbyPeer : private Zavediduver::Reciever {
public:
    static constexpr uint32_t kProtocol = 4919;

    explicit ScriptedLobbyPeer(LobbyScript script);
    // Closes the connection and joins the I/O thread.
    ~ScriptedLobbyPeer() override;
    ScriptedLobbyPeer(const ScriptedLobbyPeer&) = delete;
    ScriptedLobbyPeer& operator=(const ScriptedLobbyPeer&) = delete;

    uint16_t Port() const { return m_port; }

    // Everything below may be called from the test thread.
    // Waits until `done` holds over the peer's state, or the time is up.
    bool WaitFor(const std::function<bool(const ScriptedLobbyPeer&)>& done,
                 std::chrono::milliseconds timeout);
    bool Accepted() const;
    // Every byte received so far, as one stream.
    Zavediduver::Buffer Stream() const;
    std::vector<SentRecord> Received() const;
    std::vector<std::string> Failures() const;
    bool ScriptFinished() const;
    std::size_t StepsDone() const;
    // Sends a record the script does not hold.
    void Send(const Zavediduver::ClientData& record);
    // Drops the connection with a reset.
    void ResetConnection();
    // Whether the client closed its end.
    bool ClientClosed() const;

private:
    void RecieveStreamed(const Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    void RecieveDatagram(const Zavediduver::Buffer&, const std::string&) override {}
    void BeginStream(const std::string& endpoint) override { m_packets.Reset(endpoint); }
    void EndStream(const std::string& endpoint) override { m_packets.Reset(endpoint); }
    bool IsStreamBroken(const std::string& endpoint) const override {
        return m_packets.IsBroken(endpoint);
    }

    void Accept();
    // On the I/O thread.
    void SendNow(const Zavediduver::ClientData& record);
    void Notify();

    class Closed;

    boost::asio::io_context m_context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::ip::tcp::socket m_socket;
    uint16_t m_port = 0;
    std::string m_clientEndpoint;                  // set on the I/O thread before m_accepted
    Nerio::OvoloContinuiousDeserializer m_packets; // I/O thread only
    Nerio::PacketGenerator m_generator;            // I/O thread only
    Nerio::TCPReciever m_reciever{this};
    Nerio::TCPSender m_sender;
    std::unique_ptr<Closed> m_closed;

    mutable std::mutex m_mutex; // everything below
    std::condition_variable m_changed;
    LobbyScript m_script;
    Zavediduver::Buffer m_stream;
    bool m_accepted = false;
    bool m_clientClosed = false;
    uint64_t m_changes = 0;

    std::thread m_thread;
};

} // namespace ZaroLobby::Testing
