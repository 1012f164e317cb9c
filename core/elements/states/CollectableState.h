#pragma once

#include "core/elements/states/InteractiveMapElementState.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The state of a pick-up (coin, cake, hat): whether it was collected and by whom.
class CollectableState : public InteractiveMapElementState {
public:
    static constexpr uint8_t NotCollected = 0;
    static constexpr uint8_t Collected = 3;
    static constexpr uint32_t NoCollector = 0xFFFFFFFF;

    static std::unique_ptr<CollectableState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return InteractiveMapElementState::GetReadSize() + 5; }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    uint8_t collectedState = NotCollected;
    uint32_t collector = NoCollector; // the collecting unit's client id
};

} // namespace Zaro
