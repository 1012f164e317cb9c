#pragma once

#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/bombs/BombableIntervalTrap.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Zaro {

class IntervalTrapElement;
class TrapSpawningTrapElement;

// Set off by a unit entering its area, it fills the area with randomly placed trap doors,
// spike traps and vortices, reveals them one by one during its start offset, lets them run for
// its active duration, hides and disables them one by one during its transition and then
// removes them. It runs once; after that it stays finished until it is reset.
class TrapSpawningTrap : public BaseSpawningTrap {
public:
    enum class TrapType : uint8_t { TrapDoor = 0, SpikeTrap = 1, Vortex = 2 };

    // The record's minimum must not be above its maximum (the factory refuses such records).
    TrapSpawningTrap(TrapSpawner& spawner, TrapSpawningTrapElement* record,
                     std::unique_ptr<Effect> effect);

    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Update(float seconds) override;
    // Removes every spawned trap and waits to be set off again.
    void Reset() override;
    // Uniform in min to max, both included, from the generator of the thread that steps the
    // world (the session seed's on the server thread). Tests override it to script the
    // placement.
    virtual uint32_t GenerateRandomInt(uint32_t min, uint32_t max);

    void DisableAllSpawnedTraps();
    bool IsFinished() const { return m_finished; }
    bool IsWaiting() const { return m_waiting; }
    // Cells never used for placement; the list must outlive the trap or be replaced first.
    void SetExcludeSpawnLocationList(const std::vector<GeometryLib::Point>* cells) {
        m_excluded = cells;
    }
    // Only traps still spawned are listed: a removed trap leaves both maps at once.
    const BombableTraps& GetBombableIntervalTraps() const { return m_bombableTraps; }
    const SpikeTrapIndex& GetSpikeTraps() const { return m_spikeTraps; }
    TrapSpawningTrapElement* GetTrapSpawningTrapElement() const { return m_record; }

    // The records of the spawned traps without a position; the presentation rebuilds received
    // spawned traps from them.
    static std::unique_ptr<IntervalTrapElement> GenerateTrapDoorElement(const IntervalTrapElement*);
    static std::unique_ptr<IntervalTrapElement>
    GenerateSpikeTrapElement(const IntervalTrapElement*);
    static std::unique_ptr<IntervalTrapElement> GenerateVortexElement(const IntervalTrapElement*);

protected:
    void ForgetSpawnedTrap(Trap& trap) override;

private:
    void PrepareTrapCounts();
    void SpawnTraps();
    void PlaceTrap(TrapType type);
    void ProcessStartTime(float seconds);
    // Shows (before the live time) or hides and disables (after it) the traps now due, in
    // order, once the step interval has passed.
    void StepThrough(bool reveal);
    void StartLiveDuration();
    // How many of the traps left to step through are due after `m_stepTime`.
    uint32_t DueSteps() const;
    // The traps in reveal order: by column, then row.
    std::vector<Trap*> InOrder() const;

    bool m_waiting = true;
    float m_phaseTime = 0;
    TrapSpawningTrapElement* m_record;
    std::map<TrapType, float> m_weights;
    std::set<GeometryLib::Point> m_freeCells;
    std::map<uint32_t, std::map<uint32_t, Trap*>> m_order;
    size_t m_cursor = 0;
    BombableTraps m_bombableTraps;
    SpikeTrapIndex m_spikeTraps;
    float m_stepInterval = 0;
    float m_stepTime = 0;
    bool m_live = false;
    uint32_t m_count = 0;
    int32_t m_stepped = 0;
    bool m_finished = false;
    const std::vector<GeometryLib::Point>* m_excluded = nullptr;
};

} // namespace Zaro
