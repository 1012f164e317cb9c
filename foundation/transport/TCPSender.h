#pragma once

#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/Sender.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Nerio {

// Writes messages to connected TCP sockets. Send may be called from any thread; the writes
// themselves run on the network thread, one at a time per connection, so messages go out
// whole and in the order Send was called. Sockets are not owned and must outlive the
// network thread's run.
class TCPSender : public Zavediduver::Sender {
public:
    // A peer that stops reading must not make our memory grow without end. A reliable stream
    // must not skip a message either, so a connection whose queue is full is closed.
    static constexpr std::size_t kMaxQueuedWrites = 4096;

    void AddConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket);
    // A message for an endpoint that is not registered, or whose connection this sender
    // closed, is dropped without a word.
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    // Told, on the network thread and as OTHER_ERROR, of a connection closed because its
    // write queue was full; the network clients give it the receiver's handler.
    void SetDisconnectHandler(DisconnectHandler* handler) { m_disconnectHandler = handler; }
    boost::asio::ip::tcp::socket* GetSocket(const std::string& endpoint) const;
    // Whether a message handed over by Send still waits for the network thread to start its
    // write; a datagram sent meanwhile would overtake it.
    bool HasWaitingMessages() const { return m_waiting.load(std::memory_order_acquire) != 0; }
    // On the network thread. Nothing sent for the endpoint touches its socket from then on, so
    // the owner may destroy the socket once the handlers its close queued have run.
    void RemoveConnection(const std::string& endpoint);

private:
    // The messages of one connection waiting for the network thread; touched only there.
    struct WriteQueue {
        std::string endpoint;
        boost::asio::ip::tcp::socket* socket;
        std::deque<Zavediduver::Buffer> pending; // the front one is being written
        bool writing = false;
        bool closed = false; // by this sender after an overflow, or removed
    };

    void Enqueue(const std::shared_ptr<WriteQueue>& queue, Zavediduver::Buffer bytes);
    void WriteNext(const std::shared_ptr<WriteQueue>& queue);
    void CloseOverflowing(const std::shared_ptr<WriteQueue>& queue);

    // Shared with the write handlers in flight, which outlive a removed connection.
    std::unordered_map<std::string, std::shared_ptr<WriteQueue>> m_connections;
    mutable std::mutex m_mutex; // the connections map
    std::atomic<DisconnectHandler*> m_disconnectHandler{nullptr};
    std::atomic<int> m_waiting{0}; // messages posted to the network thread, not yet enqueued
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
