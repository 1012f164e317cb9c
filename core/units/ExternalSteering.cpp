/*
 * Asks for the gap between the wanted and the current external velocity: a target of (10, 0)
 * against a current (4, 0) gives an external force of (6, 0).
 */
#include "core/units/ExternalSteering.h"

#include "core/units/Steerable.h"

namespace Zaro {

ExternalSteering::ExternalSteering(Steerable& steerable, const GeometryLib::FPoint& targetExternal)
    : m_steerable(steerable), m_targetExternal(targetExternal) {}

SteeringForces ExternalSteering::Steer(float) {
    SteeringForces forces;
    forces.external = m_targetExternal - m_steerable.GetExternal();
    return forces;
}

std::unique_ptr<Steering> ExternalSteering::CloneTo(Steerable& steerable) const {
    return std::make_unique<ExternalSteering>(steerable, m_targetExternal);
}

} // namespace Zaro
