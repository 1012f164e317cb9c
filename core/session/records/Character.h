#pragma once

#include "core/session/records/Hat.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// How a player looks: three bytes, kept as they arrive. Only the presentation refuses a
// character kind it cannot draw.
class Character : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 3;

    Character() = default;
    Character(uint8_t characterType, Hat hat, uint8_t colour)
        : characterType(characterType), hat(hat), colour(colour) {}

    static Character Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const Character& other) const {
        return characterType == other.characterType && hat == other.hat && colour == other.colour;
    }

    uint8_t characterType = 0; // 0 is the one character there is
    Hat hat{};
    uint8_t colour = 0; // index of the costume colouring
};

} // namespace Zaro
