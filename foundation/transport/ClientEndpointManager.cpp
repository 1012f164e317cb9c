/*
 * Keeps a two-way map between client ids and endpoint texts for each channel, so a lookup from
 * either side needs no scan. Public methods take the one mutex and then work on the channels,
 * which do no locking themselves; the mutex is not recursive, so a public method must not call
 * another. Lookups copy the text out, so callers hold nothing that another thread could change.
 */
#include "foundation/transport/ClientEndpointManager.h"

namespace Nerio {

bool ClientEndpointManager::Channel::Bind(uint32_t id, const std::string& endpoint) {
    const auto holder = m_ids.find(endpoint);
    // An id may bind its own text again; only a different holder causes a refusal, before anything
    // has changed.
    if (holder != m_ids.end() && holder->second != id) {
        return false;
    }
    // Drops the id's old text from both maps first. If id 7 moved from text A to text B without
    // this, FindID(A) would still return 7.
    RemoveID(id);
    m_endpoints[id] = endpoint;
    m_ids[endpoint] = id;
    return true;
}

bool ClientEndpointManager::Channel::Find(uint32_t id, std::string& endpoint) const {
    const auto found = m_endpoints.find(id);
    if (found == m_endpoints.end()) {
        return false;
    }
    endpoint = found->second;
    return true;
}

uint32_t ClientEndpointManager::Channel::FindID(const std::string& endpoint) const {
    const auto found = m_ids.find(endpoint);
    return found == m_ids.end() ? kNoClient : found->second;
}

void ClientEndpointManager::Channel::RemoveID(uint32_t id) {
    const auto found = m_endpoints.find(id);
    if (found == m_endpoints.end()) {
        return;
    }
    // The text is the key into the other map, so it is used before the entry that owns it goes.
    m_ids.erase(found->second);
    m_endpoints.erase(found);
}

uint32_t ClientEndpointManager::Channel::RemoveEndpoint(const std::string& endpoint) {
    const uint32_t id = FindID(endpoint);
    if (id != kNoClient) {
        RemoveID(id);
    }
    return id;
}

void ClientEndpointManager::AddClient(unsigned int id, const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    // The channels are bound independently: a refusal in one does not undo the other.
    m_reliable.Bind(id, endpoint);
    m_unreliable.Bind(id, endpoint);
}

bool ClientEndpointManager::AddReliableClient(unsigned int id, const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    // Refused before the unreliable channel is touched, so a failed call leaves both unchanged.
    if (!m_reliable.Bind(id, endpoint)) {
        return false;
    }
    if (!m_unreliable.Has(id)) {
        m_unreliable.Bind(id, "");
    }
    return true;
}

bool ClientEndpointManager::AddUnreliableClient(unsigned int id, const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    if (!m_unreliable.Bind(id, endpoint)) {
        return false;
    }
    if (!m_reliable.Has(id)) {
        m_reliable.Bind(id, "");
    }
    return true;
}

bool ClientEndpointManager::GetReliableClient(unsigned int id, std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    return m_reliable.Find(id, endpoint);
}

bool ClientEndpointManager::GetUnreliableClient(unsigned int id, std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    return m_unreliable.Find(id, endpoint);
}

bool ClientEndpointManager::GetClient(unsigned int id, EndpointPair& endpoints) const {
    const std::lock_guard lock(m_mutex);
    if (!m_reliable.Find(id, endpoints.reliable)) {
        return false;
    }
    if (!m_unreliable.Find(id, endpoints.unreliable)) {
        // Clears any text the caller's pair still holds from earlier use; a missing unreliable
        // endpoint is no failure.
        endpoints.unreliable.clear();
    }
    return true;
}

unsigned int ClientEndpointManager::GetClientID(const std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    const uint32_t id = m_reliable.FindID(endpoint);
    // The reliable channel wins when different ids hold the same text in the two channels.
    return id != kNoClient ? id : m_unreliable.FindID(endpoint);
}

unsigned int ClientEndpointManager::GetReliableClientID(const std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    return m_reliable.FindID(endpoint);
}

unsigned int ClientEndpointManager::GetUnreliableClientID(const std::string& endpoint) const {
    const std::lock_guard lock(m_mutex);
    return m_unreliable.FindID(endpoint);
}

bool ClientEndpointManager::HasClientID(unsigned int id) const {
    // Locked although callers only ask while nothing else changes the registry: it is cheap.
    const std::lock_guard lock(m_mutex);
    return m_reliable.Has(id);
}

void ClientEndpointManager::RemoveClientID(unsigned int id) {
    const std::lock_guard lock(m_mutex);
    m_reliable.RemoveID(id);
    m_unreliable.RemoveID(id);
}

void ClientEndpointManager::RemoveEndpoint(const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    // Each channel drops only its own match; an id keeps a differing text in the other channel,
    // unlike in the two methods below.
    m_reliable.RemoveEndpoint(endpoint);
    m_unreliable.RemoveEndpoint(endpoint);
}

void ClientEndpointManager::RemoveReliableEndpoint(const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    const uint32_t id = m_reliable.RemoveEndpoint(endpoint);
    // An unknown text yields kNoClient, and the other channel is left alone.
    if (id != kNoClient) {
        m_unreliable.RemoveID(id);
    }
}

void ClientEndpointManager::RemoveUnreliableEndpoint(const std::string& endpoint) {
    const std::lock_guard lock(m_mutex);
    const uint32_t id = m_unreliable.RemoveEndpoint(endpoint);
    if (id != kNoClient) {
        m_reliable.RemoveID(id);
    }
}

} // namespace Nerio
