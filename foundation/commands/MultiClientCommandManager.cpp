/*
 * Creates, finds and removes command managers by client id. The master manager is a separate
 * member outside the map, so no client id leads to it and removing a client leaves it alone.
 */
#include "foundation/commands/MultiClientCommandManager.h"

#include "foundation/utilities/Exceptions.h"

namespace Halvo {

// A second call for the same id keeps the manager and the commands it holds.
void MultiClientCommandManager::Create(unsigned int clientId) {
    if (!m_managers.contains(clientId)) {
        m_managers.emplace(clientId, std::make_unique<CommandManager>());
    }
}

void MultiClientCommandManager::Remove(unsigned int clientId) {
    m_managers.erase(clientId);
}

CommandManager& MultiClientCommandManager::GetManager(unsigned int clientId) {
    const auto found = m_managers.find(clientId);
    if (found == m_managers.end()) {
        throw Zavediduver::ClientIDNotFoundException();
    }
    return *found->second;
}

// With no clients the result is false, whatever the master holds.
bool MultiClientCommandManager::HasCommandsToExecute() const {
    for (const auto& [id, manager] : m_managers) {
        if (manager->HasLocalCommands() || manager->HasIncomingCommands()) {
            return true;
        }
    }
    return false;
}

} // namespace Halvo
