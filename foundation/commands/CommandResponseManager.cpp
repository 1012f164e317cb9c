/*
 * Keeps a table of sent commands that await an answer, each stamped with the clock's time when it
 * was added. An entry leaves when it is erased by number or when a cleaning pass finds it too old.
 */
#include "foundation/commands/CommandResponseManager.h"

#include <iterator>

namespace Halvo {

void CommandResponseManager::AddExepectedResponse(unsigned int number, unsigned int commandId) {
    m_entries[number] = Entry{number, commandId, m_clock->Time()};
}

bool CommandResponseManager::ExpectingResponse(unsigned int number) const {
    return m_entries.contains(number);
}

void CommandResponseManager::EraseExpectedResponse(unsigned int number) {
    m_entries.erase(number);
}

void CommandResponseManager::CleanTimedOutEntries() {
    const uint64_t now = m_clock->Time();
    std::erase_if(m_entries, [&](const auto& item) {
        const uint64_t sent = item.second.timeSent;
        // The first test guards the unsigned subtraction: a stamp later than now would wrap to a
        // huge age and be dropped at once. With the default 2000 ms, an entry stamped 5000 goes at
        // 7000, not at 6999.
        return now >= sent && now - sent >= m_timeout;
    });
}

} // namespace Halvo
