#pragma once

#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/view/nodes/VariadicNodeMediator.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zaro {

class BaseSpawningTrap;
class GridMap;
class IntervalTrapElement;
class NodeGridTracker;
class NodeMediator;
class Trap;
class Trap2DFactory;
class TrapSpawner;
class ZOrderManager;

// Keeps the client's view of the traps a spawning trap creates in step with its synchronised
// list of spawned traps: each frame it builds a client-side trap and a node for every new
// number, passes new states to the traps it has, and removes the nodes of numbers that left
// the list. The list comes from the server, so a kind it cannot build, a removal of a number it
// holds nothing for and a number listed twice are skipped with a warning. Main thread only,
// after the client's update.
class BaseSpawningTrap2D {
public:
    // What one frame changes.
    struct DiffState {
        std::vector<Trap*> toCreate;
        std::vector<uint32_t> toRemove;

        bool IsSame() const { return toCreate.empty() && toRemove.empty(); }
        void Clear() {
            toCreate.clear();
            toRemove.clear();
        }
    };

    // `parent` (the map node) receives the spawned nodes. Nothing is owned; all outlive the
    // presentation.
    BaseSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory, TrapSpawner& spawner,
                       BaseSpawningTrap* trap, SpriteMediator* ownNode, NodeGridTracker& tracker,
                       ZOrderManager& zOrders, GridMap& grid);
    virtual ~BaseSpawningTrap2D();

    BaseSpawningTrap2D(const BaseSpawningTrap2D&) = delete;
    BaseSpawningTrap2D& operator=(const BaseSpawningTrap2D&) = delete;

    virtual void Init() {}
    // Nothing while the spawning trap is disabled.
    virtual void Update();

    void DiffStates();
    void CreateSpawnedTrap2D(Trap* trap);
    // Throws std::runtime_error "no such trapNumber to remove" for a number it holds nothing
    // for.
    void RemoveSpawnedTrap2D(uint32_t number);

    bool HasSpawnedTrap(uint32_t number) const { return m_traps.contains(number); }
    const DiffState& GetDiff() const { return m_diff; }

protected:
    // The new client-side trap, or null when the spawned state cannot be built (logged).
    virtual Trap* CreateTrap(const SpawnedIntervalTrapState& state) = 0;
    // Just before a number's node goes.
    virtual void DoRemove(uint32_t number);

    // Keeps the record under the number and spawns its trap.
    Trap* Spawn(uint32_t number, std::unique_ptr<IntervalTrapElement> record);

    Trap2DFactory& m_factory;
    NodeMediator& m_parent;
    BaseSpawningTrap* m_trap;
    IntervalTrapElement* m_record;
    SpriteMediator* m_ownNode;
    NodeGridTracker& m_tracker;
    ZOrderManager& m_zOrders;
    GridMap& m_grid;
    TrapSpawner& m_spawner;
    Zavediduver::Logger m_logger;
    std::map<uint32_t, std::unique_ptr<IntervalTrapElement>> m_records;
    std::map<uint32_t, Trap*> m_traps;

private:
    const SpawningIntervalTrapState* m_live;
    SpawningIntervalTrapState m_lastSeen;
    DiffState m_diff;
    std::map<uint32_t, NodeMediator*> m_nodes;
};

} // namespace Zaro
