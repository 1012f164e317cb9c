/*
 * Builds a full accept queue by connecting to its own listener until a connect no longer
 * completes. The constructor binds, listens and adds fillers one by one; the first connect left
 * pending shows that the queue is full, and the fillers then stay open until destruction to keep
 * it so.
 */
#include "testsupport/transport/StalledListener.h"

#include "foundation/transport/EndpointText.h"

#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Nerio::Testing {

namespace {

using boost::asio::ip::tcp;

constexpr int kMaxFillers = 16;
// Long enough for a loopback handshake, short enough to tell a dropped SYN.
constexpr int kHandshakeMs = 300;

// A non-blocking connect: its socket when it completed within the handshake time, else -1
// (the probe is closed).
int ConnectAtOnce(const tcp::endpoint& target) {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        throw std::runtime_error("no socket for the stalled listener");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(target.port());
    address.sin_addr.s_addr = htonl(target.address().to_v4().to_uint());
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        return probe;
    }
    pollfd wait{probe, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof(error);
    // errno is tested first because poll and getsockopt may overwrite it. A refused connect also
    // wakes poll, so SO_ERROR has to be read to tell success from failure.
    if (errno == EINPROGRESS && ::poll(&wait, 1, kHandshakeMs) == 1 &&
        ::getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
        return probe;
    }
    ::close(probe);
    return -1;
}

} // namespace

StalledListener::StalledListener() : m_acceptor(m_context) {
    m_acceptor.open(tcp::v4());
    // Port 0 lets the system pick a free port, which is why the target is read back from the
    // acceptor.
    m_acceptor.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    m_acceptor.listen(0);
    const tcp::endpoint target = m_acceptor.local_endpoint();
    m_address = EndpointText(target);
    for (int filled = 0; filled < kMaxFillers; ++filled) {
        const int filler = ConnectAtOnce(target);
        if (filler < 0) {
            if (filled == 0) {
                break; // not even one queued: something else is wrong
            }
            // At least one connect was queued and the next was not, so the queue is full.
            return;
        }
        m_fillers.push_back(filler);
    }
    // A constructor that throws gets no destructor call, so the fillers are closed here.
    for (const int filler : m_fillers) {
        ::close(filler);
    }
    throw std::runtime_error("the stalled listener's accept queue did not fill");
}

StalledListener::~StalledListener() {
    for (const int filler : m_fillers) {
        ::close(filler);
    }
}

} // namespace Nerio::Testing
