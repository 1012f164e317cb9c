#pragma once

#include "foundation/transport/OvoloHeader.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace Nerio {

// Builds the acknowledgement fields of unreliable packets from the acknowledgement numbers
// the peer sent us: the ack field returns the newest one, and each bit of the bit field marks
// an earlier number (bit k for ack - k - 1) in the 32 below it. A number marks at most 32
// headers. Used by the sender thread only.
class AckProcessor {
public:
    using UseCounts = std::unordered_map<uint32_t, int32_t>;
    using RecievedNumbers = std::deque<uint32_t>; // newest at the back

    // Use counts further than this from the current ack can set no bit any more; they are
    // erased so that the map stays small over a long session.
    static constexpr uint32_t kUseCountWindow = 64;

    void WriteAckTo(OvoloHeader& header);
    void ProcessAcks();
    void ClearAcks();
    void RememberLastAcks();

    void PrepAckCountsUsingRecvSequenceNumbers();
    void UpdateAckCountsWithNewSequenceNumbers() const;
    void UpdateAllAckExCounts();
    void IncrementAckCount(unsigned int number) const;
    void AddAckCountIfNotExist(unsigned int number) const;
    bool AckCountExists(unsigned int number) const;
    unsigned int PopLastRecvSequenceNumber() const;
    void UpdateAckEx(unsigned int number);
    bool SequenceNumberIsInAckRange(unsigned int number) const;

    // Neither is owned; the network client owns the map and the tracker the list.
    void SetGeneratedAckCount(UseCounts* counts) { m_useCounts = counts; }
    void SetRecvSequenceNumbers(RecievedNumbers* numbers) { m_recievedNumbers = numbers; }

    uint32_t GetAck() const { return m_ack; }
    uint32_t GetAckBits() const { return m_ackBits; }

private:
    void EraseUseCountsOutsideWindow() const;

    UseCounts* m_useCounts = nullptr;
    uint32_t m_ack = 0;
    uint32_t m_lastAck = 0;
    uint32_t m_ackBits = 0;
    uint32_t m_lastAckBits = 0;
    RecievedNumbers* m_recievedNumbers = nullptr;
};

} // namespace Nerio
