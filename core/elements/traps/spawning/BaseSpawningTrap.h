#pragma once

#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapSpawner.h"
#include "core/level/traps/TrapElement.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zaro {

// A trap that acts through traps it creates at run time through the trap factory. It keeps
// their records (the trap manager owns the traps) and removes them again. Its state lists the
// spawned traps so that the clients, which never update traps, can show the same ones.
class BaseSpawningTrap : public Trap {
public:
    struct ElementTrapPair {
        std::unique_ptr<TrapElement> record;
        // Owned by the trap manager from Spawn to RemoveSpawned.
        Trap* trap = nullptr;
        // Seconds since the trap was spawned.
        float age = 0;
    };

    BaseSpawningTrap(TrapElement* record, std::unique_ptr<Effect> effect, TrapSpawner& spawner);
    ~BaseSpawningTrap() override;

    void Enable() override { m_enabled = true; }
    // The spawned traps stay.
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    // Rebuilt from the spawned traps, in number order.
    InteractiveMapElementState* GetState() override;
    using Trap::GetState;
    void SetState(InteractiveMapElementState* state) override;

    SpawningIntervalTrapState* GetRawSpawningIntervalTrapState() { return &m_state; }
    TrapSpawner& GetSpawner() const { return m_spawner; }
    const std::map<uint32_t, ElementTrapPair>& GetSpawnedTraps() const { return m_spawned; }

protected:
    // Spawns the record's trap and keeps the record under the number the spawn gave it. Null
    // when the trap was refused or the number is already kept; the record is then dropped.
    Trap* SpawnAndKeep(std::unique_ptr<TrapElement> record);
    // Removes one spawned trap through the spawner, then its record.
    void RemoveSpawnedTrap(uint32_t number);
    void RemoveAllSpawnedTraps();
    // Called just before a spawned trap is removed, so that no index keeps it once freed.
    virtual void ForgetSpawnedTrap(Trap& trap);

    std::map<uint32_t, ElementTrapPair> m_spawned;

private:
    bool m_enabled = false;
    TrapSpawner& m_spawner;
    SpawningIntervalTrapState m_state;
};

} // namespace Zaro
