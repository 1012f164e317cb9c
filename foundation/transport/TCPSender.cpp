#include "foundation/transport/TCPSender.h"

#include "foundation/utilities/TextConversions.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace Nerio {

void TCPSender::AddConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket) {
    auto queue = std::make_shared<WriteQueue>();
    queue->endpoint = endpoint;
    queue->socket = socket;
    const std::lock_guard lock(m_mutex);
    m_connections[endpoint] = std::move(queue);
}

void TCPSender::Send(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    std::shared_ptr<WriteQueue> queue;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_connections.find(endpoint);
        if (found == m_connections.end()) {
            return;
        }
        queue = found->second;
    }
    auto message = std::make_shared<Zavediduver::Buffer>(std::move(bytes));
    m_waiting.fetch_add(1, std::memory_order_relaxed);
    boost::asio::post(queue->socket->get_executor(), [this, queue, message] {
        Enqueue(queue, std::move(*message)); // its write starts here, when none is in flight
        m_waiting.fetch_sub(1, std::memory_order_release);
    });
}

void TCPSender::Enqueue(const std::shared_ptr<WriteQueue>& queue, Zavediduver::Buffer bytes) {
    if (queue->closed) {
        return;
    }
    if (queue->pending.size() >= kMaxQueuedWrites) {
        CloseOverflowing(queue);
        return;
    }
    queue->pending.push_back(std::move(bytes));
    WriteNext(queue);
}

// Dropping the message would leave a hole in an ordered stream that the peer takes to be
// whole; closing ends the stream where it is still true.
void TCPSender::CloseOverflowing(const std::shared_ptr<WriteQueue>& queue) {
    m_logger.Log(Zavediduver::Logger::ERROR,
                 "TCPSender: the peer is not reading; closing the connection to " +
                     queue->endpoint);
    queue->closed = true;
    if (!queue->writing) {
        queue->pending.clear();
    } // else the write in flight still uses the front buffer; its handler clears the rest
    boost::system::error_code ignored;
    queue->socket->close(ignored);
    ReportDisconnect(m_disconnectHandler, queue->endpoint, OTHER_ERROR, m_logger);
}

void TCPSender::WriteNext(const std::shared_ptr<WriteQueue>& queue) {
    if (queue->writing || queue->pending.empty()) {
        return;
    }
    queue->writing = true;
    // A deque keeps its elements in place when others are appended, so the front buffer
    // stays valid for the whole write.
    const Zavediduver::Buffer& front = queue->pending.front();
    boost::asio::async_write(
        *queue->socket, boost::asio::buffer(front.data(), front.size()),
        [this, queue](const boost::system::error_code& error, std::size_t) {
            queue->writing = false;
            if (queue->closed) {
                queue->pending.clear(); // the connection was closed on purpose
                return;
            }
            queue->pending.pop_front();
            if (error) {
                m_logger.Log(Zavediduver::Logger::ERROR,
                             "TCPSender: " + error.message() + "[" + error.category().name() + ":" +
                                 Zavediduver::ToString(error.value()) + "]");
                queue->pending.clear(); // the connection is gone; the rest would fail alike
                return;
            }
            WriteNext(queue);
        });
}

boost::asio::ip::tcp::socket* TCPSender::GetSocket(const std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_connections.find(endpoint);
    return found == m_connections.end() ? nullptr : found->second->socket;
}

void TCPSender::RemoveConnection(const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_connections.find(endpoint);
    if (found != m_connections.end()) {
        // Messages handed over before now still hold the queue: they must not reach a socket
        // its owner may destroy once this returns.
        found->second->closed = true;
        m_connections.erase(found);
    }
}

} // namespace Nerio
