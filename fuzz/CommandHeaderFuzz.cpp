// Reads command headers from arbitrary bytes, and feeds arbitrary messages (credited source,
// payload) through a server's scheduler and executors. Nothing may crash, read out of bounds
// or escape the scheduler: a bad message is dropped.
#include "foundation/commands/CommandHeader.h"
#include "foundation/commands/MultiClientCommandExecutor.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/MultiClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/ByteReader.h"

#include <cstdint>
#include <vector>

namespace {

void ReadHeaders(const uint8_t* data, size_t size) {
    Zavediduver::ByteReader in(data, size);
    try {
        while (!in.AtEnd()) {
            const Halvo::CommandHeader header = Halvo::CommandHeader::Deserialize(in);
            Zavediduver::BinaryStream stream;
            header.Serialize(stream);
            if (stream.GetBuffer().size() != Halvo::CommandHeader::Size) {
                __builtin_trap();
            }
        }
    } catch (const Zavediduver::ReadError&) {
    }
}

// Each message: u8 credited source, u8 payload length, then the payload.
void Schedule(const uint8_t* data, size_t size) {
    Zavediduver::ClientDataQueue queue(512);
    Halvo::MultiClientCommandManager managers;
    Halvo::MultiClientCommandExecutor executors(managers);
    for (unsigned int id : {1u, 2u, 12u}) {
        managers.Create(id);
        executors.Create(id);
    }
    Halvo::MultiClientCommandScheduler scheduler(queue, managers);
    std::vector<uint32_t> executed;
    Halvo::Testing::RecordingFactory factory(&executed);
    scheduler.SetIncomingCommandFactory(&factory);
    scheduler.SetMasterExecutorClientID(0);

    Zavediduver::ByteReader in(data, size);
    try {
        while (!in.AtEnd()) {
            Zavediduver::ClientData message;
            message.source = in.Read<uint8_t>("credited source");
            const uint8_t length = in.Read<uint8_t>("length");
            const unsigned char* bytes = in.Take(length, "payload");
            message.payload = Zavediduver::Buffer(bytes, bytes + length);
            if (!queue.push(message)) {
                break;
            }
        }
    } catch (const Zavediduver::ReadError&) {
    }
    scheduler.Update();
    scheduler.Update();
    executors.Execute();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadHeaders(data, size);
    Schedule(data, size);
    return 0;
}
