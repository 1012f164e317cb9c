#pragma once

#include "core/elements/states/InteractiveMapElementState.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The boss's visible state and health: 3 bytes on the wire, hidden, state, health.
class BossState : public InteractiveMapElementState {
public:
    static std::unique_ptr<BossState> Deserialize(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 3; }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    // 0 reset, 1 idle, 4 bomb phase begins, 5 phase over, 6 hit by a bomb, 7 cannons,
    // 8 large spawner, 9 arms coming, 10 hit by a spike trap.
    uint8_t state = 0;
    uint8_t health = 0;
};

} // namespace Zaro
