/*
 * Finds a cached packet by sequence and gives out a pointer to the stored copy, valid until that
 * sequence is removed; on a miss the caller's pointer is left unchanged.
 */
#include "foundation/transport/PacketCache.h"

namespace Nerio {

bool PacketCache::Lookup(unsigned int sequence, Ovolo*& packet) {
    const auto found = m_packets.find(sequence);
    if (found == m_packets.end()) {
        return false;
    }
    packet = &found->second;
    return true;
}

} // namespace Nerio
