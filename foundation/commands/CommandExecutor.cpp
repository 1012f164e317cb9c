#include "foundation/commands/CommandExecutor.h"

#include "foundation/commands/CommandManager.h"
#include "foundation/commands/FailureOf.h"
#include "foundation/utilities/TextConversions.h"

#include <string>

namespace Halvo {

void CommandExecutor::Execute() {
    while (m_manager->HasIncomingCommands()) {
        ExecuteIfIsNextRequestNumber();
    }
    ExecuteAllLocalCommands();
    m_manager->CleanAllCommandArchives();
}

void CommandExecutor::ExecuteAllLocalCommands() const {
    while (Zavediduver::Command* command = m_manager->GetTopLocalCommand()) {
        if (const std::string error = FailureOf([command] { command->Execute(); });
            !error.empty()) {
            m_logger.Log(Zavediduver::Logger::WARN, "local command failed: " + error);
        }
        m_manager->ArchiveTopLocalCommand();
    }
}

void CommandExecutor::ExecuteIfIsNextRequestNumber() {
    IncomingCommand* command = m_manager->GetTopIncomingCommand();
    if (command == nullptr) {
        return;
    }
    const CommandHeader& header = command->GetHeader();
    const uint32_t number = header.number;
    const bool flagged = header.flag != 0;
    const bool current = number >= m_lastNumber;
    if (current && !flagged && number - m_lastNumber > m_window) {
        // Taken, it would make every true command of the sender look stale from now on.
        if (!m_refusalLogged) {
            m_refusalLogged = true;
            m_logger.Log(Zavediduver::Logger::WARN,
                         "refused command " + Zavediduver::ToString(header.commandId) + " number " +
                             Zavediduver::ToString(number) + " from client " +
                             Zavediduver::ToString(header.routeSource) + ": more than " +
                             Zavediduver::ToString(m_window) + " past " +
                             Zavediduver::ToString(m_lastNumber));
        }
        m_manager->EraseIncomingCommand(number);
        return;
    }
    if (current || flagged) {
        if (const std::string error = FailureOf([command] { command->Execute(); });
            !error.empty()) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "command " + Zavediduver::ToString(header.commandId) + " number " +
                             Zavediduver::ToString(number) + " from client " +
                             Zavediduver::ToString(header.routeSource) + " failed: " + error);
        }
    }
    if (current && !flagged) {
        m_lastNumber = number;
    }
    // By number: a command may file others while it runs, which can change the top.
    m_manager->ArchiveExecutingCommand(number);
}

} // namespace Halvo
