#pragma once

#include <boost/system/error_code.hpp>
#include <string>

namespace Zavediduver {
class Logger;
}

namespace Nerio {

enum DisconnectType {
    CONNECTION_RESET = 0, // reset by the peer
    END_OF_STREAM = 1,    // the peer closed in order
    OTHER_ERROR = 2,
};

// What the TCP receiver tells when a connection drops; the network clients decide what
// follows. Called on the network thread.
class DisconnectHandler {
public:
    virtual ~DisconnectHandler() = default;
    virtual void Handle(const std::string& endpoint, DisconnectType type) = 0;
};

// By the error's number whatever its category: 104 (reset) and 2 (end of stream) have their
// own kinds.
DisconnectType GetDisconnectType(const boost::system::error_code& error);

// Tells the handler, when there is one, on the network thread. What the handler throws is
// logged through `logger`: an escape would end the network thread.
void ReportDisconnect(DisconnectHandler* handler, const std::string& endpoint, DisconnectType type,
                      const Zavediduver::Logger& logger);

} // namespace Nerio
