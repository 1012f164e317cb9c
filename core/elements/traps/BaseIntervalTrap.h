#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/Trap.h"

namespace Zaro {

class IntervalTrapElement;

// A trap that runs on a clock through start, active, exit and off. Built disabled, shown,
// in state active when its record says it is initially on and off otherwise. A disabled trap
// does not advance, and disabling it resets its clock.
class BaseIntervalTrap : public Trap {
public:
    BaseIntervalTrap(IntervalTrapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override;
    bool IsEnabled() const override { return m_enabled; }
    // Times back to 0 and the state to its resting value; the hidden flag stays.
    void Reset() override;
    void ResetState();
    using Trap::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Ignores null and records that are not interval-trap states; times stay as they are.
    void SetState(InteractiveMapElementState* state) override;

    IntervalTrapState* GetIntervalTrapState() { return &m_state; }
    EIntervalTrapState GetTrapState() const { return m_state.state; }
    IntervalTrapElement* GetIntervalTrapElement() const { return m_intervalRecord; }
    // Active plus transition duration: one cycle, in seconds.
    float GetTotalDuration() const;
    // Seconds into the current cycle.
    float GetDeltaTime() const { return m_cycleTime; }
    // Seconds counted toward the start offset.
    float GetDeltaToStart() const { return m_startTime; }

protected:
    bool IsInitiallyOn() const;
    EIntervalTrapState RestingState() const;
    void SetTrapState(EIntervalTrapState state) { m_state.state = state; }
    // Counts the step toward the start offset. Returns false while the offset has not passed;
    // otherwise the seconds that go into the cycle on this step.
    bool CountTowardStart(float& seconds);
    // One step of the free-running cycle: after the start offset, start, active and exit by
    // the cycle time, wrapping for ever. A cycle whose length is not positive and finite does
    // not run: the trap keeps its state instead of computing NaN times.
    void RunCycle(float seconds);

    float m_cycleTime = 0;
    float m_startTime = 0;

private:
    IntervalTrapElement* m_intervalRecord;
    IntervalTrapState m_state;
    bool m_enabled = false;
};

// The remainder of value / divisor by truncating division, as the trap clocks compute it.
// The divisor must be positive and finite; a quotient too large for a float falls back to the
// exact remainder instead of an infinite or NaN time.
float TruncatingRemainder(float value, float divisor);

// Counts a step toward a start offset. False while the offset is not reached; once it is,
// `seconds` becomes what the cycle takes of this step: the remainder of the whole count, not
// the overshoot.
bool CountTowardStart(float& startTime, float offset, float& seconds);

// Whether a cycle of this many seconds can run.
bool IsRunnableCycle(float totalDuration);

} // namespace Zaro
