#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Zaro {

// One regional lobby gateway: the region's name as the network settings list it, and the
// gateway's IPv4 address in dotted text.
struct Gateway {
    std::string region;
    std::string address;
};

// The three gateways, picked by the "GATEWAY_INDEX" setting. The addresses are deployment
// values; both globals may be replaced (tests point them at a local lobby).
extern std::array<Gateway, 3> g_lobbyIPs;
// Every gateway listens on this port.
extern uint16_t g_lobbyServerPort;

} // namespace Zaro
