#pragma once

#include "core/elements/states/IMEStates.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// One trap that a spawning trap created, as the clients need it to build the same trap for
// display. 14 bytes on the wire: cell key, kind, number, hidden, state.
class SpawnedIntervalTrapState : public Zavediduver::Serializable {
public:
    static SpawnedIntervalTrapState Deserialize(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 14; }

    bool operator==(const SpawnedIntervalTrapState& other) const;
    bool operator!=(const SpawnedIntervalTrapState& other) const { return !(*this == other); }

    GeometryLib::Point cell;
    uint32_t kind = 0;
    uint32_t trapNumber = 0;
    IntervalTrapState state;
};

// The state of a spawning trap: the traps it has spawned. The hidden byte of the base record
// is neither written nor read.
class SpawningIntervalTrapState : public InteractiveMapElementState {
public:
    // A peer controls the count; each entry must be present in full.
    static std::unique_ptr<SpawningIntervalTrapState> Deserialize(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // The hidden bytes are not compared.
    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    std::vector<SpawnedIntervalTrapState> spawnedTraps;
};

} // namespace Zaro
