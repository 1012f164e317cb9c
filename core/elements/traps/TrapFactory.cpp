/*
 * Builds traps from records through the kind table and enters them in the position trigger. Map
 * traps go to the output list, while spawned ones are handed to the trap manager, which owns them.
 * Both paths run the kind's creator first, then apply the record's hidden flag and register the
 * cells, since a creator may still rewrite those cells. Removal runs the other way: trigger, spike
 * index, and the manager last, because that call destroys the trap.
 */
#include "core/elements/traps/TrapFactory.h"

#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/level/format/RecordRefusal.h"
#include "core/level/grid/GridMap.h"
#include "core/level/grid/GridRasterisers.h"
#include "core/level/traps/TrapElement.h"
#include "core/units/KillThenWait.h"

namespace Zaro {

// Order matters if two families name the same kind: the later call replaces the row.
void AddTrapKinds(TrapFactory& factory) {
    AddIntervalTrapKinds(factory);
    AddScheduledTrapKinds(factory);
    AddBombTrapKinds(factory);
    AddSpawningTrapKinds(factory);
    AddBossTrapKinds(factory);
}

TrapFactory::TrapFactory(GridMap& grid, CheckpointManager& checkpoints,
                         PositionIMETrigger& positionTrigger, ActionEventTrigger& actionTrigger,
                         TrapManager& trapManager,
                         std::vector<std::unique_ptr<TrapElement>>& records,
                         std::vector<std::unique_ptr<Trap>>& trapsOut)
    : m_grid(grid), m_records(records), m_checkpoints(checkpoints),
      m_positionTrigger(positionTrigger), m_trapManager(trapManager), m_trapsOut(trapsOut),
      m_actionTrigger(actionTrigger) {
    // The rows only store creators here; no record is built until one of the Create methods or
    // Spawn is called.
    AddTrapKinds(*this);
}

TrapFactory::~TrapFactory() = default;

void TrapFactory::Create() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        TrapElement* record = m_records[i].get();
        NamingTheRecord({"trap", i, record->mapElementID},
                        [&] { CreateFromMapComponents(record); });
    }
}

void TrapFactory::CreateFromMapComponents(TrapElement* record) {
    std::unique_ptr<Trap> trap = Create(record);
    // Taken before the move empties the pointer. The trap itself stays put on the heap, so this
    // address holds even when the list grows.
    Trap* built = trap.get();
    m_trapsOut.push_back(std::move(trap));
    HideIfRecordHidden(*built);
    m_positionTrigger.Add(built, record->coveredGrids);
}

std::unique_ptr<Trap> TrapFactory::Create(TrapElement* record) {
    // Set before the creator runs so that it can ask for the current record. It keeps its value
    // until the next Create.
    m_currentRecord = record;
    const auto found = m_creators.find(record->mapElementID);
    if (found == m_creators.end()) {
        throw std::runtime_error("Not yet Implemented");
    }
    return found->second(*this, *record);
}

Trap* TrapFactory::Spawn(TrapElement* record) {
    std::unique_ptr<Trap> trap = Create(record);
    HideIfRecordHidden(*trap);
    // The manager empties `trap` only if it accepts it; otherwise the trap is still owned here and
    // dies on return.
    Trap* spawned = m_trapManager.AddSpawnedTrap(trap, record);
    // A refused trap is destroyed here before any cell could name it.
    if (spawned != nullptr) {
        m_positionTrigger.AddSpawned(spawned, record->coveredGrids);
    }
    return spawned;
}

void TrapFactory::RemoveSpawned(unsigned int trapNumber) {
    // Throws for an unknown number before anything has been changed.
    Trap* trap = m_trapManager.GetSpawnedTrap(trapNumber);
    m_positionTrigger.RemoveSpawned(trap, trap->GetTrapElement()->coveredGrids);
    // A spawned spike trap entered itself in the index; the arms must not reach it once freed.
    const auto spikes = m_spikeTraps.find(trap->GetTrapElement()->gridPosition);
    // The pointer is compared because the entry on this cell may belong to another spike trap that
    // was there first.
    if (spikes != m_spikeTraps.end() && spikes->second == trap) {
        m_spikeTraps.erase(spikes);
    }
    m_trapManager.RemoveSpawnedTrap(trapNumber);
}

void TrapFactory::AddKinds(uint32_t firstKind, uint32_t lastKind, const Creator& creator) {
    // Counted in 64 bits so that a range ending at UINT32_MAX still terminates.
    for (uint64_t kind = firstKind; kind <= lastKind; ++kind) {
        m_creators[static_cast<uint32_t>(kind)] = creator;
    }
}

std::unique_ptr<Effect> TrapFactory::MakeKill(const PointSet& cells, PlayerState death) const {
    return std::make_unique<SlowStopKillThenWait>(m_checkpoints, m_grid, cells, death,
                                                  kRespawnWait);
}

PointSet TrapFactory::CellsOnMap(const GeometryLib::CellBounds& bounds) const {
    return GeometryLib::OrderedCellsOnMap(bounds, m_grid);
}

void TrapFactory::HideIfRecordHidden(Trap& trap) const {
    // Only ever sets the flag; a record that is not hidden leaves the state as the trap was built.
    if (trap.GetTrapElement()->hidden != 0) {
        trap.GetState()->hidden = 1;
    }
}

} // namespace Zaro
