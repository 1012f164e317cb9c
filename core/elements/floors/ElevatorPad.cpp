/*
 * Runs the exit pad through one use at a time. ShouldInteract starts a use; Update then advances
 * the clock, shows the lift landed, sends it off and finally frees the pad through Reset.
 */
#include "core/elements/floors/ElevatorPad.h"

#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

ElevatorPad::ElevatorPad(ElevatorPadElement* record, std::unique_ptr<Effect> effect)
    : UpdatableInteractiveMapElement(record, std::move(effect)), m_record(record),
      m_enabled(record->enabled != 0) {
    m_state.landed = record->landed;
}

bool ElevatorPad::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    // While a use is running, further units are turned away, as are units already exiting.
    if (!m_enabled || m_used || unit->steerable.GetStateManager().IsExiting()) {
        return false;
    }
    // Any unit offered marks the pad used, whichever of its cells it stands on.
    m_used = true;
    return grid == m_record->gridPosition;
}

void ElevatorPad::Reset() {
    m_elapsed = 0.0f;
    m_used = false;
    m_enabled = m_record->enabled != 0;
}

void ElevatorPad::SetState(InteractiveMapElementState* state) {
    if (const auto* received = dynamic_cast<ElevatorPadState*>(state)) {
        m_state.hidden = received->hidden;
        m_state.visualState = received->visualState;
        m_state.landed = received->landed;
        m_state.user = received->user;
    }
}

void ElevatorPad::Update(float seconds) {
    if (!m_used || !m_enabled) {
        return;
    }
    if (!IsLanded() && m_elapsed < kLandedSeconds) {
        Land();
    }
    // Both limits are strict: with steps of 0.5 s the lift is still landed at 1.0, departs at 1.5,
    // and the pad resets at 2.5.
    m_elapsed += seconds;
    if (m_elapsed > kReuseSeconds) {
        Reset();
    }
    if (m_elapsed > kLandedSeconds) {
        Depart();
    }
}

} // namespace Zaro
