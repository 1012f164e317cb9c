#pragma once

#include "foundation/utilities/Logger.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <string>

namespace Nerio {

// Resolves a host and port and connects a TCP socket, synchronously or on the network
// thread. The connector must outlive the network thread's run of its I/O context.
class TCPClientConnector {
public:
    using Callback = std::function<void()>;

    // Opens the socket for IPv4 tied to the local port (0: any); throws the I/O library's
    // system error when it cannot.
    TCPClientConnector(boost::asio::io_context& context, unsigned short localPort);
    // The socket stays closed until connecting.
    explicit TCPClientConnector(boost::asio::io_context& context);

    bool Connect(const std::string& host, const std::string& port);
    // Exactly one of the callbacks runs later, on the network thread.
    void ConnectAsync(const std::string& host, const std::string& port, Callback connected,
                      Callback failed);
    // Shuts the socket down and closes it on the network thread (at once when called there).
    void Disconnect();
    boost::asio::ip::tcp::socket& GetSocket() { return m_socket; }

private:
    void DoDisconnect();

    boost::asio::ip::tcp::resolver m_resolver;
    boost::asio::ip::tcp::socket m_socket;
    Zavediduver::Logger m_logger;
    Callback m_connected;
    Callback m_failed;
};

} // namespace Nerio
