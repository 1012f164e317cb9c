/*
 * Turns a received message into a command, checks that its sender may use the source written in
 * the header, and files it with the manager of that source. A message that yields no command is
 * dropped silently; a refused source or an unknown client is logged as well.
 */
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
    // A peer writes its own header: one claiming to be someone it may not speak as is
    // refused.
    if (const std::string refusal =
            m_identity->Refusal(data.source, header.source, header.commandId);
        !refusal.empty()) {
        GetLogger().Log(Zavediduver::Logger::WARN, refusal);
        return;
    }
    const uint32_t route = header.source;
    // The sign is tested first: -1 converted to unsigned is 4294967295, which a header could carry
    // as its source.
    if (m_masterClientId >= 0 && route == static_cast<uint32_t>(m_masterClientId)) {
        m_managers->GetMasterCommandManager().InsertIncomingCommand(std::move(command));
        return;
    }
    // GetManager throws for an unknown id; asking first gives a log line that names the command
    // and client instead.
    if (!m_managers->HasManager(route)) {
        GetLogger().Log(Zavediduver::Logger::WARN,
                        "dropped command " + Zavediduver::ToString(header.commandId) +
                            " of unknown client " + Zavediduver::ToString(route));
        return;
    }
    m_managers->GetManager(route).InsertIncomingCommand(std::move(command));
}

} // namespace Halvo
