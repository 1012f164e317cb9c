#pragma once

#include "foundation/commands/CommandExecutor.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Halvo {

class MultiClientCommandManager;

// A server's executors: the master one first, then one per client in client-id order (an
// order that does not change from run to run, as the simulation's results must not).
class MultiClientCommandExecutor : public Zavediduver::MultiClientCreator {
public:
    // The managers are not owned.
    explicit MultiClientCommandExecutor(MultiClientCommandManager& managers);

    // The client's manager must exist (ClientIDNotFoundException otherwise); an executor that
    // already exists is kept.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;
    // Throws ClientIDNotFoundException for a client without an executor.
    CommandExecutor& GetExecutor(unsigned int clientId);
    // For every client's executor, those made later included; the master's keeps none.
    void SetClientNumberWindow(uint32_t numbers);

    void Execute();

private:
    MultiClientCommandManager* m_managers;
    CommandExecutor m_master;
    std::map<uint32_t, std::unique_ptr<CommandExecutor>> m_executors;
    std::optional<uint32_t> m_clientWindow;
};

} // namespace Halvo
