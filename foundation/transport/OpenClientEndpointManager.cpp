/*
 * Hands out client ids to new endpoints and records each pair in the shared registry. The
 * inherited id counter decides which number comes next, while the registry decides whether an
 * endpoint is already known, so the removal methods have to update both.
 */
#include "foundation/transport/OpenClientEndpointManager.h"

#include "foundation/transport/ClientEndpointManager.h"

namespace Nerio {

OpenClientEndpointManager::OpenClientEndpointManager(ClientEndpointManager& registry)
    : m_registry(&registry) {
    // The ids below 10 stay taken for good, so the counter hands out 10 first.
    for (unsigned int id = 0; id < kFirstID; ++id) {
        Next();
    }
}

// A known endpoint gets its id back even when the limit is reached. The ten ids taken in the
// constructor are part of the count, so new endpoints are turned away once it reaches 10 + 4096 =
// 4106.
unsigned int OpenClientEndpointManager::AddEndpoint(const std::string& endpoint) {
    const unsigned int known = m_registry->GetClientID(endpoint);
    if (known != ClientEndpointManager::kNoClient) {
        return known;
    }
    if (GetCount() >= kFirstID + kMaxOpenClients) {
        return ClientEndpointManager::kNoClient;
    }
    const unsigned int id = Next();
    m_registry->AddClient(id, endpoint);
    return id;
}

bool OpenClientEndpointManager::HasEndpoint(const std::string& endpoint) const {
    return m_registry->GetClientID(endpoint) != ClientEndpointManager::kNoClient;
}

// The id set through SetOpenClientID, 0 by default, is reported as absent even if the registry has
// it.
bool OpenClientEndpointManager::HasClientID(unsigned int id) const {
    return id != m_openClientID && m_registry->HasClientID(id);
}

void OpenClientEndpointManager::RemoveClientID(unsigned int id) {
    m_registry->RemoveClientID(id);
    FreeClientID(id);
}

void OpenClientEndpointManager::RemoveEndpoint(const std::string& endpoint) {
    // The id must be looked up before the registry forgets the endpoint, or there would be nothing
    // left to find it by.
    FreeClientID(m_registry->GetReliableClientID(endpoint));
    m_registry->RemoveEndpoint(endpoint);
}

void OpenClientEndpointManager::FreeClientID(unsigned int id) {
    if (id >= kFirstID) {
        Free(id);
    }
}

} // namespace Nerio
