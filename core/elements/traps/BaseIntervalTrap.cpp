/*
 * Keeps the clock shared by the interval traps: a step first counts toward the record's start
 * offset, and what remains of it moves a cycle time that picks the trap state. The free functions
 * do the arithmetic and hold no state of their own.
 */
#include "core/elements/traps/BaseIntervalTrap.h"

#include "core/level/traps/IntervalTrapElement.h"

#include <cmath>

namespace Zaro {

// For example, 7.5 by 2 gives a quotient cut to 3 and a remainder of 1.5.
float TruncatingRemainder(float value, float divisor) {
    const float quotient = std::trunc(value / divisor);
    if (!std::isfinite(quotient)) {
        return std::fmod(value, divisor);
    }
    return value - divisor * quotient;
}

bool IsRunnableCycle(float totalDuration) {
    return std::isfinite(totalDuration) && totalDuration > 0;
}

BaseIntervalTrap::BaseIntervalTrap(IntervalTrapElement* record, std::unique_ptr<Effect> effect)
    : Trap(record, std::move(effect)), m_intervalRecord(record) {
    ResetState();
}

void BaseIntervalTrap::Disable() {
    m_enabled = false;
    // A virtual call, so a subclass that overrides Reset has its own state cleared on disabling
    // too.
    Reset();
}

void BaseIntervalTrap::Reset() {
    m_cycleTime = 0;
    m_startTime = 0;
    ResetState();
}

void BaseIntervalTrap::ResetState() {
    m_state.state = RestingState();
}

void BaseIntervalTrap::SetState(InteractiveMapElementState* state) {
    m_state.CopyFrom(state);
}

float BaseIntervalTrap::GetTotalDuration() const {
    return m_intervalRecord->activeDuration + m_intervalRecord->transitionDuration;
}

bool BaseIntervalTrap::IsInitiallyOn() const {
    return m_intervalRecord->initiallyOn != 0;
}

EIntervalTrapState BaseIntervalTrap::RestingState() const {
    return IsInitiallyOn() ? EIntervalTrapState::Active : EIntervalTrapState::Off;
}

// With an offset of 0.02 and a step of 0.05 the count becomes 0.05 and `seconds` 0.01, not 0.03.
// An offset of 0 skips the block and so never divides by zero.
bool CountTowardStart(float& startTime, float offset, float& seconds) {
    if (startTime < offset) {
        startTime += seconds;
        if (startTime < offset) {
            return false;
        }
        seconds = TruncatingRemainder(startTime, offset);
    }
    return true;
}

bool BaseIntervalTrap::CountTowardStart(float& seconds) {
    // The qualifier is needed because the member function hides the free one of the same name.
    return Zaro::CountTowardStart(m_startTime, m_intervalRecord->startOffset, seconds);
}

void BaseIntervalTrap::RunCycle(float seconds) {
    const float total = GetTotalDuration();
    if (!IsRunnableCycle(total)) {
        return;
    }
    if (!CountTowardStart(seconds)) {
        return;
    }
    m_cycleTime += seconds;
    if (m_cycleTime >= total) {
        m_cycleTime = TruncatingRemainder(m_cycleTime, total);
    }
    // Half the transition comes before the active phase and half after it. With 0.4 s transition
    // and 1 s active, the state is Start below 0.2 s, Active below 1.2 s and Exit up to 1.4 s.
    const float rising = m_intervalRecord->transitionDuration / 2;
    if (m_cycleTime < rising) {
        SetTrapState(EIntervalTrapState::Start);
    } else if (m_cycleTime < rising + m_intervalRecord->activeDuration) {
        SetTrapState(EIntervalTrapState::Active);
    } else if (m_cycleTime < total) {
        SetTrapState(EIntervalTrapState::Exit);
    }
}

} // namespace Zaro
