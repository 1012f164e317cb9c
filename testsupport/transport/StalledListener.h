#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <vector>

namespace Nerio::Testing {

// A TCP listener on 127.0.0.1 that never accepts, with its accept queue full: the system then
// drops the SYN of a further connect, which stays pending for as long as the connecting side
// keeps retrying (minutes), as a connect to a server that does not answer.
class StalledListener {
public:
    // Throws when the queue cannot be filled.
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    // "127.0.0.1:port".
    const std::string& Address() const { return m_address; }

private:
    boost::asio::io_context m_context;
    boost::asio::ip::tcp::acceptor m_acceptor;
    // The sockets of the connections that fill the queue.
    std::vector<int> m_fillers;
    std::string m_address;
};

} // namespace Nerio::Testing
