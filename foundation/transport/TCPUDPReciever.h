#pragma once

#include "foundation/transport/TCPReciever.h"
#include "foundation/transport/UDPReciever.h"

namespace Nerio {

// The game client's receiving side: one TCP connection and one datagram socket feeding the
// same receiver.
class TCPUDPReciever {
public:
    TCPUDPReciever(boost::asio::ip::udp::socket* socket, Zavediduver::Reciever* reciever)
        : m_udp(socket, reciever), m_tcp(reciever) {}

    void StartTCPConnection(const std::string& endpoint, boost::asio::ip::tcp::socket* socket) {
        m_tcp.StartConnection(endpoint, socket);
    }
    void StartUDP() { m_udp.Start(); }
    void SetRecieveBufferSize(int bytes) {
        m_udp.SetRecieveBufferSize(bytes);
        m_tcp.SetRecieveBufferSize(bytes);
    }
    void SetDisconnectHandler(DisconnectHandler* handler) { m_tcp.SetDisconnectHandler(handler); }

private:
    UDPReciever m_udp;
    TCPReciever m_tcp;
};

} // namespace Nerio
