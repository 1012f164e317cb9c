#pragma once

#include "foundation/transport/SenderProcessor.h"

namespace Zavediduver {
class ReliableSender;
}

namespace Nerio {

// Sends reliable packets over the reliable channel (TCP) and the others over the unreliable
// one (UDP).
class ReliableSenderProcessor : public SenderProcessor {
public:
    // The sender is not owned.
    ReliableSenderProcessor(Zavediduver::ReliableSender* sender, ClientEndpointManager* endpoints,
                            PacketGenerator* generator, PacketRTT* rtt,
                            Zavediduver::ClientDataQueue* outgoing);

    void SendPacket(const Ovolo& packet, const EndpointPair& endpoints) override;

private:
    Zavediduver::ReliableSender* m_reliableSender;
};

} // namespace Nerio
