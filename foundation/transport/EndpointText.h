#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>
#include <string>

namespace Nerio {

// The text that names an endpoint everywhere in the transport: the address in its standard
// form (dotted IPv4, or IPv6), a colon and the decimal port.
std::string EndpointText(const boost::asio::ip::address& address, unsigned short port);

template <typename Endpoint> std::string EndpointText(const Endpoint& endpoint) {
    return EndpointText(endpoint.address(), endpoint.port());
}

// The port is what follows the last colon (so IPv6 addresses, bracketed or not, work); a port
// that does not parse gives 0. An empty text or one without a colon throws
// InvalidEndpointStringException; an address that does not parse throws the I/O library's
// system error.
boost::asio::ip::udp::endpoint ParseUdpEndpoint(const std::string& text);

} // namespace Nerio
