#pragma once

#include "core/view/spawning/BaseSpawningTrap2D.h"

namespace Zaro {

class TrapSpawningTrap;

// The traps a trap-spawning trap scatters over its area: trap doors, spike traps and
// vortices. A spawned trap replaces the floor of its cell, which comes back when it goes.
class TrapSpawningTrap2D : public BaseSpawningTrap2D {
public:
    TrapSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory, TrapSpawner& spawner,
                       TrapSpawningTrap* trap, SpriteMediator* ownNode, NodeGridTracker& tracker,
                       ZOrderManager& zOrders, GridMap& grid);

protected:
    // Trap doors (plain and bombable), spikes and vortices; any other kind is refused with a
    // warning.
    Trap* CreateTrap(const SpawnedIntervalTrapState& state) override;
    void DoRemove(uint32_t number) override;

private:
    TrapSpawningTrap* m_spawning;
};

} // namespace Zaro
