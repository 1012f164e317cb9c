/*
 * Stores the clock reading of each unit's last contact and compares its age with the duration; the
 * clock moves only through Update.
 */
#include "core/elements/secondary/SteerableInteractTimedTracker.h"

namespace Zaro {

bool SteerableInteractTimedTracker::ShouldTrigger(const SteerableUnit* unit) {
    const auto found = m_lastContact.find(unit);
    if (found == m_lastContact.end()) {
        return true;
    }
    if (m_clock - found->second < m_duration) {
        return false;
    }
    m_lastContact.erase(found);
    return true;
}

void SteerableInteractTimedTracker::Reset() {
    // Contacts must go together with the clock: a time kept from before would lie ahead of it and
    // hold its unit back too long.
    m_lastContact.clear();
    m_clock = 0.0f;
}

} // namespace Zaro
