/*
 * Keeps a unit's velocity in line with the forces fed to it. Force setters change steering,
 * avoidance or external, then call RecomputeVelocity, which sums and limits the three. Position
 * changes only through SetPosition and MovePositionBy, so the caller has to apply the velocity
 * itself.
 */
#include "core/units/Steerable.h"

#include "core/units/VectorMath.h"

#include <cmath>

namespace Zaro {

using GeometryLib::FPoint;

Steerable::Steerable() : m_kinematics(std::make_unique<Kinematics>()) {}

Steerable::Steerable(const Steerable& other)
    : m_kinematics(std::make_unique<Kinematics>(*other.m_kinematics)) {}

Steerable::~Steerable() = default;

void Steerable::SetPosition(const FPoint& position) const {
    m_kinematics->position = position;
}

void Steerable::MovePositionBy(const FPoint& offset) const {
    m_kinematics->position += offset;
}

// A velocity written directly lasts only until the next force setter rebuilds it from the parts.
void Steerable::SetVelocity(const FPoint& velocity) const {
    m_kinematics->velocity = limit(velocity, m_kinematics->maxSpeed);
}

void Steerable::AddToVelocity(const FPoint& velocity) const {
    m_kinematics->velocity = limit(m_kinematics->velocity + velocity, m_kinematics->maxSpeed);
}

void Steerable::SetSteering(const FPoint& steering) const {
    // Stored as given, without the max steering speed limit that AddToSteering applies.
    m_kinematics->steering = steering;
    // Very small steering keeps the old heading, so a unit coming to rest does not swing round.
    // With x passed first, (0, 10) gives 0 and (10, 0) gives about 1.57.
    if (Length(steering) > 1.0f) {
        m_kinematics->rotation = std::atan2(steering.x, steering.y);
    }
    RecomputeVelocity();
}

void Steerable::SetExternal(const FPoint& external) const {
    m_kinematics->external = limit(external, m_kinematics->maxExternalSpeed);
    RecomputeVelocity();
}

void Steerable::AddSteering(const FPoint& force) const {
    AddToSteering(force, m_kinematics->maxForce);
    RecomputeVelocity();
}

void Steerable::AddStopping(const FPoint& force) const {
    AddToSteering(force, m_kinematics->maxStoppingForce);
    RecomputeVelocity();
}

void Steerable::AddAvoidance(const FPoint& avoidance) const {
    m_kinematics->avoidance = avoidance;
    RecomputeVelocity();
}

void Steerable::AddExternal(const FPoint& force) const {
    AddToExternal(force, m_kinematics->maxExternalForce);
    RecomputeVelocity();
}

void Steerable::AddExternalStopping(const FPoint& force) const {
    AddToExternal(force, m_kinematics->maxStoppingForce);
    RecomputeVelocity();
}

// Each part is cut by its own force limit before it is added, and the velocity is rebuilt once at
// the end.
void Steerable::AddSteeringForces(const SteeringForces& forces) const {
    AddToSteering(forces.steering, m_kinematics->maxForce);
    AddToSteering(forces.stopping, m_kinematics->maxStoppingForce);
    AddToExternal(forces.external, m_kinematics->maxExternalForce);
    AddToExternal(forces.externalStopping, m_kinematics->maxStoppingForce);
    m_kinematics->avoidance = forces.avoidance;
    RecomputeVelocity();
}

// Because avoidance stays, the next recompute brings it back into the velocity.
void Steerable::ClearAllForces() const {
    m_kinematics->velocity = FPoint();
    m_kinematics->steering = FPoint();
    m_kinematics->external = FPoint();
}

void Steerable::SetMaxSpeed(float speed) const {
    m_kinematics->maxSpeed = speed;
    m_kinematics->velocity = limit(m_kinematics->velocity, speed);
}

// Limits twice, first the force and then the sum. With the default limits, steering (180, 0) plus
// force (100, 0) becomes 180 + 80 = 260, which is cut to 200.
void Steerable::AddToSteering(const FPoint& force, float forceLimit) const {
    m_kinematics->steering =
        limit(m_kinematics->steering + limit(force, forceLimit), m_kinematics->maxSteeringSpeed);
}

void Steerable::AddToExternal(const FPoint& force, float forceLimit) const {
    m_kinematics->external =
        limit(m_kinematics->external + limit(force, forceLimit), m_kinematics->maxExternalSpeed);
}

// Steering 200 and external 300 in the same direction sum to 500 and come out at the default limit
// of 400.
void Steerable::RecomputeVelocity() const {
    const Kinematics& k = *m_kinematics;
    m_kinematics->velocity = limit(k.steering + k.avoidance + k.external, k.maxSpeed);
}

} // namespace Zaro
