#include "core/elements/traps/bombs/RatTrap.h"

#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

RatTrap::RatTrap(RatTrapElement* record, std::unique_ptr<Effect> effect)
    : Trap(record, std::move(effect)), m_record(record) {
    m_phaseEnds[0] = record->startOffset;
    m_phaseEnds[1] = m_phaseEnds[0] + record->preActiveDuration;
    m_phaseEnds[2] = m_phaseEnds[1] + record->activeDuration;
    m_phaseEnds[3] = m_phaseEnds[2] + record->afterActiveDuration;
    m_phaseEnds[4] = m_phaseEnds[3] + record->recoverDuration;
    m_end = m_phaseEnds[4] + record->transitionDuration;
}

bool RatTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    const GeometryLib::Point left = m_record->gridPosition;
    const GeometryLib::Point right(static_cast<int16_t>(left.x + 1), left.y);
    const bool hit = m_enabled && (grid == left || grid == right);
    const bool wasIdle = m_state.state == ERatTrapState::Idle;
    if (hit && !m_triggered) {
        m_left = grid == left;
        m_triggered = true;
        Reset();
    }
    return hit && !wasIdle;
}

void RatTrap::Reset() {
    m_time = 0;
    m_state.state = ERatTrapState::Idle;
}

void RatTrap::SetState(InteractiveMapElementState* state) {
    m_state.CopyFrom(state);
}

void RatTrap::Update(float seconds) {
    if (!m_enabled || !m_triggered) {
        return;
    }
    m_time += seconds;
    // The right panel's phases are 1, 3, 5, 7; the left panel's one more.
    const uint8_t side = m_left ? 1 : 0;
    for (uint8_t phase = 0; phase < 4; ++phase) {
        if (m_time >= m_phaseEnds[phase] && m_time < m_phaseEnds[phase + 1]) {
            m_state.state = static_cast<ERatTrapState>(2 * phase + 1 + side);
        }
    }
    // From the end of the last phase the trap rests idle, also when it has no rest at all:
    // otherwise it would keep its last phase and catch the next unit on its first query.
    if (m_time >= m_phaseEnds[4]) {
        m_state.state = ERatTrapState::Idle;
    }
    if (m_time >= m_end) {
        m_triggered = false;
    }
}

} // namespace Zaro
