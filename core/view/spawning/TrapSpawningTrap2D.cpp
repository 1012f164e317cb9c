/*
 * Builds the record of a spawned trap with the generator for its kind, then adds the cell and
 * number from the list entry and passes it to Spawn. When a trap goes, the base class calls
 * DoRemove first, which animates the other nodes tracked on that cell.
 */
#include "core/view/spawning/TrapSpawningTrap2D.h"

#include "core/elements/traps/Trap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "foundation/utilities/TextConversions.h"

namespace Zaro {

TrapSpawningTrap2D::TrapSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory,
                                       TrapSpawner& spawner, TrapSpawningTrap* trap,
                                       SpriteMediator* ownNode, NodeGridTracker& tracker,
                                       ZOrderManager& zOrders, GridMap& grid)
    : BaseSpawningTrap2D(parent, factory, spawner, trap, ownNode, tracker, zOrders, grid),
      m_spawning(trap) {}

Trap* TrapSpawningTrap2D::CreateTrap(const SpawnedIntervalTrapState& state) {
    const IntervalTrapElement* spawning = m_spawning->GetTrapSpawningTrapElement();
    std::unique_ptr<IntervalTrapElement> record;
    switch (state.kind) {
    case ElementKind::TrapDoor:
    // Both door kinds share one generator, and the kind itself is not copied into the record here.
    case ElementKind::BombableTrapDoor:
        record = TrapSpawningTrap::GenerateTrapDoorElement(spawning);
        break;
    case ElementKind::Spikes:
        record = TrapSpawningTrap::GenerateSpikeTrapElement(spawning);
        break;
    case ElementKind::Vortex:
        record = TrapSpawningTrap::GenerateVortexElement(spawning);
        break;
    default:
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Spawned trap " + Zavediduver::ToString(state.trapNumber) + " of kind " +
                         Zavediduver::ToString(state.kind) + " cannot be built; skipped");
        // Nothing has been kept yet, so null is enough for the base class to pass over the number.
        return nullptr;
    }
    record->gridPosition = state.cell;
    // Adds to the cells the generator may have set, and does not replace them.
    record->coveredGrids.insert(state.cell);
    record->trapNumber = state.trapNumber;
    return Spawn(state.trapNumber, std::move(record));
}

void TrapSpawningTrap2D::DoRemove(uint32_t number) {
    // Without a trap there is no record to read the cell from, so nothing is animated.
    const auto trap = m_traps.find(number);
    if (trap == m_traps.end()) {
        return;
    }
    for (SpriteMediator* floor : m_tracker.GetNodes(trap->second->GetTrapElement()->gridPosition)) {
        // The spawning trap's own node can be tracked on the same cell and must not play the
        // floor's animation.
        if (floor != m_ownNode) {
            floor->PlayVisualStateAnimation(1, 0);
        }
    }
}

} // namespace Zaro
