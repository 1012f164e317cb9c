/*
 * Turns a unit's entry into a bomb dropped on the entered cell. ShouldInteract stores the target
 * and ends the waiting, Update counts to the start offset, spawns the bomb and waits again, and
 * CleanupSpawnedElements ages the bombs and removes the spent ones.
 */
#include "core/elements/traps/spawning/FollowSpawningTrap.h"

#include "core/elements/traps/bombs/Bomb.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <vector>

namespace Zaro {

namespace {

constexpr uint32_t kBombKind = ElementKind::Bomb;

} // namespace

FollowSpawningTrap::FollowSpawningTrap(GridMap& grid, TrapSpawner& spawner,
                                       IntervalTrapElement* record, std::unique_ptr<Effect> effect)
    : BaseSpawningTrap(record, std::move(effect), spawner), m_grid(grid), m_record(record) {}

bool FollowSpawningTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    if (!IsEnabled() || m_record->coveredGrids.count(grid) == 0) {
        return false;
    }
    // Cells entered during the countdown do not move the target.
    if (m_waiting) {
        m_waiting = false;
        m_target = grid;
    }
    return true;
}

void FollowSpawningTrap::Update(float seconds) {
    // Runs before the enabled check, so bombs already dropped still age and disappear while the
    // trap is disabled or waiting.
    CleanupSpawnedElements(seconds);
    if (!IsEnabled() || m_waiting) {
        return;
    }
    m_timer += seconds;
    if (m_timer < m_record->startOffset) {
        return;
    }
    auto bomb = std::make_unique<IntervalTrapElement>();
    bomb->mapElementID = kBombKind;
    bomb->startOffset = m_record->startOffset;
    bomb->activeDuration = m_record->activeDuration;
    bomb->transitionDuration = m_record->transitionDuration;
    bomb->gridPosition = m_target;
    bomb->coveredGrids = {m_target};
    Trap* spawned = SpawnAndKeep(std::move(bomb));
    if (auto* dropped = dynamic_cast<Bomb*>(spawned)) {
        dropped->SetBombableIntervalTraps(m_bombableTraps);
        dropped->SetBlewUpTrapCallback(m_blewUpCallback);
    }
    if (spawned != nullptr) {
        spawned->Enable();
    }
    // Waiting resumes even when the spawn was refused, so a failed drop is not retried on the same
    // target.
    m_waiting = true;
    m_timer = 0;
}

void FollowSpawningTrap::CleanupSpawnedElements(float seconds) {
    // The numbers are gathered first because RemoveSpawnedTrap erases from the map this loop
    // walks.
    std::vector<uint32_t> done;
    for (auto& [number, pair] : m_spawned) {
        pair.age += seconds;
        const auto& record = static_cast<const IntervalTrapElement&>(*pair.record);
        // A bomb with a start offset of 1, an active duration of 0.5 and a transition of 1 goes
        // once its age reaches 2.5 s.
        if (pair.age >= record.startOffset + record.activeDuration + record.transitionDuration) {
            done.push_back(number);
        }
    }
    for (uint32_t number : done) {
        RemoveSpawnedTrap(number);
    }
}

void FollowSpawningTrap::Reset() {
    m_waiting = true;
    m_timer = 0;
    RemoveAllSpawnedTraps();
}

} // namespace Zaro
