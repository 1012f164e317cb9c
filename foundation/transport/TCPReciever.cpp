#include "foundation/transport/TCPReciever.h"

#include "foundation/utilities/TextConversions.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <cstring>
#include <exception>

namespace Nerio {

void TCPReciever::StartConnection(const std::string& endpoint,
                                  boost::asio::ip::tcp::socket* socket) {
    {
        const std::lock_guard lock(m_mutex);
        m_connections[endpoint] = socket;
    }
    // On the network thread, which owns the receiver's reassembly state.
    boost::asio::post(socket->get_executor(), [this, endpoint] {
        m_reciever->BeginStream(endpoint);
        const uint64_t stream = ++m_lastStream;
        m_streams[endpoint] = stream;
        ReadNext(endpoint, stream);
    });
}

void TCPReciever::StartRecieving(const std::string& endpoint) {
    boost::asio::ip::tcp::socket* socket = GetSocket(endpoint);
    if (socket != nullptr) {
        boost::asio::post(socket->get_executor(), [this, endpoint] {
            if (const uint64_t stream = CurrentStream(endpoint); stream != kNoStream) {
                ReadNext(endpoint, stream);
            }
        });
    }
}

boost::asio::ip::tcp::socket* TCPReciever::GetSocket(const std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_connections.find(endpoint);
    return found == m_connections.end() ? nullptr : found->second;
}

void TCPReciever::RemoveConnection(const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    m_connections.erase(endpoint);
}

void TCPReciever::CleanBuff() {
    m_buffer.resize(static_cast<std::size_t>(std::max(1, m_bufferSize.load())));
    std::memset(m_buffer.data(), 0, std::min<std::size_t>(64, m_buffer.size()));
}

void TCPReciever::ReadNext(const std::string& endpoint, uint64_t stream) {
    boost::asio::ip::tcp::socket* socket = GetSocket(endpoint);
    if (socket == nullptr) {
        return;
    }
    CleanBuff();
    socket->async_read_some(
        boost::asio::buffer(m_buffer.data(), m_buffer.size()),
        [this, endpoint, stream](const boost::system::error_code& error, std::size_t bytes) {
            OnRecieve(error, bytes, endpoint, stream);
        });
}

void TCPReciever::ReadWhenRoom(const std::string& endpoint, uint64_t stream) {
    if (m_reciever->PassHeldMessages()) {
        ReadNext(endpoint, stream);
        return;
    }
    boost::asio::ip::tcp::socket* socket = GetSocket(endpoint);
    if (socket == nullptr) {
        return;
    }
    if (!m_retry) {
        m_retry = std::make_unique<boost::asio::steady_timer>(socket->get_executor());
    }
    m_retry->expires_after(kRetry);
    m_retry->async_wait([this, endpoint, stream](const boost::system::error_code& error) {
        // A newer stream under the text reads on its own; this wait is over.
        if (!error && stream == CurrentStream(endpoint)) {
            ReadWhenRoom(endpoint, stream);
        }
    });
}

void TCPReciever::OnRecieve(const boost::system::error_code& error, std::size_t bytes,
                            const std::string& endpoint, uint64_t stream) {
    if (stream != CurrentStream(endpoint)) {
        // The last read of a replaced connection: neither its bytes nor its end belong to the
        // stream now under that text, and reading on would start a second read on it.
        return;
    }
    if (!error) {
        m_buffer.resize(bytes);
        try {
            m_reciever->RecieveStreamed(m_buffer, endpoint);
        } catch (const std::exception& failure) { // an escape would end the network thread
            m_logger.Log(Zavediduver::Logger::ERROR,
                         "Error handling TCP bytes from " + endpoint + ": " + failure.what());
        }
        if (m_reciever->IsStreamBroken(endpoint)) {
            // Its framing is lost for good: as dead as a dropped connection, and told so.
            EndStream(endpoint);
            ReportDisconnect(endpoint, OTHER_ERROR);
            return;
        }
        ReadWhenRoom(endpoint, stream);
        return;
    }
    // Nothing more comes on this connection, whatever ended it.
    EndStream(endpoint);
    const int value = error.value();
    if (value == 125) {
        return; // closed here: nothing to report
    }
    const std::string text = error.message() + "[" + endpoint + "][" + error.category().name() +
                             ":" + Zavediduver::ToString(value) + "]";
    const bool dropped = value == 103 || value == 104 || value == 107 || value == 110 || value == 2;
    m_logger.Log(dropped ? Zavediduver::Logger::INFO : Zavediduver::Logger::ERROR, text);
    if (dropped) {
        ReportDisconnect(endpoint, GetDisconnectType(error));
    }
}

uint64_t TCPReciever::CurrentStream(const std::string& endpoint) const {
    const auto found = m_streams.find(endpoint);
    return found == m_streams.end() ? kNoStream : found->second;
}

void TCPReciever::EndStream(const std::string& endpoint) {
    m_streams.erase(endpoint);
    m_reciever->EndStream(endpoint);
}

void TCPReciever::ReportDisconnect(const std::string& endpoint, DisconnectType type) {
    Nerio::ReportDisconnect(m_disconnectHandler, endpoint, type, m_logger);
}

} // namespace Nerio
