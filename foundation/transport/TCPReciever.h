#pragma once

#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/Reciever.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Nerio {

// Reads a connected TCP socket and hands every read to the receiver. One receive buffer, so
// one connection at a time. Reads run on the network thread; the sockets are not owned and
// must outlive the network thread's run.
class TCPReciever {
public:
    static constexpr int kDefaultBufferSize = 4096;
    static constexpr std::chrono::milliseconds kRetry{5};

    explicit TCPReciever(Zavediduver::Reciever* reciever) : m_reciever(reciever) {}

    // Registers the socket under the endpoint text (replacing an earlier one) and starts
    // reading it as a new stream. Close a replaced socket first: its last read shares the
    // receive buffer until it completes.
    void StartConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket);
    // Starts one read on the network thread when the endpoint is registered.
    void StartRecieving(const std::string& endpoint);
    // Taken by every later read. It bounds one read, not a packet: the receiver joins reads.
    void SetRecieveBufferSize(int bytes) { m_bufferSize = bytes; }
    // Told of a dropped connection, and (as OTHER_ERROR) of a stream whose bytes cannot be
    // framed; reading that connection stops either way.
    void SetDisconnectHandler(DisconnectHandler* handler) { m_disconnectHandler = handler; }
    boost::asio::ip::tcp::socket* GetSocket(const std::string& endpoint) const;
    void RemoveConnection(const std::string& endpoint);
    // Back to the configured size, first 64 bytes zeroed.
    void CleanBuff();

private:
    // `stream` numbers the connections started under the endpoint; a read belongs to one.
    void ReadNext(const std::string& endpoint, uint64_t stream);
    // While the receiver holds messages back, reading waits, looking again every kRetry.
    void ReadWhenRoom(const std::string& endpoint, uint64_t stream);
    void OnRecieve(const boost::system::error_code& error, std::size_t bytes,
                   const std::string& endpoint, uint64_t stream);
    void ReportDisconnect(const std::string& endpoint, DisconnectType type);
    // The stream now reading under the endpoint text, or kNoStream.
    uint64_t CurrentStream(const std::string& endpoint) const;
    // The connection's reading is over: its stream number and its half-read bytes go.
    void EndStream(const std::string& endpoint);

    Zavediduver::Buffer m_buffer;                       // used by the network thread only
    std::unique_ptr<boost::asio::steady_timer> m_retry; // made on the network thread
    std::atomic<int> m_bufferSize{kDefaultBufferSize};
    Zavediduver::Reciever* m_reciever;
    std::unordered_map<std::string, boost::asio::ip::tcp::socket*> m_connections;
    static constexpr uint64_t kNoStream = 0;
    // Every connection started gets a number never used before, so a read of an ended one can
    // never pass for a later one's. Both used by the network thread only.
    std::unordered_map<std::string, uint64_t> m_streams;
    uint64_t m_lastStream = kNoStream;
    std::atomic<DisconnectHandler*> m_disconnectHandler{nullptr};
    mutable std::mutex m_mutex; // the connections
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
