#pragma once

#include <optional>
#include <string>

namespace ZaroLobby {

// The game server's endpoint as a game instance from the lobby names it, cut into the two
// texts the TCP connector takes.
struct GameServerAddress {
    std::string host;
    std::string port;
};

// The lobby writes this text, so it is read strictly: a dotted IPv4 address, a colon and a
// port from 1 to 65535, in the one form the transport writes endpoints in (decimal, no
// leading zeros, no blanks or signs). The client's firewall compares that text with the
// sender of every packet, so any other spelling of the same endpoint could never be answered.
// Empty for anything else.
std::optional<GameServerAddress> ParseGameServerAddress(const std::string& text);

} // namespace ZaroLobby
