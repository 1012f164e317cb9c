/*
 * Reads and writes one floor's record as 14 bytes: 1 for the lock, 8 for the best time, 4 for the
 * deaths and 1 for the time attack. Both methods must keep the same order and widths.
 */
#include "core/session/progression/LevelStatus.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

LevelStatus LevelStatus::Deserialize(Zavediduver::ByteReader& in) {
    LevelStatus status;
    status.locked = in.ReadBool("level locked");
    status.bestTime = in.Read<uint64_t>("level best time");
    status.bestDeathCount = in.Read<uint32_t>("level best death count");
    status.timeAttackPassed = in.ReadBool("level time attack passed");
    return status;
}

void LevelStatus::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue<uint8_t>(locked ? 1 : 0);
    stream.WriteValue(bestTime);
    stream.WriteValue(bestDeathCount);
    stream.WriteValue<uint8_t>(timeAttackPassed ? 1 : 0);
}

} // namespace Zaro
