#pragma once

#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/WarningThrottle.h"

#include <cstdint>

namespace Halvo {

class CommandResponseManager;

// Numbers, serialises and queues outgoing commands. Runs on the queue's producer thread.
class CommandPusher {
public:
    // The queue is not owned.
    explicit CommandPusher(Zavediduver::ClientDataQueue& outgoing) : m_outgoing(&outgoing) {}
    virtual ~CommandPusher() = default;

    // Header, then what SetData appends, then the payload. The header gets its number.
    void Push(CommandHeader& header) const;
    void Push(CommandHeader& header, const Zavediduver::Buffer& payload) const;
    // The same without SetData.
    void PushGeneric(CommandHeader& header) const;
    void PushGeneric(CommandHeader& header, const Zavediduver::Buffer& payload) const;
    // PushGeneric, handing back a copy of the record it queued (or dropped at a full queue),
    // for PushAgain.
    Zavediduver::ClientData PushGenericKept(CommandHeader& header,
                                            const Zavediduver::Buffer& payload) const;
    // Queues a record made by this pusher once more, its bytes and number unchanged: a request
    // the peer may not have taken is asked again without looking like a new one.
    void PushAgain(const Zavediduver::ClientData& record) const;

    void SetCommandNumber(unsigned int number) { m_number = number; }
    unsigned int GetCommandNumber() const { return m_number; }
    // Not owned; null detaches.
    void SetResponseManager(CommandResponseManager* responses) { m_responses = responses; }

    // A flagged header is expected to be answered.
    void LogExpectedResponse(CommandHeader& header) const;

protected:
    // Appends the data of the command after its header; nothing by default.
    virtual void SetData(CommandHeader& header, Zavediduver::BinaryStream& stream) const;

private:
    void Send(CommandHeader& header, const Zavediduver::Buffer* payload, bool withData) const;
    Zavediduver::ClientData MakeRecord(CommandHeader& header, const Zavediduver::Buffer* payload,
                                       bool withData) const;
    void Queue(Zavediduver::ClientData& record, const CommandHeader& header) const;

    Zavediduver::ClientDataQueue* m_outgoing;
    mutable uint32_t m_number = 0; // the next command's number
    CommandResponseManager* m_responses = nullptr;
    Zavediduver::Logger m_logger;
    // A full queue drops (blocking could deadlock the main thread); say so, but not per drop.
    mutable Zavediduver::WarningThrottle m_dropWarnings;
};

} // namespace Halvo
