#include "foundation/transport/TCPClientConnector.h"

#include "foundation/utilities/TextConversions.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Nerio {

namespace {

using boost::asio::ip::tcp;

// A close handed to the network thread. Whoever claims it first closes the socket: the
// network thread, or Disconnect once it stops waiting. A claim that comes too late finds the
// work done and leaves the connector alone, which may be gone by then.
struct CloseRequest {
    std::mutex mutex;
    std::condition_variable finished;
    bool claimed = false;
    bool closed = false;
};

} // namespace

TCPClientConnector::TCPClientConnector(boost::asio::io_context& context, unsigned short localPort)
    : m_context(context), m_resolver(context), m_socket(context) {
    m_socket.open(tcp::v4());
    m_socket.bind(tcp::endpoint(tcp::v4(), localPort));
}

TCPClientConnector::TCPClientConnector(boost::asio::io_context& context)
    : m_context(context), m_resolver(context), m_socket(context) {}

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
    m_state = State::Connected;
    m_logger.Log(Zavediduver::Logger::INFO, "Client connected at " + target);
    return true;
}

void TCPClientConnector::ConnectAsync(const std::string& host, const std::string& port,
                                      Callback connected, Callback failed) {
    m_connected = std::move(connected);
    m_failed = std::move(failed);
    m_state = State::Connecting;
    m_resolver.async_resolve(
        host, port, tcp::resolver::numeric_service,
        [this](const boost::system::error_code& error, const tcp::resolver::results_type& results) {
            if (error || results.empty()) {
                m_state = State::Idle;
                m_failed();
                m_logger.Log(Zavediduver::Logger::ERROR, "Could not resolve tcp host endpoint");
                return;
            }
            m_socket.async_connect(results.begin()->endpoint(),
                                   [this](const boost::system::error_code& connectError) {
                                       if (connectError) {
                                           m_state = State::Idle;
                                           m_failed();
                                           m_logger.Log(Zavediduver::Logger::ERROR,
                                                        "Could not resolve tcp host endpoint");
                                           return;
                                       }
                                       m_state = State::Connected;
                                       m_connected();
                                   });
        });
}

void TCPClientConnector::Disconnect() {
    // Reads and writes of a connection run on the network thread; closing the socket
    // anywhere else while that thread runs would race them. With nothing connected, or with
    // the context stopped, no thread touches the socket.
    if (m_state != State::Idle && !m_context.get_executor().running_in_this_thread() &&
        !m_context.stopped() && CloseOnTheNetworkThread()) {
        return;
    }
    DoDisconnect();
}

bool TCPClientConnector::CloseOnTheNetworkThread() {
    auto request = std::make_shared<CloseRequest>();
    boost::asio::post(m_context, [this, request] {
        {
            const std::lock_guard lock(request->mutex);
            if (request->claimed) {
                return;
            }
            request->claimed = true;
        }
        DoDisconnect();
        const std::lock_guard lock(request->mutex);
        request->closed = true;
        request->finished.notify_all();
    });
    std::unique_lock lock(request->mutex);
    if (request->finished.wait_for(lock, kCloseWait, [&] { return request->closed; })) {
        return true;
    }
    if (!request->claimed) {
        request->claimed = true; // no thread runs the context: the caller closes
        return false;
    }
    request->finished.wait(lock, [&] { return request->closed; }); // closing right now
    return true;
}

void TCPClientConnector::DoDisconnect() {
    // A connect still resolving would otherwise open the socket again after this.
    m_resolver.cancel();
    m_state = State::Idle;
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
