#pragma once

#include "foundation/utilities/Timer.h"

#include <cstdint>
#include <unordered_map>

namespace Halvo {

// The flagged commands sent and still waiting for their answer, by command number, so that
// only expected answers are executed and stale expectations are forgotten.
class CommandResponseManager {
public:
    // The clock is not owned.
    explicit CommandResponseManager(const Zavediduver::Timer& clock) : m_clock(&clock) {}

    // Replaces an entry with the same number.
    void AddExepectedResponse(unsigned int number, unsigned int commandId);
    bool ExpectingResponse(unsigned int number) const;
    void EraseExpectedResponse(unsigned int number);

    void SetTimeout(unsigned long milliseconds) { m_timeout = milliseconds; }
    // Forgets every entry at least the timeout old.
    void CleanTimedOutEntries();

private:
    struct Entry {
        uint32_t number;
        uint32_t commandId;
        uint64_t timeSent; // ms of the clock
    };

    std::unordered_map<uint32_t, Entry> m_entries;
    const Zavediduver::Timer* m_clock;
    uint64_t m_timeout = 2000; // ms
};

} // namespace Halvo
