/*
 * Each command here builds its header through RoutedHeader and hands it to the pusher; the ids
 * were fixed at construction, so a host change between creation and Execute does not redirect a
 * request.
 */
#include "core/session/client/ClientLocalCommands.h"

#include "core/session/client/ClientSimulationUpdater.h"
#include "core/session/protocol/CommandID.h"
#include "foundation/commands/CommandPusher.h"

namespace Zaro {

Halvo::CommandHeader ClientRequestCommand::RoutedHeader(uint32_t commandId, uint8_t flag) const {
    Halvo::CommandHeader header(m_clientId, commandId, 0, 0, flag);
    header.routeSource = m_clientId;
    header.routeDestination = m_destinationId;
    return header;
}

void StateUpdateCommand::Execute() {
    Halvo::CommandHeader header = RoutedHeader(static_cast<uint32_t>(CommandID::StateUpdate), 0);
    m_pusher.Push(header);
}

void ClientExitGameCommand::Execute() {
    m_clock.Disable();
    Halvo::CommandHeader header = RoutedHeader(static_cast<uint32_t>(CommandID::PlayerExit), 1);
    m_pusher.PushGeneric(header);
}

void ClientGameInstanceUpdateCommand::Execute() {
    Halvo::CommandHeader header =
        RoutedHeader(static_cast<uint32_t>(CommandID::GameInstanceRequest), 1);
    // GetSent returns a default-constructed record until this line has run, so take the record for
    // resending only after Execute.
    m_sent = m_pusher.PushGenericKept(header, Zavediduver::Buffer());
}

} // namespace Zaro
