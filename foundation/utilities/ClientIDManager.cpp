/*
 * Ids in use, freed ids and keys live in three containers that change together: an id handed out
 * is either in use or waiting in the freed queue, and only one in use can have a key.
 */
#include "foundation/utilities/ClientIDManager.h"

#include <stdexcept>

namespace Zavediduver {

unsigned int ClientIDManager::Next() {
    uint32_t id;
    if (!m_freed.empty()) {
        id = m_freed.front();
        m_freed.pop_front();
    } else {
        id = m_nextId++;
    }
    m_inUse.insert(id);
    return id;
}

unsigned int ClientIDManager::NextWithKey(unsigned int key) {
    const unsigned int id = Next();
    m_keys[id] = key;
    return id;
}

void ClientIDManager::Free(unsigned int id) {
    // A repeated Free must stop here, or the id would be queued twice and handed to two clients.
    if (m_inUse.erase(id) == 0) {
        return;
    }
    m_freed.push_back(id);
    // Otherwise the id's next holder would inherit this key.
    m_keys.erase(id);
}

bool ClientIDManager::HasClientID(unsigned int id) const {
    return m_inUse.contains(id);
}

unsigned int ClientIDManager::GetCount() const {
    return static_cast<unsigned int>(m_inUse.size());
}

void ClientIDManager::SetKey(unsigned int id, unsigned int key) {
    if (HasClientID(id)) {
        m_keys[id] = key;
    }
}

unsigned int ClientIDManager::GetKey(unsigned int id) const {
    const auto found = m_keys.find(id);
    if (found == m_keys.end()) {
        throw std::runtime_error("this clientID does not have a key (externalID)");
    }
    return found->second;
}

} // namespace Zavediduver
