/*
 * Checks an endpoint text piece by piece and returns it in two strings, or nothing. The numbers
 * are parsed only to test their ranges; the digits themselves are what is handed on.
 */
#include "online/GameServerAddress.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ZaroLobby {

namespace {

// Decimal digits only, at most `maxDigits` of them, no leading zero unless the number is 0.
std::optional<uint32_t> ParseDecimal(std::string_view text, std::size_t maxDigits) {
    // The length limit also keeps the sum below from overflowing: callers allow 3 or 5 digits, so
    // it stays under 100000.
    if (text.empty() || text.size() > maxDigits || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint32_t>(digit - '0');
    }
    return value;
}

bool IsDottedIPv4(std::string_view text) {
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = text.find('.');
        const bool last = part == 3;
        // The first three parts need a dot after them and the fourth must have none: "1.2.3" fails
        // at the third part, "1.2.3.4.5" at the fourth.
        if (last != (dot == std::string_view::npos)) {
            return false;
        }
        const std::optional<uint32_t> octet = ParseDecimal(text.substr(0, dot), 3);
        if (!octet || *octet > 255) {
            return false;
        }
        text = last ? std::string_view() : text.substr(dot + 1);
    }
    return true;
}

} // namespace

std::optional<GameServerAddress> ParseGameServerAddress(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view host = std::string_view(text).substr(0, colon);
    const std::string_view port = std::string_view(text).substr(colon + 1);
    // A second colon in the input lands in this port text, which is then refused.
    const std::optional<uint32_t> number = ParseDecimal(port, 5);
    if (!IsDottedIPv4(host) || !number || *number == 0 || *number > 65535) {
        return std::nullopt;
    }
    return GameServerAddress{std::string(host), std::string(port)};
}

} // namespace ZaroLobby
