#pragma once

#include "foundation/transport/Reciever.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"

#include <atomic>
#include <boost/asio/ip/udp.hpp>

namespace Nerio {

// Receives datagrams on the network thread and hands each to the receiver with its sender's
// endpoint text. The socket is not owned and must outlive the network thread's run.
class UDPReciever {
public:
    static constexpr int kDefaultBufferSize = 4096;
    // Errors in a row after which the loop gives up rather than spin.
    static constexpr int kMaxErrorsInARow = 100;

    // Throws InvalidUDPRecieverConstruction without a socket.
    UDPReciever(boost::asio::ip::udp::socket* socket, Zavediduver::Reciever* reciever);

    void Start() { StartRecieving(); }
    // Starts the receive loop on the network thread.
    void StartRecieving();
    void SetRecieveBufferSize(int bytes) { m_bufferSize = bytes; }
    void CleanBuff();

private:
    void ReceiveNext();
    void OnRecieve(const boost::system::error_code& error, std::size_t bytes);

    Zavediduver::Reciever* m_reciever;
    boost::asio::ip::udp::socket* m_socket;
    Zavediduver::Buffer m_buffer;   // used by the network thread only
    Zavediduver::Buffer m_datagram; // the last datagram's bytes; network thread only
    std::atomic<int> m_bufferSize{kDefaultBufferSize};
    boost::asio::ip::udp::endpoint m_senderEndpoint;
    int m_errorsInARow = 0;
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
