#pragma once

#include "foundation/utilities/Logger.h"
#include "foundation/utilities/Timer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Nerio {

// Why a received packet was turned away; each reason has its own words in the log.
enum class RefusalReason { WrongProtocol, UnknownEndpoint, Unreadable };

// Logs refused packets without letting a flood of them cost a line each: the first refusal of
// an endpoint for a reason is written at once, in its own words; the ones that follow are
// counted and written as one line with their count once the interval has passed. A peer
// chooses its endpoint texts, so only so many are counted one by one; the rest share a line.
// Used by the network thread only.
class RefusalLog {
public:
    static constexpr uint64_t kDefaultIntervalMilliseconds = 1000;
    static constexpr std::size_t kMaxEndpoints = 16;

    explicit RefusalLog(const Zavediduver::Clock& clock = Zavediduver::SteadyClock::Instance(),
                        uint64_t intervalMilliseconds = kDefaultIntervalMilliseconds);
    // What was counted and not written yet is written now.
    ~RefusalLog();
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    void Refuse(RefusalReason reason, const std::string& endpoint);
    // Writes every count held back, whether or not its interval has passed.
    void Flush();
    // The clock is not owned and must outlive the log.
    void SetClock(const Zavediduver::Clock& clock) { m_clock = &clock; }

private:
    struct Tally {
        uint64_t held = 0;             // refusals since the last line
        uint64_t lastMicroseconds = 0; // of the last line
    };
    using Key = std::pair<RefusalReason, std::string>;

    // Writes the counts whose interval has passed and forgets the endpoints gone quiet.
    void WriteDue(uint64_t now, bool all);
    void Write(const Key& key, const std::string& suffix) const;

    const Zavediduver::Clock* m_clock;
    uint64_t m_intervalMicroseconds;
    std::map<Key, Tally> m_tallies;
    uint64_t m_untracked = 0; // refusals of endpoints beyond kMaxEndpoints, since the last line
    uint64_t m_lastSweepMicroseconds = 0;
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
