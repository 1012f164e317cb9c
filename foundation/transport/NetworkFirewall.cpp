/*
 * Matches a received packet's source id and sender endpoint to a client id, or refuses it with
 * kRefused. In open mode a source below 10 is either a newcomer or refused; other sources are
 * checked against the registry. Newcomers get their ids through m_openManager, which writes to
 * that same registry, so the closed-mode check can find them when they later send under the new
 * id. The two assigned sets remember, per channel, which ids already have their sender, and
 * m_mutex guards both the sets and the handing out of ids.
 */
#include "foundation/transport/NetworkFirewall.h"

#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/utilities/TextConversions.h"

namespace Nerio {

namespace {

const char* ChannelText(const OvoloHeader& header) {
    return header.reliable != 0 ? " (reliable)" : " (unreliable)";
}

} // namespace

NetworkFirewall::NetworkFirewall(ClientEndpointManager& registry)
    : m_registry(&registry), m_openManager(std::make_unique<OpenClientEndpointManager>(registry)) {}

unsigned int NetworkFirewall::GetAssignedID(const std::string& endpoint,
                                            const OvoloHeader& header) {
    // With open mode on, source 0 asks for an id, 1 to 9 are refused even if registered, and 10 or
    // above takes the closed-mode check.
    if (m_openMode && header.source < OpenClientEndpointManager::kFirstID) {
        return GetAssignedIDOpenMode(endpoint, header);
    }
    return GetAssignedIDClosedMode(endpoint, header);
}

unsigned int NetworkFirewall::GetAssignedIDOpenMode(const std::string& endpoint,
                                                    const OvoloHeader& header) {
    return header.source == 0 ? GetNewID(endpoint, header) : kRefused;
}

// The registry is asked about the packet's own channel, since one id can hold a different endpoint
// on each. An unknown id is refused before first-from-id mode is looked at, so that mode only
// rebinds ids that are already registered.
unsigned int NetworkFirewall::GetAssignedIDClosedMode(const std::string& endpoint,
                                                      const OvoloHeader& header) {
    const uint32_t id = header.source;
    std::string registered;
    const bool known = header.reliable != 0 ? m_registry->GetReliableClient(id, registered)
                                            : m_registry->GetUnreliableClient(id, registered);
    if (!known) {
        return kRefused;
    }
    if (m_firstFromID) {
        // Held across the test, the registry update and the insert, so two threads cannot both
        // claim the same id.
        const std::lock_guard lock(m_mutex);
        std::unordered_set<uint32_t>& assigned = AssignedOn(header);
        if (!assigned.contains(id)) {
            const bool taken = header.reliable != 0 ? m_registry->AddReliableClient(id, endpoint)
                                                    : m_registry->AddUnreliableClient(id, endpoint);
            if (!taken) {
                // Another id holds the sender's endpoint on this channel: the packet is not
                // this id's, and the id waits for its own first sender.
                return kRefused;
            }
            assigned.insert(id);
            m_logger.Log(Zavediduver::Logger::INFO, "FromID " + Zavediduver::ToString(id) +
                                                        ChannelText(header) +
                                                        " assigned endpoint " + endpoint);
            // Returns without the comparison below, because registered still holds the text read
            // before the rebinding.
            return id;
        }
    }
    return registered == endpoint ? id : kRefused;
}

// A sender that keeps using source 0 gets the same id each time, because AddEndpoint first looks
// for its text. In first-from-id mode the id is also marked as assigned on this channel, so
// GetAssignedIDClosedMode does not offer it there to another first sender.
unsigned int NetworkFirewall::GetNewID(const std::string& endpoint, const OvoloHeader& header) {
    const std::lock_guard lock(m_mutex);
    const unsigned int id = m_openManager->AddEndpoint(endpoint);
    if (id == ClientEndpointManager::kNoClient) {
        return kRefused;
    }
    // Logged once per id and channel, not for every packet of a newcomer.
    if (m_firstFromID && AssignedOn(header).insert(id).second) {
        m_logger.Log(Zavediduver::Logger::INFO, "Endpoint " + endpoint + ChannelText(header) +
                                                    " assigned fromID " +
                                                    Zavediduver::ToString(id));
    }
    return id;
}

// Clearing both marks lets the next sender using this id claim it again in first-from-id mode. Ids
// below 10 lose their marks too, but FreeClientID does not release them.
void NetworkFirewall::RemoveFirstID(unsigned int id) {
    const std::lock_guard lock(m_mutex);
    m_openManager->FreeClientID(id);
    m_assignedReliable.erase(id);
    m_assignedUnreliable.erase(id);
    m_logger.Log(Zavediduver::Logger::INFO, "Removed frist from ID " + Zavediduver::ToString(id));
}

std::unordered_set<uint32_t>& NetworkFirewall::AssignedOn(const OvoloHeader& header) {
    return header.reliable != 0 ? m_assignedReliable : m_assignedUnreliable;
}

} // namespace Nerio
