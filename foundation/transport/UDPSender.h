#pragma once

#include "foundation/transport/Sender.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <string>

namespace Nerio {

// Sends each message as one datagram. Send may be called from any thread. A datagram the
// socket takes without waiting goes to the kernel at once, from the calling thread: waking
// the network thread for it would cost more than the send. One the socket cannot take yet (a
// full send buffer), or one sent while the network thread is stopped, is handed to the
// network thread, and so is every later one until the handed ones are out, so that datagrams
// keep the order in which Send was called. Nothing is retried. The socket is not owned and
// must outlive every Send and the network thread's run.
class UDPSender : public Zavediduver::Sender {
public:
    // Throws InvalidUDPSenderConstruction without a socket.
    explicit UDPSender(boost::asio::ip::udp::socket* socket);

    // A destination text that does not parse is logged and the message dropped.
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    // As Send, but always by way of the network thread, behind what was handed to it before.
    void HandOver(Zavediduver::Buffer& bytes, const std::string& endpoint);

    // See ParseUdpEndpoint: throws InvalidEndpointStringException or a system error.
    static boost::asio::ip::udp::endpoint EndPointFromString(const std::string& text);

private:
    bool ParseDestination(const std::string& endpoint, boost::asio::ip::udp::endpoint& destination);
    // False when the socket would have to wait for room; an error is logged and counts as sent.
    bool SendNow(const Zavediduver::Buffer& bytes,
                 const boost::asio::ip::udp::endpoint& destination);
    void Post(Zavediduver::Buffer& bytes, const boost::asio::ip::udp::endpoint& destination);
    void LogSendError(const boost::system::error_code& error);

    boost::asio::ip::udp::socket* m_socket;
    // The socket's I/O context, whether its thread is stopped; null for another context.
    boost::asio::io_context* m_context;
    // Datagrams handed to the network thread and not yet sent by it.
    std::atomic<int> m_handedOver{0};
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
