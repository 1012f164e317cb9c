/*
 * Reads and writes the boss record, which follows the fields of its trap base. Both methods list
 * the fields in one order, which is the file's layout, so a field inserted or moved in one has to
 * be treated alike in the other. Trap and group numbers are stored as read and are not resolved
 * here.
 */
#include "core/level/elements/BossElement.h"

namespace Zaro {

void BossElement::ReadFields(Zavediduver::ByteReader& in) {
    TrapElement::ReadFields(in);
    // Three single bytes come first, with no padding before the floats.
    scenario = in.Read<uint8_t>("boss scenario");
    maxHealth = in.Read<uint8_t>("boss most health");
    health = in.Read<uint8_t>("boss health");
    idleDuration = in.Read<float>("boss idle duration");
    spawnerDuration = in.Read<float>("boss spawner duration");
    minSpawnDuration = in.Read<float>("boss least spawn duration");
    largeSpawnerDuration = in.Read<float>("boss large spawner duration");
    cannonDuration = in.Read<float>("boss cannon duration");
    armsDuration = in.Read<float>("boss arms duration");
    bombTrapNumber = in.Read<uint32_t>("boss bomb trap number");
    smallSpawnerNumber = in.Read<uint32_t>("boss small spawner number");
    largeSpawnerNumber = in.Read<uint32_t>("boss large spawner number");
    cannonGroupNumber = in.Read<uint32_t>("boss cannon group number");
    arm0Number = in.Read<uint32_t>("boss first arm number");
    arm1Number = in.Read<uint32_t>("boss second arm number");
    hitGrid0 = GeometryLib::Point::Deserialize(in);
    hitGrid1 = GeometryLib::Point::Deserialize(in);
}

// Has to write as many bytes as GetReadSize adds to the base: 3 single bytes, 6 floats (24), 6
// numbers (24) and 2 points (8), 59 in all.
void BossElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TrapElement::Serialize(stream);
    stream.WriteValue(scenario);
    stream.WriteValue(maxHealth);
    stream.WriteValue(health);
    stream.WriteValue(idleDuration);
    stream.WriteValue(spawnerDuration);
    stream.WriteValue(minSpawnDuration);
    stream.WriteValue(largeSpawnerDuration);
    stream.WriteValue(cannonDuration);
    stream.WriteValue(armsDuration);
    stream.WriteValue(bombTrapNumber);
    stream.WriteValue(smallSpawnerNumber);
    stream.WriteValue(largeSpawnerNumber);
    stream.WriteValue(cannonGroupNumber);
    stream.WriteValue(arm0Number);
    stream.WriteValue(arm1Number);
    hitGrid0.Serialize(stream);
    hitGrid1.Serialize(stream);
}

} // namespace Zaro
