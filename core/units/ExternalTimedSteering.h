#pragma once

#include "core/units/Steering.h"

namespace Zaro {

// The common part of behaviours that give up their destination once something has kept
// pushing the unit for the external timeout.
class ExternalTimedSteering : public Steering {
public:
    explicit ExternalTimedSteering(Steerable& steerable) : m_steerable(steerable) {}

    bool ShouldRemove() override { return m_shouldRemove; }
    void SetExternalTimeout(float seconds) { m_externalTimeout = seconds; }

protected:
    // Runs the push clock; true when the behaviour has just given up (the unit's steering
    // is then zero and the behaviour finished).
    bool HasTimedOut(float dt);
    // Stops the unit's steering and finishes the behaviour.
    void Finish();

    Steerable& m_steerable;

private:
    bool m_shouldRemove = false;
    float m_externalTime = 0.0f;
    float m_externalTimeout = 0.5f;
};

} // namespace Zaro
