#pragma once

#include <unordered_map>

namespace Zaro {

struct SteerableUnit;

// The cool-down between two contacts of the same player unit with a secondary unit. Looked up
// by unit, never walked.
class SteerableInteractTimedTracker {
public:
    void SetDuration(float seconds) { m_duration = seconds; }
    void Update(float seconds) { m_clock += seconds; }
    // True for a unit without a contact, or whose last contact is the duration or more ago
    // (that contact is then forgotten).
    bool ShouldTrigger(const SteerableUnit* unit);
    void Trigger(const SteerableUnit* unit) { m_lastContact[unit] = m_clock; }
    void Reset();
    // A removed unit's contact is dropped, so a unit built at its address starts afresh.
    void Forget(const SteerableUnit* unit) { m_lastContact.erase(unit); }

private:
    std::unordered_map<const SteerableUnit*, float> m_lastContact;
    float m_duration = 0.0f;
    float m_clock = 0.0f;
};

} // namespace Zaro
