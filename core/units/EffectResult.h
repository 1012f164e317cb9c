#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

struct SteerableUnit;

// The kind of effect a result reports; the map events react by these numbers.
enum class EffectID : uint32_t {
    Action = 0,
    Kill = 1,
    Checkpoint = 2,
    RatTrap = 3,
    Vortex = 4,
    Lever = 5,
    Conveyer = 6,
    Slow = 7,
    ZeroFriction = 8,
    ElevatorPad = 11,
    Money = 12,
    SpeedUp = 13,
};

// What applying an effect did, and to which units.
class EffectResult {
public:
    enum class Applied : bool { No = false, Yes = true };

    EffectResult(EffectID id, SteerableUnit* unit, Applied applied);
    virtual ~EffectResult() = default;

    static std::unique_ptr<EffectResult> CreateApplied(EffectID id, SteerableUnit* unit);
    static std::unique_ptr<EffectResult> CreateUnapplied(EffectID id, SteerableUnit* unit);

    bool applied;
    EffectID id;
    std::vector<SteerableUnit*> units;
};

// A result that names the element that produced it (elevator pad, checkpoint).
class NumberEffectResult : public EffectResult {
public:
    NumberEffectResult(EffectID id, SteerableUnit* unit, Applied applied, uint32_t number)
        : EffectResult(id, unit, applied), number(number) {}

    uint32_t number;
};

class CheckpointEffectResult : public NumberEffectResult {
public:
    CheckpointEffectResult(SteerableUnit* unit, Applied applied, uint32_t number, bool firstSpawn);

    // True on the unit's first contact with its checkpoint since it last died.
    bool firstSpawn;
};

} // namespace Zaro
