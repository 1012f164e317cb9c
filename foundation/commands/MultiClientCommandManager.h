#pragma once

#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Halvo {

// A server's command managers: one per client, plus the master one for its own commands.
class MultiClientCommandManager : public Zavediduver::MultiClientCreator {
public:
    // Makes a default manager for the client unless it has one.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;

    // Throws ClientIDNotFoundException for a client without a manager.
    CommandManager& GetManager(unsigned int clientId);
    bool HasManager(unsigned int clientId) const { return m_managers.contains(clientId); }
    CommandManager& GetMasterCommandManager() { return m_master; }
    // Whether some client's manager (not the master) holds local or received commands.
    bool HasCommandsToExecute() const;

private:
    std::map<uint32_t, std::unique_ptr<CommandManager>> m_managers;
    CommandManager m_master;
};

} // namespace Halvo
