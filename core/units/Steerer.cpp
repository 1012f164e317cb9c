/*
 * Turns a unit's behaviours and input into forces once per Update. Finished behaviours are only
 * noted while the lists are stepped, then destroyed at the end by CleanSteerings; ClearSteerings
 * drops the notes together with the behaviours. Input, removable and external behaviours pass
 * through the modifiers as one sum, while permanent behaviours go to the unit in a second sum that
 * Modify does not see.
 */
#include "core/units/Steerer.h"

#include "core/units/Steerable.h"

#include <algorithm>

namespace Zaro {

Steerer::Steerer(Steerable& steerable)
    : m_modifiers(steerable), m_steerable(steerable), m_stepper(steerable) {}

Steerer::~Steerer() = default;

// Compares addresses, so two behaviours of the same kind can be present together.
bool Steerer::Contains(const Behaviours& behaviours, const Steering* steering) {
    return std::any_of(behaviours.begin(), behaviours.end(),
                       [steering](const auto& owned) { return owned.get() == steering; });
}

void Steerer::AppendSteering(std::unique_ptr<Steering>& steering) {
    if (!steering || !m_steeringEnabled || Contains(m_steerings, steering.get())) {
        return;
    }
    m_steerings.push_back(std::move(steering));
}

void Steerer::AppendExternal(std::unique_ptr<Steering>& steering) {
    if (!steering || Contains(m_externals, steering.get())) {
        return;
    }
    m_externals.push_back(std::move(steering));
}

void Steerer::AppendPermanentSteering(std::unique_ptr<Steering>& steering) {
    if (!steering || Contains(m_permanentSteerings, steering.get())) {
        return;
    }
    m_permanentSteerings.push_back(std::move(steering));
}

void Steerer::AppendModifier(std::unique_ptr<Modifier> modifier, ModifierID id) {
    // The id is set before Add, which may take the modifier out of this pointer.
    modifier->SetID(id);
    m_modifiers.Add(modifier);
}

void Steerer::ClearSteerings() {
    // The notes are raw pointers to behaviours destroyed below, so they must go too.
    m_steeringsToRemove.clear();
    m_externalsToRemove.clear();
    m_steerings.clear();
    m_externals.clear();
    m_stepper.Clear();
    m_joystick.Clear();
}

void Steerer::CleanSteerings() {
    RemoveFinished(m_steerings, m_steeringsToRemove);
    RemoveFinished(m_externals, m_externalsToRemove);
}

void Steerer::SteerAll(Behaviours& behaviours, float dt, SteeringForces& forces,
                       std::vector<Steering*>& finished) {
    // By index over the behaviours present at the start: an arrived callback may append a
    // behaviour to this steerer (a script's next move), which then waits for the next step.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count && i < behaviours.size(); ++i) {
        Steering* behaviour = behaviours[i].get();
        forces += behaviour->Steer(dt);
        // Steer may have run a callback that cleared or changed the list, so the behaviour is
        // asked only if it still sits in its place.
        if (i < behaviours.size() && behaviours[i].get() == behaviour &&
            behaviour->ShouldRemove()) {
            finished.push_back(behaviour);
        }
    }
}

void Steerer::RemoveFinished(Behaviours& behaviours, std::vector<Steering*>& finished) {
    if (finished.empty()) {
        return;
    }
    std::erase_if(behaviours, [&finished](const auto& owned) {
        return std::find(finished.begin(), finished.end(), owned.get()) != finished.end();
    });
    finished.clear();
}

void Steerer::Update(float dt) {
    if (m_paused) {
        return;
    }
    SteeringForces forces;
    const bool inputIgnored =
        !m_steerings.empty() || m_steerable.GetStateManager().IsExiting() || !m_steeringEnabled;
    if (inputIgnored) {
        // Held keys are forgotten and must be pressed again once input counts; the joystick keeps
        // its state and is merely not added.
        if (m_stepper.IsStepping()) {
            m_stepper.Clear();
        }
    } else {
        forces.steering += m_stepper.GetCurSteering() + m_joystick.GetCurSteering();
    }

    SteerAll(m_steerings, dt, forces, m_steeringsToRemove);
    SteerAll(m_externals, dt, forces, m_externalsToRemove);

    // A finished push stays listed until CleanSteerings, so damping starts on the step after it.
    // With the default -0.3, an external of (10, 0) then gives (-3, 0).
    if (m_externals.empty()) {
        forces.externalStopping += m_steerable.GetExternal() * m_dampening;
    }
    // Opposite keys held together sum to zero but still count as stepping, so they hold off this
    // damping.
    if (m_steerings.empty() && !m_stepper.IsStepping() && !m_joystick.IsMoving()) {
        forces.stopping += m_steerable.GetSteering() * m_dampening;
    }

    m_modifiers.Modify(&forces);
    m_steerable.AddSteeringForces(forces);

    SteeringForces permanent;
    for (const auto& behaviour : m_permanentSteerings) {
        permanent += behaviour->Steer(dt);
    }
    m_steerable.AddSteeringForces(permanent);

    m_modifiers.Update(dt);
    CleanSteerings();
}

} // namespace Zaro
