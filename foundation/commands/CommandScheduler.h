#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/CommandFactory.h"
#include "foundation/utilities/Logger.h"

#include <memory>

namespace Halvo {

// Drains an incoming queue on its consumer thread, turning each message into a command
// through the factory and filing it where the derived scheduler says.
class CommandScheduler {
public:
    // One frame or one server step never takes more than this many messages.
    static constexpr unsigned int MaxMessagesPerUpdate = 256;

    // The queue is not owned.
    explicit CommandScheduler(Zavediduver::ClientDataQueue& incoming) : m_incoming(&incoming) {}
    virtual ~CommandScheduler() = default;

    // Every message taken is popped, whatever its processing does: a message that throws is
    // logged and dropped, so it cannot come back on every pass.
    void Update() const;
    // Not owned. Without a factory messages are dropped.
    void SetIncomingCommandFactory(Zavediduver::CommandFactory* factory) { m_factory = factory; }

    virtual void ProcessIncomingCommandData(Zavediduver::ClientData& data) const = 0;

protected:
    // The factory's command when it is a received command; null otherwise.
    std::unique_ptr<IncomingCommand> MakeIncomingCommand(const Zavediduver::ClientData& data) const;
    const Zavediduver::Logger& GetLogger() const { return m_logger; }

private:
    Zavediduver::ClientDataQueue* m_incoming;
    Zavediduver::CommandFactory* m_factory = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace Halvo
