#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// The best record of one story floor. The default is a locked floor without any record.
class LevelStatus : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 14;
    static constexpr uint64_t NoTime = 0xFFFFFFFFFFFFFFFFull;
    static constexpr uint32_t NoDeathCount = 0xFFFFFFFFu;

    static LevelStatus Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const LevelStatus& other) const {
        return locked == other.locked && bestTime == other.bestTime &&
               bestDeathCount == other.bestDeathCount && timeAttackPassed == other.timeAttackPassed;
    }

    // A floor counts as beaten once it has a death-count record.
    bool IsBeaten() const { return bestDeathCount != NoDeathCount; }

    bool locked = true;
    // Milliseconds.
    uint64_t bestTime = NoTime;
    uint32_t bestDeathCount = NoDeathCount;
    bool timeAttackPassed = false;
};

} // namespace Zaro
