#pragma once

#include "foundation/transport/Sender.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"

#include <boost/asio/ip/udp.hpp>
#include <string>

namespace Nerio {

// Sends each message as one datagram. Send may be called from any thread; the send itself
// runs on the network thread. Nothing is retried. The socket is not owned and must outlive
// the network thread's run.
class UDPSender : public Zavediduver::Sender {
public:
    // Throws InvalidUDPSenderConstruction without a socket.
    explicit UDPSender(boost::asio::ip::udp::socket* socket);

    // A destination text that does not parse is logged and the message dropped.
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override;

    // See ParseUdpEndpoint: throws InvalidEndpointStringException or a system error.
    static boost::asio::ip::udp::endpoint EndPointFromString(const std::string& text);

private:
    boost::asio::ip::udp::socket* m_socket;
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
