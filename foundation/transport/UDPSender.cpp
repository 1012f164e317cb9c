/*
 * Sends each datagram straight from the calling thread when it can, and through the network thread
 * when it must. Send parses the endpoint text, then tries a direct system call; if the call would
 * block, earlier datagrams are still handed over, or the I/O context is stopped, the bytes are
 * posted instead. HandOver takes the posted path at once. The two paths share the m_handedOver
 * count, which keeps a later direct send from overtaking a posted one.
 */
#include "foundation/transport/UDPSender.h"

#include "foundation/transport/EndpointText.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <cerrno>
#include <exception>
#include <memory>
#include <sys/socket.h>

namespace Nerio {

UDPSender::UDPSender(boost::asio::ip::udp::socket* socket) : m_socket(socket), m_context(nullptr) {
    if (socket == nullptr) {
        throw InvalidUDPSenderConstruction();
    }
    socket->non_blocking(true);
    const auto executor = socket->get_executor(); // what target points into
    const auto* ioExecutor = executor.target<boost::asio::io_context::executor_type>();
    // For an executor of another kind, target gives null and m_context stays null; Send then takes
    // the context to be running.
    if (ioExecutor != nullptr) {
        m_context = &ioExecutor->context();
    }
}

boost::asio::ip::udp::endpoint UDPSender::EndPointFromString(const std::string& text) {
    return ParseUdpEndpoint(text);
}

// Turns a parse failure into a logged false, so a bad endpoint text drops the message instead of
// throwing into the sender.
bool UDPSender::ParseDestination(const std::string& endpoint,
                                 boost::asio::ip::udp::endpoint& destination) {
    try {
        destination = EndPointFromString(endpoint);
        return true;
    } catch (const std::exception&) { // no colon, or an address that does not parse
        m_logger.Log(Zavediduver::Logger::ERROR, "Invalid UDP endpoint \"" + endpoint + "\"");
        return false;
    }
}

void UDPSender::Send(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    boost::asio::ip::udp::endpoint destination;
    if (!ParseDestination(endpoint, destination)) {
        return;
    }
    // A stopped network thread sends nothing; what it was handed goes out when it runs again.
    const bool direct = m_handedOver.load(std::memory_order_acquire) == 0 &&
                        (m_context == nullptr || !m_context->stopped());
    // SendNow leaves the bytes untouched, so after a false they can still be moved into Post.
    if (!direct || !SendNow(bytes, destination)) {
        Post(bytes, destination);
    }
}

void UDPSender::HandOver(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    boost::asio::ip::udp::endpoint destination;
    if (ParseDestination(endpoint, destination)) {
        Post(bytes, destination);
    }
}

// True means finished with, not delivered: a lasting error is logged and the datagram dropped.
// False asks the caller to post it.
bool UDPSender::SendNow(const Zavediduver::Buffer& bytes,
                        const boost::asio::ip::udp::endpoint& destination) {
    // The descriptor itself, not the socket object, which belongs to the network thread; it
    // stays the same while the socket is open. MSG_DONTWAIT keeps the calling thread from
    // waiting, whatever mode the socket was left in.
    const ssize_t sent =
        ::sendto(m_socket->native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                 destination.data(), static_cast<socklen_t>(destination.size()));
    if (sent >= 0) {
        return true;
    }
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR) {
        return false;
    }
    LogSendError(boost::system::error_code(error, boost::asio::error::get_system_category()));
    return true;
}

void UDPSender::Post(Zavediduver::Buffer& bytes,
                     const boost::asio::ip::udp::endpoint& destination) {
    // Counted before posting, so a Send that follows on this thread already sees 1 instead of 0
    // and queues behind.
    m_handedOver.fetch_add(1, std::memory_order_relaxed);
    // Takes the caller's bytes; both handlers share them, keeping the memory alive until the send
    // completes.
    auto message = std::make_shared<Zavediduver::Buffer>(std::move(bytes));
    boost::asio::post(m_socket->get_executor(), [this, message, destination] {
        m_socket->async_send_to(
            boost::asio::buffer(message->data(), message->size()), destination,
            [this, message](const boost::system::error_code& error, std::size_t) {
                // Lowered on failure too, or every later Send would be posted.
                m_handedOver.fetch_sub(1, std::memory_order_release);
                if (error) {
                    LogSendError(error);
                }
            });
    });
}

void UDPSender::LogSendError(const boost::system::error_code& error) {
    m_logger.Log(Zavediduver::Logger::ERROR, "Error sending UDP packet [" +
                                                 std::string(error.category().name()) + ":" +
                                                 Zavediduver::ToString(error.value()) + "]");
}

} // namespace Nerio
