#pragma once

#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/TrapSpawner.h"
#include "core/level/format/RecordAs.h"
#include "core/level/format/RecordFields.h"
#include "core/units/PlayerState.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace GeometryLib {
struct CellBounds;
}

namespace Zaro {

class ActionEventTrigger;
class CheckpointManager;
class Effect;
class GridMap;
class PositionIMETrigger;
class TrapManager;

// Turns the trap records of a map into runtime traps and registers each on the cells it acts
// on. Every trap kind is a row of its table (kind -> creator); a kind without a row is not
// built. It also spawns and removes traps during play for the traps that do so, and must live
// as long as the traps it built.
class TrapFactory : public TrapSpawner {
public:
    using Creator = std::function<std::unique_ptr<Trap>(TrapFactory&, TrapElement&)>;
    using SpikeTraps = SpikeTrapIndex;

    // Seconds a unit killed by a trap waits before it respawns.
    static constexpr float kRespawnWait = 2.0f;

    // Registers every trap kind built so far.
    TrapFactory(GridMap& grid, CheckpointManager& checkpoints, PositionIMETrigger& positionTrigger,
                ActionEventTrigger& actionTrigger, TrapManager& trapManager,
                std::vector<std::unique_ptr<TrapElement>>& records,
                std::vector<std::unique_ptr<Trap>>& trapsOut);
    ~TrapFactory() override;

    // Builds every record, in order. The traps are left disabled.
    void Create();
    void CreateFromMapComponents(TrapElement* record);
    // Throws std::runtime_error "Not yet Implemented" for a kind without a row, and the row's
    // own text for a record of the wrong class.
    std::unique_ptr<Trap> Create(TrapElement* record);

    Trap* Spawn(TrapElement* record) override;
    // Throws std::out_of_range for a number without a spawned trap.
    void RemoveSpawned(unsigned int trapNumber) override;

    // Builds the kinds first to last, both included; a later row replaces an earlier one.
    void AddKinds(uint32_t firstKind, uint32_t lastKind, const Creator& creator);

    // What the kinds' creators build with.
    GridMap& GetGrid() const { return m_grid; }
    CheckpointManager& GetCheckpoints() const { return m_checkpoints; }
    TrapManager& GetTrapManager() const { return m_trapManager; }
    ActionEventTrigger& GetActionTrigger() const { return m_actionTrigger; }
    TrapElement* GetCurrentRecord() const { return m_currentRecord; }
    // The delayed spike traps by position cell; the first one on a cell keeps it. Traps that
    // follow the spikes keep a pointer to this table, so they also see those built later.
    SpikeTraps& GetSpikeTraps() { return m_spikeTraps; }

    // The kill of the traps that kill: the unit plays `death` and comes back at its checkpoint
    // 2 s later. The cells are the record's and must outlive the effect.
    std::unique_ptr<Effect> MakeKill(const PointSet& cells, PlayerState death) const;
    // The cells of the bounds that lie on the map: coverage computed from map values never
    // reaches beyond it, however large the values.
    PointSet CellsOnMap(const GeometryLib::CellBounds& bounds) const;

    // The record as the class a kind needs, else std::runtime_error with the message.
    template <typename Record>
    static Record& RecordAs(TrapElement& record, const char* message = "Wrong trap item!") {
        return Zaro::RecordAs<Record>(&record, message);
    }

private:
    void HideIfRecordHidden(Trap& trap) const;

    GridMap& m_grid;
    std::vector<std::unique_ptr<TrapElement>>& m_records;
    TrapElement* m_currentRecord = nullptr;
    CheckpointManager& m_checkpoints;
    PositionIMETrigger& m_positionTrigger;
    TrapManager& m_trapManager;
    std::vector<std::unique_ptr<Trap>>& m_trapsOut;
    ActionEventTrigger& m_actionTrigger;
    SpikeTraps m_spikeTraps;
    std::map<uint32_t, Creator> m_creators;
};

// The rows of the trap kinds, one function per family of kinds.
void AddTrapKinds(TrapFactory& factory);
void AddIntervalTrapKinds(TrapFactory& factory);
void AddScheduledTrapKinds(TrapFactory& factory);
void AddBombTrapKinds(TrapFactory& factory);
void AddSpawningTrapKinds(TrapFactory& factory);
void AddBossTrapKinds(TrapFactory& factory);

} // namespace Zaro
