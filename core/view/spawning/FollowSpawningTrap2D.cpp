/*
 * Fills a bomb record from one entry of the synchronised list and gives it to Spawn, which keeps
 * it and makes the trap; the comparing, the nodes and the removal stay with the base class.
 */
#include "core/view/spawning/FollowSpawningTrap2D.h"

#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

namespace {

constexpr uint32_t kBombKind = 10023;

} // namespace

FollowSpawningTrap2D::FollowSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory,
                                           TrapSpawner& spawner, FollowSpawningTrap* trap,
                                           SpriteMediator* ownNode, NodeGridTracker& tracker,
                                           ZOrderManager& zOrders, GridMap& grid)
    : BaseSpawningTrap2D(parent, factory, spawner, trap, ownNode, tracker, zOrders, grid) {}

Trap* FollowSpawningTrap2D::CreateTrap(const SpawnedIntervalTrapState& state) {
    auto record = std::make_unique<IntervalTrapElement>();
    record->mapElementID = kBombKind;
    // Must equal the number given to Spawn: the base class files the node under the record's
    // number and removes it under the list's.
    record->trapNumber = state.trapNumber;
    record->gridPosition = state.cell;
    record->coveredGrids = {state.cell};
    record->startOffset = m_record->startOffset;
    record->activeDuration = m_record->activeDuration;
    record->transitionDuration = m_record->transitionDuration;
    return Spawn(state.trapNumber, std::move(record));
}

} // namespace Zaro
