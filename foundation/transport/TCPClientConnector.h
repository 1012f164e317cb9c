#pragma once

#include "foundation/utilities/Logger.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <string>

namespace Nerio {

// Resolves a host and port and connects a TCP socket, synchronously or on the network
// thread. The connector must outlive the network thread's run of its I/O context.
class TCPClientConnector {
public:
    using Callback = std::function<void()>;
    // How long Disconnect waits for the network thread before taking it to be not running.
    static constexpr std::chrono::milliseconds kCloseWait{1000};

    // Opens the socket for IPv4 tied to the local port (0: any); throws the I/O library's
    // system error when it cannot.
    TCPClientConnector(boost::asio::io_context& context, unsigned short localPort);
    // The socket stays closed until connecting.
    explicit TCPClientConnector(boost::asio::io_context& context);

    bool Connect(const std::string& host, const std::string& port);
    // Exactly one of the callbacks runs later, on the network thread.
    void ConnectAsync(const std::string& host, const std::string& port, Callback connected,
                      Callback failed);
    // Shuts the socket down and closes it before returning, so the peer sees the end of the
    // stream even when the I/O context is stopped right after, and a later Connect starts
    // afresh. The close runs on the network thread while a thread runs the I/O context, since
    // reads and writes there use the socket; when none does (the context is stopped, never
    // connected, or the thread does not answer within kCloseWait) it runs here.
    void Disconnect();
    boost::asio::ip::tcp::socket& GetSocket() { return m_socket; }

private:
    enum class State { Idle, Connecting, Connected };

    // True when the network thread ran the close.
    bool CloseOnTheNetworkThread();
    void DoDisconnect();

    boost::asio::io_context& m_context;
    // Whether socket work may be in flight on the network thread; read by Disconnect.
    std::atomic<State> m_state{State::Idle};
    boost::asio::ip::tcp::resolver m_resolver;
    boost::asio::ip::tcp::socket m_socket;
    Zavediduver::Logger m_logger;
    Callback m_connected;
    Callback m_failed;
};

} // namespace Nerio
