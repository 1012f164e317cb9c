/*
 * Overrides the last step of the base's send path: SendPacketIfClientValid looks up the endpoint
 * pair and calls SendPacket, which here picks channel and endpoint together by the reliable flag.
 */
#include "foundation/transport/ReliableSenderProcessor.h"

#include "foundation/transport/Sender.h"

namespace Nerio {

// The sender is kept a second time because the base holds it as a Sender, which has no
// SendReliable.
ReliableSenderProcessor::ReliableSenderProcessor(Zavediduver::ReliableSender* sender,
                                                 ClientEndpointManager* endpoints,
                                                 PacketGenerator* generator, PacketRTT* rtt,
                                                 Zavediduver::ClientDataQueue* outgoing)
    : SenderProcessor(sender, endpoints, generator, rtt, outgoing), m_reliableSender(sender) {}

void ReliableSenderProcessor::SendPacket(const Ovolo& packet, const EndpointPair& endpoints) {
    Zavediduver::Buffer bytes = SerializePacket(packet);
    if (packet.header.reliable != 0) {
        m_reliableSender->SendReliable(bytes, endpoints.reliable);
    } else {
        m_reliableSender->Send(bytes, endpoints.unreliable);
    }
}

} // namespace Nerio
