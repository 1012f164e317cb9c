/*
 * Keeps the counts in a hash map, where a sequence number that was never added, or was erased,
 * reads as zero.
 */
#pragma once

#include <cstdint>
#include <unordered_map>

namespace Nerio {

// How many times each late packet was resent.
class PacketResendTracker {
public:
    void AddResend(unsigned int sequence) { ++m_counts[sequence]; }
    int GetResendCount(unsigned int sequence) const {
        // Uses find, since operator[] would insert an entry for every number asked about.
        const auto found = m_counts.find(sequence);
        return found == m_counts.end() ? 0 : found->second;
    }
    void EraseSequence(unsigned int sequence) { m_counts.erase(sequence); }
    std::size_t Size() const { return m_counts.size(); }

private:
    std::unordered_map<uint32_t, int32_t> m_counts;
};

} // namespace Nerio
