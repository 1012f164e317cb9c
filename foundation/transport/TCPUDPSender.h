#pragma once

#include "foundation/transport/Sender.h"
#include "foundation/transport/TCPSender.h"
#include "foundation/transport/UDPSender.h"

namespace Nerio {

// The game client's sending side: reliable messages over TCP, the rest as datagrams.
class TCPUDPSender : public Zavediduver::ReliableSender {
public:
    explicit TCPUDPSender(boost::asio::ip::udp::socket* socket) : m_udp(socket) {}

    void AddTCPConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket) {
        m_tcp.AddConnection(endpoint, socket);
    }
    // On the network thread; see TCPSender::RemoveConnection.
    void RemoveTCPConnection(const std::string& endpoint) { m_tcp.RemoveConnection(endpoint); }
    // A datagram goes out behind the stream messages sent before it, as both channels pass
    // through the network thread then.
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        if (m_tcp.HasWaitingMessages()) {
            m_udp.HandOver(bytes, endpoint);
        } else {
            m_udp.Send(bytes, endpoint);
        }
    }
    void SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        m_tcp.Send(bytes, endpoint);
    }
    // Of a TCP connection closed because its write queue was full.
    void SetDisconnectHandler(DisconnectHandler* handler) { m_tcp.SetDisconnectHandler(handler); }

private:
    UDPSender m_udp;
    TCPSender m_tcp;
};

} // namespace Nerio
