#pragma once

#include "core/units/Effect.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Pushes the unit with the conveyor's velocity for one step; renewed on every step of contact.
class ConveyerEffect : public Effect {
public:
    explicit ConveyerEffect(const GeometryLib::FPoint& push) : m_push(push) {}

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    GeometryLib::FPoint m_push;
};

} // namespace Zaro
