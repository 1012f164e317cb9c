#pragma once

#include "foundation/transport/Ovolo.h"
#include "foundation/utilities/ClientData.h"

#include <cstdint>

namespace Nerio {

class AckProcessor;

// Wraps outgoing messages in packets and numbers them. Used by the sender thread only.
class PacketGenerator {
public:
    // For unreliable messages: takes the next sequence number and the acknowledgement fields.
    Ovolo Generate(const Zavediduver::ClientData& message);
    // For reliable messages: no acknowledgement fields, and the sequence number is not taken,
    // so the packet carries the number the next unreliable packet will carry too.
    Ovolo GenerateAckless(const Zavediduver::ClientData& message) const;
    void SetAck(OvoloHeader& header) const;

    void SetProtocolID(uint32_t protocol) { m_protocol = protocol; }
    void SetLocalSequenceNumber(uint32_t sequence) { m_localSequence = sequence; }
    void SetRemoteSequenceNumber(uint32_t sequence) { m_remoteSequence = sequence; }
    void SetAckProcessor(AckProcessor* builder) { m_ackProcessor = builder; }

    uint32_t GetLocalSequenceNumber() const { return m_localSequence; }

private:
    uint32_t m_protocol = 0;
    uint32_t m_localSequence = 0;
    uint32_t m_remoteSequence = 0; // settable for symmetry; nothing reads it
    AckProcessor* m_ackProcessor = nullptr;
};

} // namespace Nerio
