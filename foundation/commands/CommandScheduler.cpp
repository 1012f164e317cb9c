/*
 * Takes messages off the incoming queue and hands each to the derived class's
 * ProcessIncomingCommandData, which can call back into MakeIncomingCommand to have the factory
 * build the command. An exception from one message becomes a log line, and the loop goes on to the
 * next.
 */
#include "foundation/commands/CommandScheduler.h"

#include "foundation/commands/FailureOf.h"
#include "foundation/utilities/TextConversions.h"

#include <string>

namespace Halvo {

namespace {

// Pops the front message however its processing ends.
class PopGuard {
public:
    explicit PopGuard(Zavediduver::ClientDataQueue& queue) : m_queue(queue) {}
    ~PopGuard() { m_queue.pop(); }
    PopGuard(const PopGuard&) = delete;
    PopGuard& operator=(const PopGuard&) = delete;

private:
    Zavediduver::ClientDataQueue& m_queue;
};

} // namespace

void CommandScheduler::Update() const {
    // The bound keeps a producer that fills the queue as fast as it drains from holding the thread
    // here; what is left waits for the next call.
    for (unsigned int taken = 0; taken < MaxMessagesPerUpdate && m_incoming->read_available() > 0;
         ++taken) {
        // Pops at the end of the pass, after the log line has read data: popping sooner would
        // leave data referring to a removed element.
        PopGuard pop(*m_incoming);
        Zavediduver::ClientData& data = m_incoming->front();
        const std::string error = FailureOf([&] { ProcessIncomingCommandData(data); });
        if (!error.empty()) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "dropped unreadable command data from client " +
                             Zavediduver::ToString(data.source) + " (" +
                             Zavediduver::ToString(static_cast<unsigned int>(data.payload.size())) +
                             " bytes): " + error);
        }
    }
}

std::unique_ptr<IncomingCommand>
CommandScheduler::MakeIncomingCommand(const Zavediduver::ClientData& data) const {
    if (m_factory == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Zavediduver::Command> command = m_factory->Create(data);
    // Also null when the factory returned nothing. A command of another type is still owned by the
    // local pointer, which destroys it on return.
    if (dynamic_cast<IncomingCommand*>(command.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<IncomingCommand>(static_cast<IncomingCommand*>(command.release()));
}

} // namespace Halvo
