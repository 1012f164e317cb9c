#include "foundation/transport/UDPSender.h"

#include "foundation/transport/EndpointText.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <exception>
#include <memory>

namespace Nerio {

UDPSender::UDPSender(boost::asio::ip::udp::socket* socket) : m_socket(socket) {
    if (socket == nullptr) {
        throw InvalidUDPSenderConstruction();
    }
    socket->non_blocking(true);
}

boost::asio::ip::udp::endpoint UDPSender::EndPointFromString(const std::string& text) {
    return ParseUdpEndpoint(text);
}

void UDPSender::Send(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    boost::asio::ip::udp::endpoint destination;
    try {
        destination = EndPointFromString(endpoint);
    } catch (const std::exception&) { // no colon, or an address that does not parse
        m_logger.Log(Zavediduver::Logger::ERROR, "Invalid UDP endpoint \"" + endpoint + "\"");
        return;
    }
    auto message = std::make_shared<Zavediduver::Buffer>(std::move(bytes));
    boost::asio::post(m_socket->get_executor(), [this, message, destination] {
        m_socket->async_send_to(
            boost::asio::buffer(message->data(), message->size()), destination,
            [this, message](const boost::system::error_code& error, std::size_t) {
                if (error) {
                    m_logger.Log(Zavediduver::Logger::ERROR,
                                 "Error sending UDP packet [" +
                                     std::string(error.category().name()) + ":" +
                                     Zavediduver::ToString(error.value()) + "]");
                }
            });
    });
}

} // namespace Nerio
