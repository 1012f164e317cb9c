#pragma once

#include "core/elements/states/InteractiveMapElementState.h"
#include "foundation/geometry/FPoint.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// Set by scripted actions; the presentation picks the unit's look from it.
using SecondarySteerableGenericState = uint8_t;

// The state of a secondary-unit element: the unit's motion as the clients show it. Two records
// whose motion differs by less than 0.2 on every component compare equal, so that the
// snapshots do not resend a unit for rounding noise.
class SecondarySteerableUnitState : public InteractiveMapElementState {
public:
    static constexpr float kMotionTolerance = 0.2f;

    static std::unique_ptr<SecondarySteerableUnitState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return InteractiveMapElementState::GetReadSize() + 29; }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    SecondarySteerableGenericState genericState = 0;
    // How many times units interacted with the element since its last reset.
    uint32_t interactions = 0;
    GeometryLib::FPoint position;
    GeometryLib::FPoint velocity;
    GeometryLib::FPoint steering;
};

} // namespace Zaro
