/*
 * Holds the bookkeeping for traps that create other traps: a map from trap number to the spawned
 * trap, its record and its age. Derived classes add entries through SpawnAndKeep and take them out
 * through RemoveSpawnedTrap, while GetState turns the map into a list of cells, kinds and interval
 * states.
 */
#include "core/elements/traps/spawning/BaseSpawningTrap.h"

namespace Zaro {

BaseSpawningTrap::BaseSpawningTrap(TrapElement* record, std::unique_ptr<Effect> effect,
                                   TrapSpawner& spawner)
    : Trap(record, std::move(effect)), m_spawner(spawner) {}

// The trap manager may outlive this trap; the spawned traps are its to free.
BaseSpawningTrap::~BaseSpawningTrap() = default;

InteractiveMapElementState* BaseSpawningTrap::GetState() {
    m_state.spawnedTraps.clear();
    for (const auto& [number, pair] : m_spawned) {
        SpawnedIntervalTrapState entry;
        entry.cell = pair.record->gridPosition;
        entry.kind = pair.record->mapElementID;
        entry.trapNumber = number;
        // A trap whose state is not an interval state is listed as hidden and Off.
        const auto* interval = dynamic_cast<IntervalTrapState*>(pair.trap->GetState());
        if (interval != nullptr) {
            entry.state.hidden = interval->hidden;
            entry.state.state = interval->state;
        } else {
            entry.state.hidden = 1;
            entry.state.state = EIntervalTrapState::Off;
        }
        m_state.spawnedTraps.push_back(entry);
    }
    return &m_state;
}

void BaseSpawningTrap::SetState(InteractiveMapElementState* state) {
    if (const auto* received = dynamic_cast<SpawningIntervalTrapState*>(state)) {
        // This replaces the stored copy and leaves m_spawned alone, so the next GetState call
        // overwrites the received list.
        m_state = *received;
    }
}

Trap* BaseSpawningTrap::SpawnAndKeep(std::unique_ptr<TrapElement> record) {
    Trap* trap = m_spawner.Spawn(record.get());
    if (trap == nullptr) {
        return nullptr;
    }
    const uint32_t number = record->trapNumber;
    if (m_spawned.count(number) != 0) {
        // Never produced on the server: the manager refuses a number it already holds.
        m_spawner.RemoveSpawned(number);
        return nullptr;
    }
    m_spawned.emplace(number, ElementTrapPair{std::move(record), trap, 0});
    return trap;
}

void BaseSpawningTrap::RemoveSpawnedTrap(uint32_t number) {
    const auto found = m_spawned.find(number);
    if (found == m_spawned.end()) {
        return;
    }
    // The order matters: the hook still reads the living trap, the spawner then removes it, and
    // the record goes last because the trap was spawned from a pointer to it.
    ForgetSpawnedTrap(*found->second.trap);
    m_spawner.RemoveSpawned(number);
    m_spawned.erase(found);
}

void BaseSpawningTrap::RemoveAllSpawnedTraps() {
    while (!m_spawned.empty()) {
        RemoveSpawnedTrap(m_spawned.begin()->first);
    }
}

void BaseSpawningTrap::ForgetSpawnedTrap(Trap& /*trap*/) {}

} // namespace Zaro
