#pragma once

#include "core/elements/traps/BaseIntervalTrap.h"

#include <map>

namespace Zaro {

class DelayedTrapElement;

// A trap that a unit sets off by stepping on its position cell. Arming restarts its clock;
// the unit that arms it is hit only if the trap was active at that moment.
class TriggeredIntervalTrap : public BaseIntervalTrap {
public:
    using BaseIntervalTrap::BaseIntervalTrap;

    // False off the position cell, while disabled and for a dying unit.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;

    void Trigger() { m_triggered = true; }
    void Untrigger() { m_triggered = false; }
    bool IsTriggered() const { return m_triggered; }

protected:
    bool m_triggered = false;
};

// Fires once per arming: the record's start offset is the delay in state start, then the
// active duration in state active, then off for the rest of the cycle, during which it cannot
// be set off again.
class DelayedTrap : public TriggeredIntervalTrap {
public:
    DelayedTrap(DelayedTrapElement* record, std::unique_ptr<Effect> effect);

    // Does nothing once DontDisable was called.
    void Disable() override;
    // Also forgets the arming.
    void Reset() override;
    void Update(float seconds) override;

    // Keeps the trap enabled and running whatever disables it later.
    void DontDisable() { m_keepEnabled = true; }
    DelayedTrapElement* GetDelayedTrapElement() const { return m_delayedRecord; }

private:
    DelayedTrapElement* m_delayedRecord;
    bool m_keepEnabled = false;
};

// Delayed spike traps by position cell; the first one on a cell keeps it.
using SpikeTrapIndex = std::map<GeometryLib::Point, DelayedTrap*>;

} // namespace Zaro
