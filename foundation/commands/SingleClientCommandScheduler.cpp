/*
 * Builds a command from each received message and files it with the single manager, unless it
 * answers a request that is not awaited. Such answers are dropped without a log line.
 */
#include "foundation/commands/SingleClientCommandScheduler.h"

#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandResponseManager.h"

namespace Halvo {

bool SingleClientCommandScheduler::ShouldQueue(IncomingCommand* command) const {
    if (command == nullptr) {
        return false;
    }
    const uint32_t answers = command->GetHeader().respondsTo;
    // Without a response manager there is nothing to check against, so answers are queued like
    // other commands.
    if (answers == 0 || m_responses == nullptr) {
        return true;
    }
    if (!m_responses->ExpectingResponse(answers)) {
        return false;
    }
    // Asking has a side effect: a second copy of the same answer finds no expectation and is
    // dropped.
    m_responses->EraseExpectedResponse(answers);
    return true;
}

void SingleClientCommandScheduler::ProcessIncomingCommandData(Zavediduver::ClientData& data) const {
    std::unique_ptr<IncomingCommand> command = MakeIncomingCommand(data);
    if (ShouldQueue(command.get())) {
        m_manager->InsertIncomingCommand(std::move(command));
    }
}

} // namespace Halvo
