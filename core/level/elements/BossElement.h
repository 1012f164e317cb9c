#pragma once

#include "core/level/traps/TrapElement.h"

#include <cstdint>

namespace Zaro {

// The boss of a boss floor; it names the traps and groups it drives by their numbers.
// Durations are seconds.
class BossElement : public TrapRecord<BossElement, TrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TrapElement::GetReadSize() + 59; }

    // The highest attack scenario, 1 to 4.
    uint8_t scenario = 0;
    uint8_t maxHealth = 0;
    uint8_t health = 0;
    float idleDuration = 0;
    float spawnerDuration = 0;
    float minSpawnDuration = 0;
    float largeSpawnerDuration = 0;
    float cannonDuration = 0;
    float armsDuration = 0;
    uint32_t bombTrapNumber = 0;
    uint32_t smallSpawnerNumber = 0;
    uint32_t largeSpawnerNumber = 0;
    uint32_t cannonGroupNumber = 0;
    uint32_t arm0Number = 0;
    uint32_t arm1Number = 0;
    // The two cells at which a player touches the boss.
    GeometryLib::Point hitGrid0;
    GeometryLib::Point hitGrid1;
};

} // namespace Zaro
