/*
 * Gives the steering and stopping forces a length of 5 in their own direction and leaves the
 * external force alone.
 */
#include "core/units/DragModifier.h"

#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

constexpr float kIceForce = 5.0f;

void ShrinkOnIce(GeometryLib::FPoint& force) {
    // The early return also keeps a zero force away from Direction, since it has no direction to
    // keep.
    if (IsInsideDeadBand(force) || Length(force) <= 1.0f) {
        return;
    }
    force = Direction(force) * kIceForce;
}

} // namespace

DragModifier::DragModifier(Steerable& steerable, float) : Modifier(steerable) {}

void DragModifier::Modify(SteeringForces* forces) {
    ShrinkOnIce(forces->steering);
    ShrinkOnIce(forces->stopping);
}

} // namespace Zaro
