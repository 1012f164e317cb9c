#pragma once

#include "core/units/PlayerStateManager.h"
#include "core/units/SteeringForces.h"
#include "foundation/geometry/FPoint.h"

#include <memory>

namespace Zaro {

// The kinematic state of a unit. The velocity is never integrated: it is recomputed as
// limit(steering + avoidance + external, max speed) whenever one of the parts changes.
//
// The kinematics live in an owned record so that holders of a read-only reference
// (presentations, effects, behaviours) can still move the unit; hence the const setters.
class Steerable {
public:
    Steerable();
    // A copy gets its own record with the same kinematics and an empty state manager.
    Steerable(const Steerable& other);
    Steerable& operator=(const Steerable&) = delete;
    ~Steerable();

    PlayerStateManager& GetStateManager() { return m_states; }
    const PlayerStateManager& GetStateManager() const { return m_states; }

    const GeometryLib::FPoint& GetPosition() const { return m_kinematics->position; }
    const GeometryLib::FPoint& GetVelocity() const { return m_kinematics->velocity; }
    const GeometryLib::FPoint& GetSteering() const { return m_kinematics->steering; }
    const GeometryLib::FPoint& GetAvoidance() const { return m_kinematics->avoidance; }
    const GeometryLib::FPoint& GetExternal() const { return m_kinematics->external; }
    // Heading from the +y axis toward +x, in radians.
    float GetRotation() const { return m_kinematics->rotation; }

    float GetMaxSpeed() const { return m_kinematics->maxSpeed; }
    float GetMaxForce() const { return m_kinematics->maxForce; }
    float GetMaxExternalForce() const { return m_kinematics->maxExternalForce; }
    float GetMaxSteeringSpeed() const { return m_kinematics->maxSteeringSpeed; }
    float GetMaxStoppingForce() const { return m_kinematics->maxStoppingForce; }
    float GetMaxAvoidanceSpeed() const { return m_kinematics->maxAvoidanceSpeed; }
    float GetMaxExternalSpeed() const { return m_kinematics->maxExternalSpeed; }

    void SetPosition(const GeometryLib::FPoint& position) const;
    void MovePositionBy(const GeometryLib::FPoint& offset) const;
    void SetVelocity(const GeometryLib::FPoint& velocity) const;
    void AddToVelocity(const GeometryLib::FPoint& velocity) const;
    void SetSteering(const GeometryLib::FPoint& steering) const;
    void SetExternal(const GeometryLib::FPoint& external) const;
    void AddSteering(const GeometryLib::FPoint& force) const;
    void AddStopping(const GeometryLib::FPoint& force) const;
    // Replaces the avoidance: it is recomputed every step, never accumulated.
    void AddAvoidance(const GeometryLib::FPoint& avoidance) const;
    void AddExternal(const GeometryLib::FPoint& force) const;
    void AddExternalStopping(const GeometryLib::FPoint& force) const;
    void AddSteeringForces(const SteeringForces& forces) const;
    // Stops the unit; avoidance, rotation and position stay.
    void ClearAllForces() const;

    // Stored only; nothing already held is re-limited.
    void SetMaxSteeringSpeed(float speed) const { m_kinematics->maxSteeringSpeed = speed; }
    void SetMaxForce(float force) const { m_kinematics->maxForce = force; }
    void SetMaxStoppingForce(float force) const { m_kinematics->maxStoppingForce = force; }
    void SetMaxAvoidanceForce(float speed) const { m_kinematics->maxAvoidanceSpeed = speed; }
    void SetMaxSpeed(float speed) const;

private:
    struct Kinematics {
        GeometryLib::FPoint position;
        GeometryLib::FPoint velocity;
        GeometryLib::FPoint steering;
        GeometryLib::FPoint avoidance;
        GeometryLib::FPoint external;
        float rotation = 3.14159f;
        float maxSpeed = 400.0f;
        float maxForce = 80.0f;
        float maxExternalForce = 40.0f;
        float maxSteeringSpeed = 200.0f;
        float maxStoppingForce = 100.0f;
        float maxAvoidanceSpeed = 400.0f;
        float maxExternalSpeed = 400.0f;
    };

    void AddToSteering(const GeometryLib::FPoint& force, float forceLimit) const;
    void AddToExternal(const GeometryLib::FPoint& force, float forceLimit) const;
    void RecomputeVelocity() const;

    PlayerStateManager m_states;
    std::unique_ptr<Kinematics> m_kinematics;
};

} // namespace Zaro
