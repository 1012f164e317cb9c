#pragma once

#include "foundation/transport/AckProcessor.h"

#include <cstdint>

namespace Nerio {

class PacketGenerator;
class PacketRTT;

// Wires one side's sending parts as every network client does: the acknowledgement builder
// keeps its bookkeeping in `useCounts` and takes the acknowledgements the round-trip tracker
// received; the generator writes them, and the protocol id, into every packet. None is owned.
void WireAcknowledgements(PacketGenerator& generator, AckProcessor& ackBuilder,
                          AckProcessor::UseCounts& useCounts, PacketRTT& rtt, uint32_t protocol);

} // namespace Nerio
