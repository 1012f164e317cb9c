#include "foundation/commands/MultiClientCommandScheduler.h"

#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/utilities/TextConversions.h"

namespace Halvo {

void MultiClientCommandScheduler::ProcessIncomingCommandData(Zavediduver::ClientData& data) const {
    std::unique_ptr<IncomingCommand> command = MakeIncomingCommand(data);
    if (!command) {
        return;
    }
    const CommandHeader& header = command->GetHeader();
    // A peer writes its own header: it is routed by the id the transport credited it with,
    // and one claiming to be someone else is refused.
    if (data.source > HighestLocalClientID && header.source != data.source) {
        GetLogger().Log(Zavediduver::Logger::WARN,
                        "refused command " + Zavediduver::ToString(header.commandId) +
                            " from client " + Zavediduver::ToString(data.source) +
                            " claiming source " + Zavediduver::ToString(header.source));
        return;
    }
    const uint32_t route = header.source;
    if (m_masterClientId >= 0 && route == static_cast<uint32_t>(m_masterClientId)) {
        m_managers->GetMasterCommandManager().InsertIncomingCommand(std::move(command));
        return;
    }
    if (!m_managers->HasManager(route)) {
        GetLogger().Log(Zavediduver::Logger::WARN,
                        "dropped command " + Zavediduver::ToString(header.commandId) +
                            " of unknown client " + Zavediduver::ToString(route));
        return;
    }
    m_managers->GetManager(route).InsertIncomingCommand(std::move(command));
}

} // namespace Halvo
