#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// The counters of the active achievements that survive between games: "achievements.bin".
class ActiveAchievementData : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 8;

    static ActiveAchievementData Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const ActiveAchievementData& other) const {
        return totalDeaths == other.totalDeaths && multiplayerJoins == other.multiplayerJoins;
    }

    // Deaths of the local player summed over all games.
    uint32_t totalDeaths = 0;
    // Online games joined.
    uint32_t multiplayerJoins = 0;
};

// The process's counters, filled from the file at launch and written when a play scene ends.
extern ActiveAchievementData g_activeAchievementData;

} // namespace Zaro
