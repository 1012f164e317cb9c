/*
 * Runs the commands of a master executor and of one executor per client in a single pass. Each
 * client's executor is built on the manager of the same id, so that manager has to be created
 * first. A number window set here is remembered and given to executors made later.
 */
#include "foundation/commands/MultiClientCommandExecutor.h"

#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/utilities/Exceptions.h"

#include <vector>

namespace Halvo {

MultiClientCommandExecutor::MultiClientCommandExecutor(MultiClientCommandManager& managers)
    : m_managers(&managers), m_master(managers.GetMasterCommandManager()) {}

void MultiClientCommandExecutor::Create(unsigned int clientId) {
    // Looked up before anything is inserted, so a missing manager throws and leaves the map
    // unchanged. It throws even when the client already has an executor.
    CommandManager& manager = m_managers->GetManager(clientId);
    if (!m_executors.contains(clientId)) {
        auto executor = std::make_unique<CommandExecutor>(manager);
        if (m_clientWindow) {
            executor->SetNumberWindow(*m_clientWindow);
        }
        m_executors.emplace(clientId, std::move(executor));
    }
}

void MultiClientCommandExecutor::SetClientNumberWindow(uint32_t numbers) {
    m_clientWindow = numbers;
    for (const auto& [id, executor] : m_executors) {
        executor->SetNumberWindow(numbers);
    }
}

void MultiClientCommandExecutor::Remove(unsigned int clientId) {
    m_executors.erase(clientId);
}

CommandExecutor& MultiClientCommandExecutor::GetExecutor(unsigned int clientId) {
    const auto found = m_executors.find(clientId);
    if (found == m_executors.end()) {
        throw Zavediduver::ClientIDNotFoundException();
    }
    return *found->second;
}

void MultiClientCommandExecutor::Execute() {
    m_master.Execute();
    // Commands may add or remove clients while they run; walk a copy of the ids.
    std::vector<uint32_t> ids;
    ids.reserve(m_executors.size());
    for (const auto& [id, executor] : m_executors) {
        ids.push_back(id);
    }
    for (uint32_t id : ids) {
        // Searched again for each id, because an earlier command may have removed this client. A
        // client added during the pass is not in the copy and first runs on the next call.
        const auto found = m_executors.find(id);
        if (found != m_executors.end()) {
            found->second->Execute();
        }
    }
}

} // namespace Halvo
