#include "foundation/commands/CommandPusher.h"

#include "foundation/commands/CommandResponseManager.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/TextConversions.h"

namespace Halvo {

void CommandPusher::Push(CommandHeader& header) const {
    Send(header, nullptr, true);
}

void CommandPusher::Push(CommandHeader& header, const Zavediduver::Buffer& payload) const {
    Send(header, &payload, true);
}

void CommandPusher::PushGeneric(CommandHeader& header) const {
    Send(header, nullptr, false);
}

void CommandPusher::PushGeneric(CommandHeader& header, const Zavediduver::Buffer& payload) const {
    Send(header, &payload, false);
}

void CommandPusher::LogExpectedResponse(CommandHeader& header) const {
    if (header.flag != 0 && m_responses != nullptr) {
        m_responses->AddExepectedResponse(header.number, header.commandId);
    }
}

void CommandPusher::SetData(CommandHeader&, Zavediduver::BinaryStream&) const {}

Zavediduver::ClientData CommandPusher::PushGenericKept(CommandHeader& header,
                                                       const Zavediduver::Buffer& payload) const {
    Zavediduver::ClientData record = MakeRecord(header, &payload, false);
    Zavediduver::ClientData queued = record;
    Queue(queued, header);
    return record;
}

void CommandPusher::PushAgain(const Zavediduver::ClientData& record) const {
    Zavediduver::ClientData queued = record;
    Zavediduver::ByteReader in(record.payload.data(), record.payload.size());
    Queue(queued, CommandHeader::Deserialize(in));
}

void CommandPusher::Send(CommandHeader& header, const Zavediduver::Buffer* payload,
                         bool withData) const {
    Zavediduver::ClientData record = MakeRecord(header, payload, withData);
    Queue(record, header);
}

Zavediduver::ClientData CommandPusher::MakeRecord(CommandHeader& header,
                                                  const Zavediduver::Buffer* payload,
                                                  bool withData) const {
    header.number = m_number++;
    LogExpectedResponse(header);

    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    if (withData) {
        SetData(header, stream);
    }
    if (payload != nullptr && !payload->empty()) {
        stream.Write(payload->data(), static_cast<unsigned int>(payload->size()));
    }

    Zavediduver::ClientData data;
    data.source = header.routeSource;
    data.destination = header.routeDestination;
    data.reliable = header.flag;
    data.payload = stream.MoveBuffer();
    return data;
}

void CommandPusher::Queue(Zavediduver::ClientData& record, const CommandHeader& header) const {
    if (Zavediduver::PushMoved(*m_outgoing, record)) {
        return;
    }
    uint64_t suppressed = 0;
    if (m_dropWarnings.Allow(suppressed)) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "outgoing command queue full, dropped command " +
                         Zavediduver::ToString(header.commandId) + " number " +
                         Zavediduver::ToString(header.number) + " for client " +
                         Zavediduver::ToString(record.destination) + " (" +
                         Zavediduver::ToString(static_cast<unsigned long>(suppressed)) +
                         " more dropped before it)");
    }
}

} // namespace Halvo
