#include "foundation/transport/EndpointText.h"

#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <limits>

namespace Nerio {

namespace {

// The text of the port as a stream writes it in the classic locale, without building a
// stream: every datagram received is named by this text.
std::string PortText(unsigned short port) {
    return std::to_string(port);
}

// The port as a stream reads it, in the classic locale. Plain decimal digits, as every text
// this transport makes has, are read here without building a stream; 0 when it does not parse.
unsigned short ParsePort(const std::string& text) {
    constexpr std::size_t kMaxDigits = 5;
    if (!text.empty() && text.size() <= kMaxDigits &&
        text.find_first_not_of("0123456789") == std::string::npos) {
        unsigned long value = 0;
        for (const char digit : text) {
            value = value * 10 + static_cast<unsigned long>(digit - '0');
        }
        if (value <= std::numeric_limits<unsigned short>::max()) {
            return static_cast<unsigned short>(value);
        }
    }
    unsigned short port = 0;
    if (!Zavediduver::StringToType(text, port)) {
        port = 0;
    }
    return port;
}

} // namespace

std::string EndpointText(const boost::asio::ip::address& address, unsigned short port) {
    return address.to_string() + ":" + PortText(port);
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
    return {boost::asio::ip::make_address(address), ParsePort(text.substr(colon + 1))};
}

} // namespace Nerio
