#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/Trap.h"

namespace Zaro {

class RatTrapElement;

// A pair of panels that a unit sets off by stepping on either; the trap then runs four timed
// phases, in one of which the panel stepped on holds the unit (the rat-trap effect decides that
// from the state), and rests before it can be set off again. The left panel is the record's
// position cell, the right panel the cell to its right.
class RatTrap : public Trap {
public:
    RatTrap(RatTrapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    // Freezes the sequence where it is.
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    // The unit that sets the trap off is not affected on that query.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Time and state back to idle; a running sequence stays set off.
    void Reset() override;
    using Trap::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    RatTrapState* GetRatTrapState() { return &m_state; }
    bool IsTriggered() const { return m_triggered; }
    RatTrapElement* GetRatTrapElement() const { return m_record; }

private:
    RatTrapElement* m_record;
    RatTrapState m_state;
    bool m_enabled = false;
    bool m_triggered = false;
    float m_time = 0;
    // Seconds since the trigger at which the phases end, in order.
    float m_phaseEnds[5] = {};
    bool m_left = false;
    float m_end = 0;
};

} // namespace Zaro
