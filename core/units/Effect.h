#pragma once

#include "core/units/EffectResult.h"

#include <memory>

namespace Zaro {

struct SteerableUnit;

// What a trap, floor, pick-up or moving unit does to a unit that touches it. It acts at
// once; what it hands the unit's steerer acts from the next simulation step.
class Effect {
public:
    virtual ~Effect() = default;
    // Never returns null.
    virtual std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) = 0;
};

} // namespace Zaro
