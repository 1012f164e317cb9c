/*
 * Turns the unit's velocity into a fan of probe points, asks the blockable manager which of them
 * lie in a wall, and sums one correction per distinct wall normal. The sum goes out as the
 * avoidance part of the forces. No state is kept between steps here: position, velocity and the
 * current avoidance are read from the steerable on each call.
 */
#include "core/units/BlockableAvoid.h"

#include "core/level/grid/BlockableManager.h"
#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

#include <array>
#include <cmath>

namespace Zaro {

namespace {

using GeometryLib::FPoint;

constexpr float kPi = 3.14159f;
constexpr float kProbeReach = 4.0f;
constexpr float kStandingSpeed = 0.01f;
constexpr float kSameWall = 0.2f;
constexpr std::size_t kProbeCount = 5;

// A standing unit probes a short vector toward (+x, +y), so it reacts only to walls it
// already touches.
const FPoint kStandingDirection(0.07071f, 0.07071f);

// Compares normals, not blocks, so neighbouring blocks that face the same way count as one wall:
// (1, 0) and (0.9, 0.1) match, (1, 0) and (0, 1) do not.
bool IsSameWall(const FPoint& a, const FPoint& b) {
    return std::fabs(a.x - b.x) < kSameWall && std::fabs(a.y - b.y) < kSameWall;
}

// The part of one velocity component that points into the wall, cancelled.
float AvoidAlong(float velocity, float normal) {
    // Opposite signs mean the unit moves against the normal. A velocity of -50 against a normal of
    // 1 gives +50, which cancels it; with a normal of -1 the unit is leaving the wall and gets 0.
    if ((velocity < 0.0f) != (normal < 0.0f)) {
        return std::fabs(velocity) * normal;
    }
    return 0.0f;
}

} // namespace

BlockableAvoid::BlockableAvoid(Steerable& steerable, BlockableManager& blockables)
    : m_blockables(blockables), m_steerable(steerable) {}

SteeringForces BlockableAvoid::Steer(float dt) {
    const FPoint velocity = m_steerable.GetVelocity();
    const FPoint position = m_steerable.GetPosition();
    const float speed = Length(velocity);
    FPoint direction = speed < kStandingSpeed ? FPoint() : Direction(velocity);
    if (IsInsideDeadBand(direction)) {
        direction = kStandingDirection;
    }
    // The reach grows with the distance covered in this step, so a fast unit sees a wall before
    // entering it: at speed 100 and a dt of 0.1 it is 10 + 4 = 14 units.
    const FPoint ahead = direction * (speed * dt + kProbeReach);
    const std::array<FPoint, kProbeCount> probes = {
        ahead,
        Rotate(ahead, kPi / 4.0f),
        Rotate(ahead, -kPi / 4.0f),
        Rotate(ahead, kPi / 2.0f),
        Rotate(ahead, -kPi / 2.0f),
    };

    FPoint avoidance;
    // Each probe adds at most one normal, so the array cannot overflow.
    std::array<FPoint, kProbeCount> normals;
    std::size_t normalCount = 0;
    for (const FPoint& probe : probes) {
        Blockable* wall = m_blockables.IsOccupied(position + probe);
        if (wall == nullptr) {
            continue;
        }
        const FPoint normal = wall->GetNormal(position, probe);
        if (IsInsideDeadBand(normal)) {
            continue;
        }
        // Several probes often hit the same wall; without this check its correction would be added
        // once per probe and throw the unit back.
        bool seen = false;
        for (std::size_t i = 0; i < normalCount && !seen; ++i) {
            seen = IsSameWall(normals[i], normal);
        }
        if (seen) {
            continue;
        }
        avoidance.x += AvoidAlong(velocity.x, normal.x);
        avoidance.y += AvoidAlong(velocity.y, normal.y);
        normals[normalCount++] = normal;
    }
    // With nothing to cancel, the current avoidance is returned negated, so that the two add up to
    // zero.
    if (IsInsideDeadBand(avoidance)) {
        avoidance = m_steerable.GetAvoidance() * -1.0f;
    }
    SteeringForces forces;
    forces.avoidance = avoidance;
    return forces;
}

std::unique_ptr<Steering> BlockableAvoid::CloneTo(Steerable& steerable) const {
    return std::make_unique<BlockableAvoid>(steerable, m_blockables);
}

} // namespace Zaro
