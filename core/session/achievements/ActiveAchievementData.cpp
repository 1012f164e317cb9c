/*
 * Turns the two saved counters into bytes and back, with total deaths first and multiplayer joins
 * second in both directions.
 */
#include "core/session/achievements/ActiveAchievementData.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

ActiveAchievementData g_activeAchievementData;

ActiveAchievementData ActiveAchievementData::Deserialize(Zavediduver::ByteReader& in) {
    ActiveAchievementData data;
    // Two uint32_t reads make up the 8 bytes that Size promises.
    data.totalDeaths = in.Read<uint32_t>("total deaths");
    data.multiplayerJoins = in.Read<uint32_t>("multiplayer joins");
    return data;
}

void ActiveAchievementData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(totalDeaths);
    stream.WriteValue(multiplayerJoins);
}

} // namespace Zaro
