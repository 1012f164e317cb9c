/*
 * Maps an id to a new command that carries the client id and the host read at the time of the
 * call, so SetClientID has to come first: until then the client id is 0.
 */
#include "core/session/client/ClientLocalCommandFactory.h"

#include "core/session/client/ClientLocalCommands.h"
#include "core/session/input/InputCommand.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "core/session/snapshots/GSCommandPusher.h"
#include "foundation/utilities/TextConversions.h"

#include <stdexcept>

namespace Zaro {

std::unique_ptr<Zavediduver::Command> ClientLocalCommandFactory::Create(unsigned int id) {
    const uint32_t host = m_instance.hostId;
    switch (static_cast<CommandID>(id)) {
    case CommandID::StateUpdate:
        return std::make_unique<StateUpdateCommand>(m_clientId, host, m_pusher);
    case CommandID::Input:
        return std::make_unique<InputCommand>(m_clientId, host, m_pusher);
    case CommandID::PlayerExit:
        // The exit command also takes the clock, because its Execute stops the ticks before it
        // pushes the request.
        return std::make_unique<ClientExitGameCommand>(m_clientId, host, m_clock, m_pusher);
    default:
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Invalid local commandID " + Zavediduver::ToString(id));
        throw std::runtime_error("Invalid Command ID");
    }
}

} // namespace Zaro
