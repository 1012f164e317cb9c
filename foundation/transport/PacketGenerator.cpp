/*
 * Builds packets from outgoing messages, with the header length taken from the payload so the two
 * agree. Both kinds draw on m_localSequence, but only Generate moves it on.
 */
#include "foundation/transport/PacketGenerator.h"

#include "foundation/transport/AckProcessor.h"

namespace Nerio {

// At sequence 7, GenerateAckless gives 7 however often it is called; Generate then also gives 7,
// and the next packet of either kind carries 8.
Ovolo PacketGenerator::Generate(const Zavediduver::ClientData& message) {
    Ovolo packet = GenerateAckless(message);
    SetAck(packet.header);
    ++m_localSequence;
    return packet;
}

Ovolo PacketGenerator::GenerateAckless(const Zavediduver::ClientData& message) const {
    Ovolo packet;
    packet.header.protocol = m_protocol;
    packet.header.sequence = m_localSequence;
    packet.header.source = message.source;
    packet.header.destination = message.destination;
    packet.header.length = static_cast<uint32_t>(message.payload.size());
    packet.header.reliable = message.reliable;
    packet.payload = message.payload;
    return packet;
}

void PacketGenerator::SetAck(OvoloHeader& header) const {
    // Without a processor the acknowledgement fields keep their default of 0.
    if (m_ackProcessor != nullptr) {
        m_ackProcessor->WriteAckTo(header);
    }
}

} // namespace Nerio
