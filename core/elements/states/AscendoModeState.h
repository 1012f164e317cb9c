#pragma once

#include "core/elements/states/IMEStates.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zaro {

// The state of an Ascendo mode as its HUD shows it: the phase, the levels passed and each
// client's score (levels its unit passed).
class AscendoModeState : public AscendoModeGenericState {
public:
    // Hidden flag, state byte, levels passed and the u32 score count.
    static constexpr uint32_t FixedSize = 10;

    // A client id met twice keeps its first score.
    static std::unique_ptr<AscendoModeState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + 8 * static_cast<uint32_t>(scores.size());
    }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    uint32_t levelsPassed = 0;
    // Ascending client id, so that a state always writes the same bytes.
    std::map<uint32_t, uint32_t> scores;
};

} // namespace Zaro
