/*
 * Keeps the lookups for map traps, steps traps and groups, and owns the spawned traps. Map traps
 * enter through AddTrap, which files each one by number, cell and group; spawned traps live in a
 * separate table that the lookups by number and cell do not search. Numbers for spawned traps
 * continue from the highest map number, so the map traps should be added before play begins
 * spawning.
 */
#include "core/elements/traps/TrapManager.h"

#include "core/elements/groups/InteractiveElementGroup.h"
#include "core/elements/traps/Trap.h"
#include "core/level/traps/TrapElement.h"

#include <stdexcept>

namespace Zaro {

namespace {

// Returns a copy, so a caller can walk the result while the index changes.
TrapManager::Traps Lookup(const std::map<GeometryLib::Point, TrapManager::Traps>& index,
                          const GeometryLib::Point& cell) {
    const auto found = index.find(cell);
    return found == index.end() ? TrapManager::Traps{} : found->second;
}

} // namespace

TrapManager::TrapManager() = default;
TrapManager::~TrapManager() = default;

void TrapManager::AddTrap(Trap* trap) {
    TrapElement* record = trap->GetTrapElement();
    m_allTraps.push_back(trap);
    // A duplicate number leaves the first trap in place here, yet the later trap still enters the
    // lists and cell indexes below.
    m_byNumber.emplace(record->trapNumber, trap);
    // The cells are read once; a later change to the record's coverage does not reach the index.
    for (const GeometryLib::Point& cell : record->coveredGrids) {
        m_byCoverage[cell].push_back(trap);
    }
    m_byPosition[record->gridPosition].push_back(trap);
    if (record->groupNumber == 0) {
        m_updatableTraps.push_back(trap);
    }
    if (record->trapNumber > m_highestNumber) {
        m_highestNumber = record->trapNumber;
    }
}

void TrapManager::AddTraps(const std::vector<std::unique_ptr<Trap>>& traps) {
    for (const std::unique_ptr<Trap>& trap : traps) {
        AddTrap(trap.get());
    }
    // Rebuilds the list from the group numbers as they stand now; clearing it first keeps a trap
    // from being listed twice.
    RefreshUpdatableTraps();
}

void TrapManager::RefreshUpdatableTraps() {
    m_updatableTraps.clear();
    for (Trap* trap : m_allTraps) {
        if (trap->GetTrapElement()->groupNumber == 0) {
            m_updatableTraps.push_back(trap);
        }
    }
}

void TrapManager::AddGroupTrap(InteractiveElementGroup* group) {
    m_groups.emplace(group->GetGroupNumber(), group);
    // A group may have no record, in which case there is no flag to apply.
    if (group->GetMapElement() != nullptr && group->GetMapElement()->hidden != 0) {
        group->Hide();
    }
}

void TrapManager::AddGroupTraps(
    const std::vector<std::unique_ptr<InteractiveElementGroup>>& groups) {
    for (const std::unique_ptr<InteractiveElementGroup>& group : groups) {
        AddGroupTrap(group.get());
    }
}

Trap* TrapManager::GetTrapByNumber(unsigned int number) const {
    const auto found = m_byNumber.find(number);
    return found == m_byNumber.end() ? nullptr : found->second;
}

InteractiveElementGroup* TrapManager::GetTrapGroupByNumber(unsigned int number) const {
    const auto found = m_groups.find(number);
    return found == m_groups.end() ? nullptr : found->second;
}

InteractiveMapElement* TrapManager::GetElementByNumber(unsigned int number) const {
    // A trap hides a group that has the same number.
    if (Trap* trap = GetTrapByNumber(number)) {
        return trap;
    }
    return GetTrapGroupByNumber(number);
}

TrapManager::Traps TrapManager::GetTrapByPosition(const GeometryLib::Point& cell) const {
    return Lookup(m_byPosition, cell);
}

TrapManager::Traps TrapManager::GetTrapByCoverage(const GeometryLib::Point& cell) const {
    return Lookup(m_byCoverage, cell);
}

void TrapManager::EnableAllTraps() {
    // Grouped traps are included, unlike in the updatable list.
    for (Trap* trap : m_allTraps) {
        trap->Enable();
    }
}

// Not a plain query: each call may use up a number. With map traps up to 7, two spawns get 8 and
// 9; once 8 is removed the next spawn gets 8 again, and the one after it 10.
uint32_t TrapManager::GetNextTrapNumber() {
    if (m_allTraps.empty() && m_spawned.empty()) {
        return 0;
    }
    if (!m_freeNumbers.empty()) {
        const uint32_t number = m_freeNumbers.back();
        m_freeNumbers.pop_back();
        return number;
    }
    return ++m_highestNumber;
}

Trap* TrapManager::AddSpawnedTrap(std::unique_ptr<Trap>& trap, TrapElement* record) {
    uint32_t number = record->trapNumber;
    if (m_assignNumbers) {
        number = GetNextTrapNumber();
        record->trapNumber = number;
    }
    // Checked before the move, because emplace may empty its argument even when the key is taken,
    // and the caller must keep a refused trap.
    if (m_spawned.count(number) != 0) {
        return nullptr;
    }
    Trap* spawned = trap.get();
    m_spawned.emplace(number, std::move(trap));
    return spawned;
}

Trap* TrapManager::GetSpawnedTrap(unsigned int number) const {
    return m_spawned.at(number).get();
}

void TrapManager::RemoveSpawnedTrap(unsigned int number) {
    // Only a number that was really in use is freed, so removing it twice does not list it twice.
    if (m_spawned.erase(number) != 0) {
        m_freeNumbers.push_back(number);
    }
}

void TrapManager::UpdateTraps(float seconds) {
    // Nothing called from here may add map traps or refresh this list, since that would invalidate
    // the running loop.
    for (Trap* trap : m_updatableTraps) {
        trap->Update(seconds);
    }
    for (const auto& [number, group] : m_groups) {
        group->Update(seconds);
    }
    // A spawned trap may spawn or remove others while it updates: walk the numbers as they
    // were and skip those gone since.
    std::vector<uint32_t> numbers;
    numbers.reserve(m_spawned.size());
    for (const auto& [number, trap] : m_spawned) {
        numbers.push_back(number);
    }
    for (uint32_t number : numbers) {
        // Looked up afresh each time. If trap 3 removes trap 5, then 5 is skipped; a trap spawned
        // under a number not in the list waits for the next step.
        const auto found = m_spawned.find(number);
        if (found != m_spawned.end()) {
            found->second->Update(seconds);
        }
    }
}

} // namespace Zaro
