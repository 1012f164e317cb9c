/*
 * Compares the synchronised list with the copy kept from the last change and turns the difference
 * into traps and nodes. Update drives it: DiffStates passes on states and creates the new traps
 * through CreateTrap and Spawn, then Update removes the nodes and traps that left and builds nodes
 * for the new ones. Records, traps and nodes sit in separate maps under the same trap number; the
 * records are owned here, and the traps point into them.
 */
#include "core/view/spawning/BaseSpawningTrap2D.h"

#include "core/elements/traps/TrapSpawner.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/factories/Trap2DFactory.h"
#include "core/view/nodes/NodeMediator.h"
#include "foundation/utilities/TextConversions.h"

#include <set>
#include <stdexcept>

namespace Zaro {

namespace {

IntervalTrapElement* IntervalRecordOf(BaseSpawningTrap* trap) {
    auto* record =
        trap == nullptr ? nullptr : dynamic_cast<IntervalTrapElement*>(trap->GetTrapElement());
    if (record == nullptr) {
        throw std::runtime_error("spawning trap record is not an interval record");
    }
    return record;
}

} // namespace

// A null trap throws in IntervalRecordOf: m_record is declared before m_live, so it is initialised
// before the trap is dereferenced for the live list. That list's address is fetched once and read
// on later updates.
BaseSpawningTrap2D::BaseSpawningTrap2D(NodeMediator& parent, Trap2DFactory& factory,
                                       TrapSpawner& spawner, BaseSpawningTrap* trap,
                                       SpriteMediator* ownNode, NodeGridTracker& tracker,
                                       ZOrderManager& zOrders, GridMap& grid)
    : m_factory(factory), m_parent(parent), m_trap(trap), m_record(IntervalRecordOf(trap)),
      m_ownNode(ownNode), m_tracker(tracker), m_zOrders(zOrders), m_grid(grid), m_spawner(spawner),
      m_live(trap->GetRawSpawningIntervalTrapState()) {}

// The spawned traps point into the records kept here, so none may outlive them.
BaseSpawningTrap2D::~BaseSpawningTrap2D() {
    for (const auto& [number, trap] : m_traps) {
        m_spawner.RemoveSpawned(number);
    }
}

void BaseSpawningTrap2D::Update() {
    // The last seen copy stays as it is while disabled, so the first enabled update handles
    // everything that changed in between.
    if (!m_trap->IsEnabled()) {
        return;
    }
    DiffStates();
    if (m_diff.IsSame()) {
        return;
    }
    for (const uint32_t number : m_diff.toRemove) {
        // A number whose trap was refused when it came has nothing here when it leaves the list.
        if (!m_traps.contains(number)) {
            m_logger.Log(Zavediduver::Logger::WARN, "No spawned trap " +
                                                        Zavediduver::ToString(number) +
                                                        " to remove; skipped");
            continue;
        }
        RemoveSpawnedTrap2D(number);
    }
    for (Trap* trap : m_diff.toCreate) {
        // A kind the engine side cannot show leaves the trap without a node; the game goes on.
        try {
            CreateSpawnedTrap2D(trap);
        } catch (const std::exception& error) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "No node for spawned trap " +
                             Zavediduver::ToString(trap->GetTrapElement()->trapNumber) + ": " +
                             error.what());
        }
    }
}

// With 1, 2, 2 seen last and 2, 3, 3 live now, 1 goes to toRemove, 2 gets its new state, the first
// 3 is created and the second 3 is only warned about.
void BaseSpawningTrap2D::DiffStates() {
    // Cleared before the early return, so an unchanged list gives an empty diff and not the
    // previous one again.
    m_diff.Clear();
    // An unchanged list changes nothing, and a fault in it is reported once, when it comes.
    if (*m_live == m_lastSeen) {
        return;
    }
    std::set<uint32_t> live;
    for (const SpawnedIntervalTrapState& spawned : m_live->spawnedTraps) {
        live.insert(spawned.trapNumber);
    }
    std::set<uint32_t> seen;
    for (const SpawnedIntervalTrapState& spawned : m_lastSeen.spawnedTraps) {
        // The insert keeps a number that the old list held twice from being queued for removal
        // twice.
        if (seen.insert(spawned.trapNumber).second && !live.contains(spawned.trapNumber)) {
            m_diff.toRemove.push_back(spawned.trapNumber);
        }
    }
    std::set<uint32_t> handled;
    for (const SpawnedIntervalTrapState& spawned : m_live->spawnedTraps) {
        const uint32_t number = spawned.trapNumber;
        if (!handled.insert(number).second) {
            m_logger.Log(Zavediduver::Logger::WARN, "Spawned trap " +
                                                        Zavediduver::ToString(number) +
                                                        " is listed twice; skipped");
            continue;
        }
        // A known number without a trap was refused earlier; it is not tried again until it leaves
        // the list and comes back.
        if (seen.contains(number)) {
            const auto built = m_traps.find(number);
            if (built != m_traps.end()) {
                IntervalTrapState state = spawned.state;
                built->second->SetState(&state);
            }
            continue;
        }
        Trap* trap = CreateTrap(spawned);
        if (trap == nullptr) {
            continue;
        }
        trap->Enable();
        m_traps[number] = trap;
        m_diff.toCreate.push_back(trap);
    }
    // Copied last: if CreateTrap throws, the old copy stays, the next update compares again, and
    // Spawn replaces the traps already made.
    m_lastSeen = *m_live;
}

void BaseSpawningTrap2D::CreateSpawnedTrap2D(Trap* trap) {
    // A throw here comes before anything is stored, so the trap stays in m_traps without a node.
    NodeMediator* node = m_factory.Create(trap);
    m_nodes.emplace(trap->GetTrapElement()->trapNumber, node);
    m_parent.AddChild(node);
}

void BaseSpawningTrap2D::RemoveSpawnedTrap2D(uint32_t number) {
    const auto node = m_nodes.find(number);
    const auto trap = m_traps.find(number);
    // One of the three is enough to go on, since a trap may have no node.
    if (node == m_nodes.end() && trap == m_traps.end() && !m_records.contains(number)) {
        throw std::runtime_error("no such trapNumber to remove");
    }
    // The hook runs while the trap and its record still exist, because an override may read the
    // cell from them. The record goes last, after the spawner has let go of the trap that points
    // into it.
    DoRemove(number);
    if (node != m_nodes.end()) {
        m_parent.RemoveChild(node->second);
        m_nodes.erase(node);
    }
    if (trap != m_traps.end()) {
        m_traps.erase(trap);
        m_spawner.RemoveSpawned(number);
    }
    m_records.erase(number);
}

void BaseSpawningTrap2D::DoRemove(uint32_t) {}

Trap* BaseSpawningTrap2D::Spawn(uint32_t number, std::unique_ptr<IntervalTrapElement> record) {
    // The old trap of the number points into the record it would replace.
    if (m_records.contains(number)) {
        RemoveSpawnedTrap2D(number);
        m_logger.Log(Zavediduver::Logger::WARN, "Trap number" + Zavediduver::ToString(number) +
                                                    "is being destroyed out of order");
    }
    // The raw pointer is taken before the move, which leaves the unique_ptr null.
    IntervalTrapElement* kept = record.get();
    m_records[number] = std::move(record);
    Trap* trap = m_spawner.Spawn(kept);
    if (trap == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Spawned trap " + Zavediduver::ToString(number) + " was refused; skipped");
        m_records.erase(number);
    }
    return trap;
}

} // namespace Zaro
