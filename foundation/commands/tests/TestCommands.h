#pragma once

// Commands and a factory for driving the command machinery in tests, the fuzz target and the
// benchmark.
#include "foundation/commands/CommandHeader.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/CommandFactory.h"
#include "foundation/utilities/Exceptions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvo::Testing {

// Appends its number to a log when it runs.
class RecordingCommand : public IncomingCommand {
public:
    RecordingCommand(const CommandHeader& header, std::vector<uint32_t>* log,
                     Zavediduver::Buffer payload = {})
        : IncomingCommand(header, std::move(payload)), m_log(log) {}
    void Execute() override {
        if (m_log != nullptr) {
            m_log->push_back(GetHeader().number);
        }
    }

private:
    std::vector<uint32_t>* m_log;
};

// Command ids with a special meaning to the factory below.
enum TestCommandID : uint32_t {
    RecordedID = 1,
    NoCommandID = 2,   // the factory makes no command
    NotIncomingID = 3, // the factory makes a command that is not a received one
    UnreadableID = 4,  // the factory reports unreadable data
    ThrowsOtherID = 5, // the factory throws something that is no std::exception
};

class PlainCommand : public Zavediduver::Command {
public:
    void Execute() override {}
};

// Reads the header of each message, as the game's factories do, and makes a RecordingCommand
// owning the rest of the payload.
class RecordingFactory : public Zavediduver::CommandFactory {
public:
    explicit RecordingFactory(std::vector<uint32_t>* log = nullptr) : m_log(log) {}

    std::unique_ptr<Zavediduver::Command> Create(const Zavediduver::ClientData& data) override {
        ++created;
        Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
        const CommandHeader header = CommandHeader::DeserializeReceived(data, in);
        switch (header.commandId) {
        case NoCommandID:
            return nullptr;
        case NotIncomingID:
            return std::make_unique<PlainCommand>();
        case UnreadableID:
            throw Zavediduver::InvalidCommandDataException();
        case ThrowsOtherID:
            throw ThrowsOtherID;
        default:
            return std::make_unique<RecordingCommand>(header, m_log, IncomingCommand::RestOf(in));
        }
    }

    int created = 0;

private:
    std::vector<uint32_t>* m_log;
};

inline CommandHeader Header(uint32_t number, uint8_t flag = 0, uint32_t source = 0,
                            uint32_t commandId = RecordedID, uint32_t respondsTo = 0) {
    return CommandHeader(source, commandId, number, respondsTo, flag);
}

// A received message carrying the header, credited to `creditedSource`.
inline Zavediduver::ClientData Message(const CommandHeader& header, uint32_t creditedSource,
                                       const Zavediduver::Buffer& payload = {}) {
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    stream.Write(payload.data(), static_cast<unsigned int>(payload.size()));
    Zavediduver::ClientData data;
    data.source = creditedSource;
    data.destination = 0;
    data.reliable = header.flag;
    data.payload = stream.MoveBuffer();
    return data;
}

} // namespace Halvo::Testing
