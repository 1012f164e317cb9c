/*
 * Links the parts by address: the builder keeps pointers to the use-count map and the tracker's
 * list, so both must outlive its use.
 */
#include "foundation/transport/AckWiring.h"

#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"

namespace Nerio {

void WireAcknowledgements(PacketGenerator& generator, AckProcessor& ackBuilder,
                          AckProcessor::UseCounts& useCounts, PacketRTT& rtt, uint32_t protocol) {
    ackBuilder.SetGeneratedAckCount(&useCounts);
    ackBuilder.SetRecvSequenceNumbers(rtt.GetRecievedAcks());
    generator.SetAckProcessor(&ackBuilder);
    generator.SetProtocolID(protocol);
}

} // namespace Nerio
