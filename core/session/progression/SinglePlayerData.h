#pragma once

#include "core/session/progression/LevelStatus.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The single-player progression as "singleplayer.bin" stores it after its header. The file
// order of the fields is not the order below: see Serialize.
class SinglePlayerData : public Zavediduver::Serializable {
public:
    static constexpr uint32_t HeadSize = 32;
    static constexpr uint32_t NoLimitedLivesRecord = 0xFFFFFFFFu;

    // Reads exactly level-count statuses; a count the remaining bytes cannot hold is refused
    // before anything is allocated.
    static SinglePlayerData Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // Every field and every level status.
    bool operator==(const SinglePlayerData& other) const;

    uint32_t levelCount = 0;
    // Highest floor unlocked outside the limited-lives run.
    uint32_t lastUnlockedLevel = 0;
    // The floor chosen last in the level select, and the one a win applies to.
    uint32_t lastPlayedLevel = 0;
    // Earned by winning the last floor once.
    bool modesUnlocked = false;
    uint32_t totalCoins = 0;
    // The stored flags of keepers 3, 2 and 1.
    bool limitedLivesOn = false;
    bool timeAttackOn = false;
    bool timerOn = false;
    // Lives left in the limited-lives run.
    uint32_t lives = 0;
    // Highest floor unlocked in the limited-lives run.
    uint32_t limitedLivesProgress = 0;
    // Lives left when a limited-lives run won the last floor.
    uint32_t limitedLivesRecord = NoLimitedLivesRecord;
    // One per floor, floor 0 first.
    std::vector<LevelStatus> levelStatuses;
};

} // namespace Zaro
