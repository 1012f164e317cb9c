#include "foundation/transport/TCPSender.h"

#include "foundation/utilities/TextConversions.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace Nerio {

void TCPSender::AddConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket) {
    auto queue = std::make_shared<WriteQueue>();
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
    boost::asio::post(queue->socket->get_executor(),
                      [this, queue, message] { Enqueue(queue, std::move(*message)); });
}

void TCPSender::Enqueue(const std::shared_ptr<WriteQueue>& queue, Zavediduver::Buffer bytes) {
    if (queue->pending.size() >= kMaxQueuedWrites) {
        if (!queue->overflowing) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "TCPSender: the peer is not reading; dropping messages");
        }
        queue->overflowing = true;
        return;
    }
    queue->overflowing = false;
    queue->pending.push_back(std::move(bytes));
    WriteNext(queue);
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
            queue->pending.pop_front();
            queue->writing = false;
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
    m_connections.erase(endpoint);
}

} // namespace Nerio
