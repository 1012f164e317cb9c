#pragma once

#include "core/units/Modifier.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Holds a dead unit still and, once the wait has passed, brings it back alive at its
// respawn position.
class WaitThenResetModifier : public Modifier {
public:
    WaitThenResetModifier(Steerable& steerable, float wait,
                          const GeometryLib::FPoint& respawnPosition);

    void Update(float dt) override;
    bool ShouldClear() override { return m_elapsed > m_wait; }
    void Modify(SteeringForces* forces) override { forces->steering = GeometryLib::FPoint(); }

private:
    float m_wait;
    GeometryLib::FPoint m_respawnPosition;
    float m_elapsed = 0.0f;
};

} // namespace Zaro
