#pragma once

#include "core/view/spawning/BaseSpawningTrap2D.h"

namespace Zaro {

class FollowSpawningTrap;

// The bombs a follow-spawning trap drops where the players are.
class FollowSpawningTrap2D : public BaseSpawningTrap2D {
public:
    FollowSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory, TrapSpawner& spawner,
                         FollowSpawningTrap* trap, SpriteMediator* ownNode,
                         NodeGridTracker& tracker, ZOrderManager& zOrders, GridMap& grid);

protected:
    // A bomb (kind 10023) on the spawned cell with the spawning trap's own timings.
    Trap* CreateTrap(const SpawnedIntervalTrapState& state) override;
};

} // namespace Zaro
