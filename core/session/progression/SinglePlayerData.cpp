/*
 * Converts the progression record to and from its stored form: a 32-byte head, then one 14-byte
 * status per floor. Deserialize and Serialize must list the fields in the same order and widths,
 * and GetReadSize must match what Serialize writes, because the file header carries that size.
 */
#include "core/session/progression/SinglePlayerData.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

SinglePlayerData SinglePlayerData::Deserialize(Zavediduver::ByteReader& in) {
    SinglePlayerData data;
    data.levelCount = in.Read<uint32_t>("level count");
    data.lastUnlockedLevel = in.Read<uint32_t>("last unlocked level");
    data.lastPlayedLevel = in.Read<uint32_t>("last played level");
    data.modesUnlocked = in.ReadBool("modes unlocked");
    data.limitedLivesOn = in.ReadBool("limited lives on");
    data.timeAttackOn = in.ReadBool("time attack on");
    data.timerOn = in.ReadBool("timer on");
    data.lives = in.Read<uint32_t>("lives");
    data.limitedLivesRecord = in.Read<uint32_t>("limited-lives record");
    data.limitedLivesProgress = in.Read<uint32_t>("limited-lives progress");
    data.totalCoins = in.Read<uint32_t>("total coins");
    // Dividing avoids the overflow a multiplication could hit: 306783379 * 14 wraps to 10 in 32
    // bits and would pass with 10 bytes left. Here 30 bytes left allow 30 / 14 = 2 statuses, so a
    // count of 3 is refused.
    if (data.levelCount > in.Remaining() / LevelStatus::Size) {
        throw Zavediduver::ReadError("level count " + std::to_string(data.levelCount) +
                                     " needs more than the " + std::to_string(in.Remaining()) +
                                     " bytes left");
    }
    data.levelStatuses.reserve(data.levelCount);
    for (uint32_t level = 0; level < data.levelCount; ++level) {
        data.levelStatuses.push_back(LevelStatus::Deserialize(in));
    }
    return data;
}

void SinglePlayerData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(levelCount);
    stream.WriteValue(lastUnlockedLevel);
    stream.WriteValue(lastPlayedLevel);
    stream.WriteValue<uint8_t>(modesUnlocked ? 1 : 0);
    stream.WriteValue<uint8_t>(limitedLivesOn ? 1 : 0);
    stream.WriteValue<uint8_t>(timeAttackOn ? 1 : 0);
    stream.WriteValue<uint8_t>(timerOn ? 1 : 0);
    stream.WriteValue(lives);
    stream.WriteValue(limitedLivesRecord);
    stream.WriteValue(limitedLivesProgress);
    stream.WriteValue(totalCoins);
    // The head says how many statuses follow; the list is written as it stands, and the
    // manager keeps the two equal.
    for (const LevelStatus& status : levelStatuses) {
        status.Serialize(stream);
    }
}

bool SinglePlayerData::operator==(const SinglePlayerData& other) const {
    return levelCount == other.levelCount && lastUnlockedLevel == other.lastUnlockedLevel &&
           lastPlayedLevel == other.lastPlayedLevel && modesUnlocked == other.modesUnlocked &&
           totalCoins == other.totalCoins && limitedLivesOn == other.limitedLivesOn &&
           timeAttackOn == other.timeAttackOn && timerOn == other.timerOn && lives == other.lives &&
           limitedLivesProgress == other.limitedLivesProgress &&
           limitedLivesRecord == other.limitedLivesRecord && levelStatuses == other.levelStatuses;
}

uint32_t SinglePlayerData::GetReadSize() const {
    // The head is seven 4-byte numbers and four 1-byte flags, 28 + 4 = 32. With 20 floors the
    // record takes 32 + 14 * 20 = 312 bytes. The list's own length is used, as in Serialize, not
    // levelCount.
    return HeadSize + LevelStatus::Size * static_cast<uint32_t>(levelStatuses.size());
}

} // namespace Zaro
