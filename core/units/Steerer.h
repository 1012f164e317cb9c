#pragma once

#include "core/units/JoystickSteerer.h"
#include "core/units/ModifierManager.h"
#include "core/units/Steering.h"
#include "core/units/StepSteerer.h"

#include <memory>
#include <vector>

namespace Zaro {

class Steerable;

// The steering engine of one unit. Each step it sums the forces of the unit's behaviours
// and its input, damps what is no longer driven, lets the modifiers bend the sum and feeds
// it to the unit.
//
// Behaviours are kept and stepped in the order they were added: the sums are f32, so a
// fixed order keeps every world's result the same.
class Steerer {
public:
    explicit Steerer(Steerable& steerable);
    ~Steerer();
    Steerer(const Steerer&) = delete;
    Steerer& operator=(const Steerer&) = delete;

    // Takes the behaviour when steering is enabled and it is not present yet; otherwise the
    // pointer stays with the caller.
    void AppendSteering(std::unique_ptr<Steering>& steering);
    // One-step pushes of the map; taken whether steering is enabled or not.
    void AppendExternal(std::unique_ptr<Steering>& steering);
    // Never removed (obstacle avoidance, unit collision).
    void AppendPermanentSteering(std::unique_ptr<Steering>& steering);
    void AppendModifier(std::unique_ptr<Modifier>& modifier) { m_modifiers.Add(modifier); }
    // Gives the modifier its kind and appends it; a refused one is destroyed here.
    void AppendModifier(std::unique_ptr<Modifier> modifier, ModifierID id);

    // Drops the removable and external behaviours and the held input; permanent behaviours
    // and modifiers stay.
    void ClearSteerings();
    void ClearModifiers() { m_modifiers.Clear(); }
    void CleanSteerings();
    bool Empty() const { return m_steerings.empty() && m_externals.empty(); }

    void DisableSteering() { m_steeringEnabled = false; }
    void EnableSteering() { m_steeringEnabled = true; }
    bool IsSteeringEnabled() const { return m_steeringEnabled; }
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    void SetDampening(float dampening) { m_dampening = dampening; }

    StepSteerer& GetStepper() { return m_stepper; }
    JoystickSteerer& GetJoystick() { return m_joystick; }
    ModifierManager& GetModifiers() { return m_modifiers; }

    void Update(float dt);

private:
    using Behaviours = std::vector<std::unique_ptr<Steering>>;

    static bool Contains(const Behaviours& behaviours, const Steering* steering);
    static void SteerAll(Behaviours& behaviours, float dt, SteeringForces& forces,
                         std::vector<Steering*>& finished);
    static void RemoveFinished(Behaviours& behaviours, std::vector<Steering*>& finished);

    ModifierManager m_modifiers;
    Steerable& m_steerable;
    Behaviours m_steerings;
    Behaviours m_externals;
    Behaviours m_permanentSteerings;
    std::vector<Steering*> m_steeringsToRemove;
    std::vector<Steering*> m_externalsToRemove;
    bool m_steeringEnabled = true;
    bool m_paused = false;
    float m_dampening = -0.3f;
    StepSteerer m_stepper;
    JoystickSteerer m_joystick;
};

} // namespace Zaro
