#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// The 16 bytes at the head of a game state: the tick and the three counts.
class GameStateHeader : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 16;

    static GameStateHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const GameStateHeader& other) const {
        return tick == other.tick && clientStateCount == other.clientStateCount &&
               inputStateCount == other.inputStateCount &&
               ackedInputTicksCount == other.ackedInputTicksCount;
    }

    uint32_t tick = 0;
    uint32_t clientStateCount = 0;
    uint32_t inputStateCount = 0;
    uint32_t ackedInputTicksCount = 0;
};

} // namespace Zaro
