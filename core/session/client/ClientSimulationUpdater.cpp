/*
 * Turns uneven frame times into whole ticks, carrying the remainder over to the next update, and
 * queues each tick's commands through the factory.
 */
#include "core/session/client/ClientSimulationUpdater.h"

#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/IDBasedCommandFactory.h"

namespace Zaro {

ClientSimulationUpdater::ClientSimulationUpdater(Halvo::CommandManager& commands, Simulator&)
    : m_commands(commands) {}

void ClientSimulationUpdater::Update(float seconds) {
    if (!m_enabled) {
        return;
    }
    m_accumulator += seconds;
    unsigned int batches = 0;
    // With a tick of 1 second, an update of 2.5 sends two batches and keeps 0.5; one of 12.5 sends
    // ten and drops the other 2.5. Asked commands go out in the first batch only.
    while (m_accumulator >= m_tickLength) {
        if (batches == MaxBatchesPerUpdate) {
            m_accumulator = 0.0f;
            break;
        }
        SendBatch();
        m_accumulator -= m_tickLength;
        m_pending.clear();
        ++batches;
    }
}

void ClientSimulationUpdater::SendBatch() {
    if (m_factory == nullptr) {
        return;
    }
    if (m_pending.empty()) {
        m_commands.InsertLocalCommand(
            m_factory->Create(static_cast<unsigned int>(CommandID::StateUpdate)));
        return;
    }
    for (const CommandID id : m_pending) {
        m_commands.InsertLocalCommand(m_factory->Create(static_cast<unsigned int>(id)));
    }
}

} // namespace Zaro
