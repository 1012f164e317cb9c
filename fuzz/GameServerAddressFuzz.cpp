// Reads the game server's address, a text the lobby writes, from arbitrary bytes. Nothing may
// crash or read out of bounds; an address that is read is one the transport writes itself:
// the canonical dotted IPv4 text, a colon and a port from 1 to 65535.
#include "online/GameServerAddress.h"

#include <boost/asio/ip/address_v4.hpp>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<ZaroLobby::GameServerAddress> read =
        ZaroLobby::ParseGameServerAddress(text);
    if (!read) {
        return 0;
    }
    boost::system::error_code error;
    const boost::asio::ip::address_v4 host = boost::asio::ip::make_address_v4(read->host, error);
    const unsigned long port = std::stoul(read->port);
    if (error || host.to_string() != read->host || port == 0 || port > 65535 ||
        std::to_string(port) != read->port || read->host + ":" + read->port != text) {
        __builtin_trap();
    }
    return 0;
}
