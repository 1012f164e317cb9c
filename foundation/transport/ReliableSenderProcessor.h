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
    // Stops here, before this part is gone: the last pass must still send as this class does.
    ~ReliableSenderProcessor() override { Stop(); }

    void SendPacket(const Ovolo& packet, const EndpointPair& endpoints) override;

private:
    Zavediduver::ReliableSender* m_reliableSender;
};

} // namespace Nerio
