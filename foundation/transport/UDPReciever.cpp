#include "foundation/transport/UDPReciever.h"

#include "foundation/transport/EndpointText.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <cstring>
#include <exception>
#include <string>

namespace Nerio {

UDPReciever::UDPReciever(boost::asio::ip::udp::socket* socket, Zavediduver::Reciever* reciever)
    : m_reciever(reciever), m_socket(socket) {
    if (socket == nullptr) {
        throw InvalidUDPRecieverConstruction();
    }
    socket->non_blocking(true);
}

void UDPReciever::StartRecieving() {
    boost::asio::post(m_socket->get_executor(), [this] { ReceiveNext(); });
}

void UDPReciever::CleanBuff() {
    m_buffer.resize(static_cast<std::size_t>(std::max(1, m_bufferSize.load())));
    std::memset(m_buffer.data(), 0, std::min<std::size_t>(64, m_buffer.size()));
}

void UDPReciever::ReceiveNext() {
    CleanBuff();
    m_socket->async_receive_from(boost::asio::buffer(m_buffer.data(), m_buffer.size()),
                                 m_senderEndpoint,
                                 [this](const boost::system::error_code& error, std::size_t bytes) {
                                     OnRecieve(error, bytes);
                                 });
}

void UDPReciever::OnRecieve(const boost::system::error_code& error, std::size_t bytes) {
    if (error == boost::asio::error::operation_aborted || !m_socket->is_open()) {
        return; // closed here
    }
    if (error) {
        // Anyone can provoke a receive error (an ICMP answer, say); it must not end the loop.
        m_logger.Log(Zavediduver::Logger::WARN, "Error receiving UDP packet [" +
                                                    std::string(error.category().name()) + ":" +
                                                    Zavediduver::ToString(error.value()) + "]");
        if (++m_errorsInARow >= kMaxErrorsInARow) {
            m_logger.Log(Zavediduver::Logger::ERROR, "Stopped receiving UDP after repeated errors");
            return;
        }
        ReceiveNext();
        return;
    }
    m_errorsInARow = 0;
    // An empty datagram carries no packet; it must not end the loop either.
    if (bytes > 0) {
        // Copied out rather than cut down in place: the receive buffer keeps its size, so the
        // next receive does not clear tens of kilobytes to grow it back.
        const auto first = m_buffer.begin();
        m_datagram.assign(first,
                          first + static_cast<std::ptrdiff_t>(std::min(bytes, m_buffer.size())));
        try {
            m_reciever->RecieveDatagram(m_datagram, EndpointText(m_senderEndpoint));
        } catch (const std::exception& failure) { // an escape would end the network thread
            m_logger.Log(Zavediduver::Logger::ERROR,
                         std::string("Error handling a UDP packet: ") + failure.what());
        }
    }
    ReceiveNext();
}

} // namespace Nerio
