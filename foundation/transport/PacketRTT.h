#pragma once

#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/WarningThrottle.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Zavediduver {
class Timer;
}

namespace Nerio {

// Remembers when each packet was sent, turns the acknowledgements that arrive into round-trip
// times, and finds the packets that are late or timed out. Used by the sender thread only.
class PacketRTT {
public:
    static constexpr uint64_t kDefaultLateDuration = 200;     // ms
    static constexpr uint64_t kDefaultTimeoutDuration = 1000; // ms
    static constexpr uint32_t kMaxAcksPerCall = 32;
    // The acknowledgement builder consumes received acks from the newest end; the oldest
    // beyond this many could never reach a header before newer ones replace them.
    static constexpr std::size_t kMaxRecievedAcks = 1024;

    // Neither is owned. Without a clock every time reads 0.
    PacketRTT(Zavediduver::Timer* clock, AckQueue* ackQueue)
        : m_clock(clock), m_ackQueue(ackQueue) {}

    void AddSentSequenceNumber(unsigned int sequence);
    // Takes up to 32 queued acknowledgements; each result holds the sequence and its
    // round-trip time. An acknowledgement of an unknown sequence, or one that arrived before
    // its packet was sent, is logged and dropped.
    std::vector<TimeStampedSequenceNumber> GetLatestRTTs();
    // Both read the clock once, and give the packets in sending order. While the list's times
    // run in sending order (a clock that only moved on), those are its head, and nothing
    // after the first packet too young is looked at.
    std::vector<TimeStampedSequenceNumber> GetLateSequences() const;
    std::vector<TimeStampedSequenceNumber> ExtractTimeoutPackets();
    bool HasWaitingAcks() const { return !m_sent.empty(); }
    // Throws TimeStampedSequenceNumberDoesNotExistException when the sequence is not waiting;
    // an acknowledgement 0 is matched by a new entry (0, time 0).
    TimeStampedSequenceNumber& FindSentTSEntry(unsigned int sequence);
    AckProcessor::RecievedNumbers* GetRecievedAcks() { return &m_recievedAcks; }

    void SetLateDuration(unsigned long milliseconds) { m_lateDuration = milliseconds; }
    void SetTimoutDuration(unsigned long milliseconds) { m_timeoutDuration = milliseconds; }

private:
    uint64_t Now() const;
    static uint64_t AgeAt(uint64_t now, const TimeStampedSequenceNumber& entry) {
        return now >= entry.time ? now - entry.time : 0;
    }
    TimeStampedSequenceNumber TakeRTT(const TimeStampedSequenceNumber& ack);
    std::deque<TimeStampedSequenceNumber>::iterator FindOrListSent(unsigned int sequence);
    // A peer can send bad acknowledgements in bulk; one line a second says so.
    void WarnDropped(const char* why, uint32_t sequence);

    Zavediduver::Timer* m_clock;
    AckQueue* m_ackQueue;
    std::deque<TimeStampedSequenceNumber> m_sent; // in sending order
    // Whether the times of m_sent never decrease from front to back; once a packet is listed
    // earlier than the one before it (the clock was set back, or a sequence 0), the whole
    // list is walked until it empties.
    bool m_timesInOrder = true;
    AckProcessor::RecievedNumbers m_recievedAcks;
    uint64_t m_lateDuration = kDefaultLateDuration;
    uint64_t m_timeoutDuration = kDefaultTimeoutDuration;
    Zavediduver::Logger m_logger;
    Zavediduver::WarningThrottle m_dropWarnings;
};

} // namespace Nerio
