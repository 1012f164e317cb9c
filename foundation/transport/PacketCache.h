#pragma once

#include "foundation/transport/Ovolo.h"

#include <cstdint>
#include <unordered_map>

namespace Nerio {

// Copies of the reliable packets sent and not yet acknowledged or timed out, by sequence.
class PacketCache {
public:
    void Cache(const Ovolo& packet) { m_packets[packet.header.sequence] = packet; }
    bool Lookup(unsigned int sequence, Ovolo*& packet);
    void RemoveSequence(unsigned int sequence) { m_packets.erase(sequence); }
    std::size_t Size() const { return m_packets.size(); }

private:
    std::unordered_map<uint32_t, Ovolo> m_packets;
};

} // namespace Nerio
