#include "foundation/transport/EndpointText.h"

#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"

namespace Nerio {

std::string EndpointText(const boost::asio::ip::address& address, unsigned short port) {
    return address.to_string() + ":" + Zavediduver::ToString(port);
}

boost::asio::ip::udp::endpoint ParseUdpEndpoint(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (text.empty() || colon == std::string::npos) {
        throw InvalidEndpointStringException();
    }
    std::string address = text.substr(0, colon);
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']') {
        address = address.substr(1, address.size() - 2);
    }
    unsigned short port = 0;
    if (!Zavediduver::StringToType(text.substr(colon + 1), port)) {
        port = 0;
    }
    return {boost::asio::ip::make_address(address), port};
}

} // namespace Nerio
