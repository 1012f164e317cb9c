#include "foundation/transport/TCPClientConnector.h"

#include "foundation/utilities/TextConversions.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/dispatch.hpp>

namespace Nerio {

namespace {

using boost::asio::ip::tcp;

} // namespace

TCPClientConnector::TCPClientConnector(boost::asio::io_context& context, unsigned short localPort)
    : m_resolver(context), m_socket(context) {
    m_socket.open(tcp::v4());
    m_socket.bind(tcp::endpoint(tcp::v4(), localPort));
}

TCPClientConnector::TCPClientConnector(boost::asio::io_context& context)
    : m_resolver(context), m_socket(context) {}

bool TCPClientConnector::Connect(const std::string& host, const std::string& port) {
    const std::string target = host + ":" + port;
    boost::system::error_code error;
    const tcp::resolver::results_type results =
        m_resolver.resolve(host, port, tcp::resolver::numeric_service, error);
    if (error || results.empty()) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Error connecting on TCP at " + target);
        return false;
    }
    const tcp::endpoint endpoint = results.begin()->endpoint();
    if (!m_socket.is_open()) {
        m_socket.open(endpoint.protocol(), error);
    }
    if (!error) {
        m_socket.connect(endpoint, error);
    }
    if (error) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Error creating socket for " + target);
        return false;
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Client connected at " + target);
    return true;
}

void TCPClientConnector::ConnectAsync(const std::string& host, const std::string& port,
                                      Callback connected, Callback failed) {
    m_connected = std::move(connected);
    m_failed = std::move(failed);
    m_resolver.async_resolve(
        host, port, tcp::resolver::numeric_service,
        [this](const boost::system::error_code& error, const tcp::resolver::results_type& results) {
            if (error || results.empty()) {
                m_failed();
                m_logger.Log(Zavediduver::Logger::ERROR, "Could not resolve tcp host endpoint");
                return;
            }
            m_socket.async_connect(results.begin()->endpoint(),
                                   [this](const boost::system::error_code& connectError) {
                                       if (connectError) {
                                           m_failed();
                                           m_logger.Log(Zavediduver::Logger::ERROR,
                                                        "Could not resolve tcp host endpoint");
                                           return;
                                       }
                                       m_connected();
                                   });
        });
}

void TCPClientConnector::Disconnect() {
    // The socket's reads and writes run on the network thread; closing it anywhere else
    // would race them.
    boost::asio::dispatch(m_socket.get_executor(), [this] { DoDisconnect(); });
}

void TCPClientConnector::DoDisconnect() {
    if (!m_socket.is_open()) {
        return;
    }
    boost::system::error_code error;
    m_socket.shutdown(tcp::socket::shutdown_both, error);
    if (error) {
        m_logger.Log(Zavediduver::Logger::ERROR, error.message() + "[" + "system" + ":" +
                                                     Zavediduver::ToString(error.value()) + "]");
    }
    m_socket.close(error);
}

} // namespace Nerio
