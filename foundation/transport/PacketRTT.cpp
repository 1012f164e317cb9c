/*
 * Tracks sent packets in m_sent until they are acknowledged or time out. Acknowledgements popped
 * from the queue are matched to their entries and become round-trip times, and their numbers are
 * also kept in m_recievedAcks. While the send times never decrease, the late and timeout searches
 * can stop at the first packet that is too young. If that order is lost, they walk the whole list
 * until it has emptied once.
 */
#include "foundation/transport/PacketRTT.h"

#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/Timer.h"

#include <algorithm>

namespace Nerio {

void PacketRTT::AddSentSequenceNumber(unsigned int sequence) {
    // Sequence 0 is listed with time 0, the same entry FindOrListSent makes for it. After a packet
    // with a later time this breaks the order, just as a clock set back does: 250 followed by 180
    // clears the flag.
    const uint64_t time = sequence == 0 ? 0 : Now();
    if (!m_sent.empty() && time < m_sent.back().time) {
        m_timesInOrder = false;
    }
    m_sent.push_back({sequence, time});
}

std::vector<TimeStampedSequenceNumber> PacketRTT::GetLatestRTTs() {
    std::vector<TimeStampedSequenceNumber> rtts;
    TimeStampedSequenceNumber ack;
    // The limit is tested before the pop, so an acknowledgement beyond the 32nd stays queued
    // instead of being taken and lost. Dropped ones count towards the 32 as well.
    for (uint32_t taken = 0; taken < kMaxAcksPerCall && m_ackQueue->pop(ack); ++taken) {
        // The peer chooses the numbers it acknowledges, so a bad one costs only itself.
        try {
            rtts.push_back(TakeRTT(ack));
        } catch (const TimeStampedSequenceNumberDoesNotExistException&) {
            WarnDropped("of unknown sequence ", ack.sequence);
        } catch (const RTTLessThanZeroException&) {
            WarnDropped("received before sending sequence ", ack.sequence);
        }
    }
    return rtts;
}

// A packet sent at 1000 and acknowledged at 1045 gives 45. An unknown sequence throws before
// anything is recorded. One whose time is too early is already in m_recievedAcks when it throws,
// and its entry stays in m_sent until a later acknowledgement or the timeout takes it.
TimeStampedSequenceNumber PacketRTT::TakeRTT(const TimeStampedSequenceNumber& ack) {
    const auto entry = FindOrListSent(ack.sequence);
    m_recievedAcks.push_back(ack.sequence);
    if (m_recievedAcks.size() > kMaxRecievedAcks) {
        m_recievedAcks.pop_front();
    }
    if (ack.time < entry->time) {
        throw RTTLessThanZeroException();
    }
    const TimeStampedSequenceNumber rtt{ack.sequence, ack.time - entry->time};
    m_sent.erase(entry);
    if (m_sent.empty()) {
        m_timesInOrder = true;
    }
    return rtt;
}

TimeStampedSequenceNumber& PacketRTT::FindSentTSEntry(unsigned int sequence) {
    return *FindOrListSent(sequence);
}

std::deque<TimeStampedSequenceNumber>::iterator PacketRTT::FindOrListSent(unsigned int sequence) {
    const auto found = std::find_if(m_sent.begin(), m_sent.end(),
                                    [&](const auto& entry) { return entry.sequence == sequence; });
    if (found != m_sent.end()) {
        return found;
    }
    if (sequence != 0) {
        throw TimeStampedSequenceNumberDoesNotExistException();
    }
    m_sent.push_front({0, 0}); // time 0 heads any list in order
    return m_sent.begin();
}

// Late packets are copied, not removed, so each call reports them again until they are
// acknowledged or time out. With now at 1500 and the default of 200, a packet sent at 1300 is late
// and one sent at 1301 is not.
std::vector<TimeStampedSequenceNumber> PacketRTT::GetLateSequences() const {
    const uint64_t now = Now();
    std::vector<TimeStampedSequenceNumber> late;
    for (const auto& entry : m_sent) {
        if (AgeAt(now, entry) >= m_lateDuration) {
            late.push_back(entry);
        } else if (m_timesInOrder) {
            break; // every later packet is as young or younger
        }
    }
    return late;
}

std::vector<TimeStampedSequenceNumber> PacketRTT::ExtractTimeoutPackets() {
    const uint64_t now = Now();
    std::vector<TimeStampedSequenceNumber> timedOut;
    if (m_timesInOrder) {
        auto end = m_sent.begin();
        while (end != m_sent.end() && AgeAt(now, *end) >= m_timeoutDuration) {
            ++end;
        }
        // Copied before the erase, which invalidates both iterators.
        timedOut.assign(m_sent.begin(), end);
        m_sent.erase(m_sent.begin(), end);
    } else {
        // Old and young packets may be mixed here, so each entry is tested; the predicate also
        // collects the ones it removes.
        std::erase_if(m_sent, [&](const auto& entry) {
            if (AgeAt(now, entry) < m_timeoutDuration) {
                return false;
            }
            timedOut.push_back(entry);
            return true;
        });
    }
    // An empty list is in order again, so the short search can be used for the packets sent next.
    if (m_sent.empty()) {
        m_timesInOrder = true;
    }
    return timedOut;
}

// Only the log line is throttled; the acknowledgement is dropped either way. The count in the
// message comes from the throttle.
void PacketRTT::WarnDropped(const char* why, uint32_t sequence) {
    uint64_t suppressed = 0;
    if (m_dropWarnings.Allow(suppressed)) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     std::string("Dropped acknowledgement ") + why +
                         Zavediduver::ToString(sequence) + " (" +
                         Zavediduver::ToString(static_cast<unsigned long>(suppressed)) +
                         " more dropped before it)");
    }
}

// Without a clock every age is 0, so no packet becomes late or times out unless that duration is
// set to 0.
uint64_t PacketRTT::Now() const {
    return m_clock == nullptr ? 0 : m_clock->Time();
}

} // namespace Nerio
