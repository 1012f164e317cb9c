#include "online/LobbyGateways.h"

namespace Zaro {

// Documentation-range addresses: a build for players sets its own gateways here.
std::array<Gateway, 3> g_lobbyIPs = {{
    {"NORTH AMERICA", "192.0.2.10"},
    {"EUROPE", "198.51.100.10"},
    {"ASIA", "203.0.113.10"},
}};

uint16_t g_lobbyServerPort = 12345;

} // namespace Zaro
