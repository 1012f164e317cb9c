/*
 * Builds a header addressed from the client to the host and leaves the numbering and the game
 * state to the pusher.
 */
#include "core/session/input/InputCommand.h"

#include "core/session/protocol/CommandID.h"
#include "foundation/commands/CommandPusher.h"

namespace Zaro {

void InputCommand::Execute() {
    Halvo::CommandHeader header(m_clientId, static_cast<uint32_t>(CommandID::Input), 0, 0, 0);
    header.routeSource = m_clientId;
    header.routeDestination = m_destinationId;
    m_pusher->Push(header);
}

} // namespace Zaro
