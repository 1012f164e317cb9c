#pragma once

#include "core/units/Modifier.h"

namespace Zaro {

// The ice floor: for one step, control and braking shrink to 5 per step so the unit glides.
class DragModifier : public Modifier {
public:
    // The drag value is accepted for the factories' sake and not used.
    DragModifier(Steerable& steerable, float drag = 0.0f);

    void Update(float) override {}
    bool ShouldClear() override { return true; }
    void Modify(SteeringForces* forces) override;
};

} // namespace Zaro
