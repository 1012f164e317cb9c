/*
 * Counts refusals per pair of reason and endpoint and turns the counts into log lines. No timer
 * drives it: Refuse sweeps through WriteDue once an interval has passed since the last sweep, so a
 * held count waits for a later refusal, a Flush or the destructor. When the table of pairs is
 * full, refusals of new pairs share one counter.
 */
#include "foundation/transport/RefusalLog.h"

#include "foundation/utilities/TextConversions.h"

namespace Nerio {

namespace {

std::string Words(RefusalReason reason, const std::string& endpoint) {
    switch (reason) {
    case RefusalReason::WrongProtocol:
        return "Recieved invalid packet from " + endpoint;
    case RefusalReason::UnknownEndpoint:
        return "Recieved packet from invalid endpoint " + endpoint;
    case RefusalReason::Unreadable:
        return "Error occoured recieving packet from " + endpoint;
    }
    return "Refused a packet from " + endpoint;
}

Zavediduver::Logger::Severity SeverityOf(RefusalReason reason) {
    return reason == RefusalReason::Unreadable ? Zavediduver::Logger::ERROR
                                               : Zavediduver::Logger::WARN;
}

std::string CountText(uint64_t count) {
    return Zavediduver::ToString(static_cast<unsigned long>(count));
}

} // namespace

// The interval is kept in microseconds, as the clock counts: 1000 milliseconds become 1000000.
RefusalLog::RefusalLog(const Zavediduver::Clock& clock, uint64_t intervalMilliseconds)
    : m_clock(&clock), m_intervalMicroseconds(intervalMilliseconds * 1000),
      m_lastSweepMicroseconds(clock.NowMicroseconds()) {}

RefusalLog::~RefusalLog() {
    Flush();
}

void RefusalLog::Refuse(RefusalReason reason, const std::string& endpoint) {
    const uint64_t now = m_clock->NowMicroseconds();
    // First, so an endpoint quiet for the whole interval is forgotten before it is counted.
    if (now - m_lastSweepMicroseconds >= m_intervalMicroseconds) {
        WriteDue(now, false);
    }
    // The reason is part of the key, so one endpoint refused for two reasons takes two of the
    // kMaxEndpoints places.
    Key key{reason, endpoint};
    const auto found = m_tallies.find(key);
    if (found != m_tallies.end()) {
        ++found->second.held;
    } else if (m_tallies.size() < kMaxEndpoints) {
        // This refusal is written and not counted: of five in quick succession, the first gets its
        // line and the sweep reports 4 more.
        Write(key, "");
        m_tallies.emplace(std::move(key), Tally{0, now});
    } else {
        ++m_untracked;
    }
}

void RefusalLog::Flush() {
    WriteDue(m_clock->NowMicroseconds(), true);
}

void RefusalLog::WriteDue(uint64_t now, bool all) {
    m_lastSweepMicroseconds = now;
    for (auto tally = m_tallies.begin(); tally != m_tallies.end();) {
        // A flush makes every tally due, so those with nothing held are erased early and their
        // next refusal is written at once.
        const bool due = all || now - tally->second.lastMicroseconds >= m_intervalMicroseconds;
        if (!due) {
            ++tally;
        } else if (tally->second.held == 0) {
            // Quiet for a whole interval: its next refusal is news again.
            tally = m_tallies.erase(tally);
        } else {
            Write(tally->first, " (" + CountText(tally->second.held) + " more refused since)");
            tally->second = Tally{0, now};
            ++tally;
        }
    }
    if (m_untracked > 0) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Refused " + CountText(m_untracked) + " packets from other endpoints");
        m_untracked = 0;
    }
}

void RefusalLog::Write(const Key& key, const std::string& suffix) const {
    m_logger.Log(SeverityOf(key.first), Words(key.first, key.second) + suffix);
}

} // namespace Nerio
