#pragma once

#include "core/units/Effect.h"

namespace Zaro {

// The effect of an element that does nothing to a unit; it still reports itself applied, so
// the map events bound to the element react.
class NullEffect : public Effect {
public:
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;
};

} // namespace Zaro
