#pragma once

#include "foundation/transport/OpenClientEndpointManager.h"
#include "foundation/transport/Ovolo.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

namespace Nerio {

class ClientEndpointManager;

// Decides whether a received packet is acceptable and which client it is credited to. Closed
// mode: only the endpoint registered for the packet's source id on its channel. Open mode
// also admits newcomers (source 0) under fresh ids. First-from-id mode ties a registered id
// to whichever endpoint first sends from it on each channel.
class NetworkFirewall {
public:
    static constexpr uint32_t kRefused = 0xFFFFFFFF;

    explicit NetworkFirewall(ClientEndpointManager& registry);

    void SetPacketProtocol(unsigned int protocol) { m_protocol = protocol; }
    unsigned int GetPacketProtocol() const { return m_protocol; }
    bool IsPacketValid(const Ovolo& packet) const { return packet.header.protocol == m_protocol; }

    // The client id to credit, or kRefused.
    unsigned int GetAssignedID(const std::string& endpoint, const OvoloHeader& header);
    unsigned int GetAssignedIDClosedMode(const std::string& endpoint, const OvoloHeader& header);
    unsigned int GetAssignedIDOpenMode(const std::string& endpoint, const OvoloHeader& header);
    unsigned int GetNewID(const std::string& endpoint, const OvoloHeader& header);

    void RemoveFirstID(unsigned int id);

    void EnableOpenMode() { m_openMode = true; }
    void DisableOpenMode() { m_openMode = false; }
    void EnableFirstFromID() { m_firstFromID = true; }
    void DisableFirstFromID() { m_firstFromID = false; }

private:
    std::unordered_set<uint32_t>& AssignedOn(const OvoloHeader& header);

    ClientEndpointManager* m_registry;
    uint32_t m_protocol = 4919;
    std::unique_ptr<OpenClientEndpointManager> m_openManager;
    bool m_openMode = false;
    bool m_firstFromID = false;
    std::unordered_set<uint32_t> m_assignedReliable;
    std::unordered_set<uint32_t> m_assignedUnreliable;
    std::mutex m_mutex; // the first-from-id bookkeeping and the open ids
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
