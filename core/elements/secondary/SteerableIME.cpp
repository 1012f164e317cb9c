/*
 * Ties a map element to its secondary unit. Update copies the unit's motion into the state record,
 * and SetState goes the other way, from a received record to the unit. ShouldInteract is more than
 * a question: a yes starts the player's cool-down and raises the interaction count, so it should
 * be asked once per contact. The cool-down runs on the time Update hands to the tracker.
 */
#include "core/elements/secondary/SteerableIME.h"

#include "core/elements/IMEInterpolator.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/level/elements/FreeMapElement.h"

namespace Zaro {

SteerableIME::SteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit)
    : UpdatableInteractiveMapElement(record), m_record(record), m_unit(unit) {
    m_tracker.SetDuration(kTriggerDuration);
}

SteerableIME::SteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit,
                           std::unique_ptr<Effect>& effect)
    : UpdatableInteractiveMapElement(record, std::move(effect)), m_record(record), m_unit(unit) {
    m_tracker.SetDuration(kTriggerDuration);
}

void SteerableIME::Enable() {
    m_enabled = true;
    m_unit->GetUnit().steerer.Resume();
}

void SteerableIME::Disable() {
    // The flag only makes ShouldInteract refuse; the unit itself is halted through its steerable
    // and steerer below.
    m_enabled = false;
    m_unit->GetUnit().steerable.ClearAllForces();
    m_unit->GetUnit().steerer.Pause();
}

bool SteerableIME::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* unit) {
    if (!m_enabled) {
        return false;
    }
    // An element of this kind is spent after its first accepted contact, whichever unit made it,
    // until Reset clears the count.
    if (ShouldInteractOnceOnArrive() && m_interactions > 0) {
        return false;
    }
    // A null unit skips the distance and death tests and goes on to the tracker, where null is a
    // key like any other. For a real unit, a radius of 20 gives contact below a distance of 22.
    if (unit != nullptr && (!m_unit->IsTouching(unit->steerable.GetPosition(), kContactMargin) ||
                            unit->steerable.GetStateManager().IsInDeathState())) {
        return false;
    }
    if (!m_tracker.ShouldTrigger(unit)) {
        return false;
    }
    // Only an accepted contact starts the cool-down, so refused attempts do not prolong it. With
    // the default of one second, a contact at clock 5.0 is refused again at 5.9 and accepted at
    // 6.0.
    m_tracker.Trigger(unit);
    ++m_interactions;
    m_state.interactions = m_interactions;
    return true;
}

void SteerableIME::Reset() {
    m_tracker.Reset();
    m_interactions = 0;
    m_state.interactions = 0;
}

void SteerableIME::SetState(InteractiveMapElementState* state) {
    const auto* received = dynamic_cast<SecondarySteerableUnitState*>(state);
    // A null state ends here too, since the cast of a null pointer gives null.
    if (received == nullptr) {
        return;
    }
    m_state.hidden = received->hidden;
    m_state.visualState = received->visualState;
    m_state.genericState = received->genericState;
    m_state.interactions = received->interactions;
    m_state.position = received->position;
    m_state.velocity = received->velocity;
    m_state.steering = received->steering;
    const Steerable& steerable = m_unit->GetUnit().steerable;
    steerable.SetPosition(m_state.position);
    steerable.SetVelocity(m_state.velocity);
    steerable.SetSteering(m_state.steering);
}

void SteerableIME::InterpolateState(IMEInterpolator* interpolator,
                                    InteractiveMapElementState* state, float seconds) {
    // With another kind of interpolator, or none, the received state is applied at once and
    // without smoothing.
    if (auto* steerables = dynamic_cast<SteerableIMEInterpolator*>(interpolator)) {
        steerables->InterpolateSteerableIME(this, state, seconds);
        return;
    }
    SetState(state);
}

void SteerableIME::Update(float seconds) {
    const Steerable& steerable = m_unit->GetUnit().steerable;
    m_state.position = steerable.GetPosition();
    m_state.velocity = steerable.GetVelocity();
    m_state.steering = steerable.GetSteering();
    // The enabled flag is not looked at, so cool-downs also run out during updates of a disabled
    // element.
    m_tracker.Update(seconds);
}

} // namespace Zaro
