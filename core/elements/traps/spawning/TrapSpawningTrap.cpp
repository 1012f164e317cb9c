/*
 * Fills an area with random traps once a unit enters it, then steers them through a reveal, a live
 * time and a staggered shutdown. Update drives it all from m_phaseTime: SpawnTraps draws the
 * number and places the traps, StepThrough shows or hides them in column and row order, and
 * StartLiveDuration switches them on between the two. Placed traps are also indexed by cell as
 * bombable or spike traps, and ForgetSpawnedTrap keeps those indexes in step with removal. After
 * the removal m_finished blocks further updates until Reset.
 */
#include "core/elements/traps/spawning/TrapSpawningTrap.h"

#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "foundation/utilities/EasyRandom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Zaro {

namespace {

// Seconds within the start offset over which the traps are revealed, at the most.
constexpr float kRevealWindow = 0.5f;

// The caller picks the record type and fills in the fields that type adds. Records start hidden
// because StepThrough reveals the traps later, and the cell is left for PlaceTrap to set.
template <typename Record>
std::unique_ptr<Record> SpawnedRecord(uint32_t kind, int32_t zOffset, float startOffset,
                                      float activeDuration, float transitionDuration) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->zOrderOffset = zOffset;
    record->hidden = 1;
    record->startOffset = startOffset;
    record->activeDuration = activeDuration;
    record->transitionDuration = transitionDuration;
    return record;
}

} // namespace

TrapSpawningTrap::TrapSpawningTrap(TrapSpawner& spawner, TrapSpawningTrapElement* record,
                                   std::unique_ptr<Effect> effect)
    : BaseSpawningTrap(record, std::move(effect), spawner), m_record(record) {}

std::unique_ptr<IntervalTrapElement>
TrapSpawningTrap::GenerateTrapDoorElement(const IntervalTrapElement* spawning) {
    return SpawnedRecord<IntervalTrapElement>(ElementKind::BombableTrapDoor, 20,
                                              spawning->startOffset, 1.0f, 1.5f);
}

std::unique_ptr<IntervalTrapElement>
TrapSpawningTrap::GenerateSpikeTrapElement(const IntervalTrapElement* spawning) {
    auto record = SpawnedRecord<DelayedTrapElement>(ElementKind::Spikes, 0, spawning->startOffset,
                                                    1.5f, 0.5f);
    record->holdDuration = 0.5f;
    return record;
}

std::unique_ptr<IntervalTrapElement>
TrapSpawningTrap::GenerateVortexElement(const IntervalTrapElement* spawning) {
    auto record = SpawnedRecord<RadialTrapElement>(ElementKind::Vortex, 20, spawning->startOffset,
                                                   spawning->activeDuration, 0.0f);
    record->radius = 100.0f;
    record->centerPull = 150.0f;
    record->edgePull = 100.0f;
    return record;
}

bool TrapSpawningTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    if (!IsEnabled() || m_record->coveredGrids.count(grid) == 0) {
        return false;
    }
    // Later entries change nothing but still return true, even after the run has finished.
    m_waiting = false;
    return true;
}

uint32_t TrapSpawningTrap::GenerateRandomInt(uint32_t min, uint32_t max) {
    return Zavediduver::EasyRandom::RandUnsigned(min, max);
}

void TrapSpawningTrap::Update(float seconds) {
    if (!IsEnabled() || m_waiting || m_finished) {
        return;
    }
    if (m_spawned.empty()) {
        if (m_phaseTime != 0) {
            return;
        }
        SpawnTraps();
        // When nothing could be placed the phase time stays 0, so the next update tries again with
        // a new draw.
        if (m_spawned.empty()) {
            return;
        }
    }
    m_phaseTime += seconds;
    const float start = m_record->startOffset;
    const float live = start + m_record->activeDuration;
    // With a start offset of 2, an active duration of 5 and a transition of 1, traps are revealed
    // before 2 s, live until 7 s, stepped off until 8 s and removed from then on.
    if (m_phaseTime < start) {
        ProcessStartTime(seconds);
    } else if (m_phaseTime < live) {
        StartLiveDuration();
    } else if (m_phaseTime >= live + m_record->transitionDuration) {
        RemoveAllSpawnedTraps();
        m_order.clear();
        m_finished = true;
    } else {
        // One long update can jump over the whole live time. The call is still needed then,
        // because it resets the step counters that the reveal used. The step time below grows by
        // no more than the time past the live end: a 0.3 s update that ends 0.1 s past it adds
        // 0.1.
        if (!m_live) {
            StartLiveDuration();
        }
        // Start, then active, taken off one after the other: in f32 this differs from taking
        // off their sum at the boundaries.
        m_stepTime += std::min(m_phaseTime - start - m_record->activeDuration, seconds);
        StepThrough(false);
    }
}

void TrapSpawningTrap::ProcessStartTime(float seconds) {
    m_stepTime += seconds;
    StepThrough(true);
}

void TrapSpawningTrap::StepThrough(bool reveal) {
    if (!(m_stepTime >= m_stepInterval) || m_stepped >= static_cast<int32_t>(m_count)) {
        return;
    }
    const uint32_t due = DueSteps();
    m_stepped += static_cast<int32_t>(due);
    const std::vector<Trap*> order = InOrder();
    // m_count can exceed the number of traps placed, so the cursor is checked against the list as
    // well. The cursor stays valid between calls because Update removes no trap until the end.
    for (uint32_t i = 0; i < due && m_cursor < order.size(); ++i, ++m_cursor) {
        if (reveal) {
            order[m_cursor]->Show();
        } else {
            order[m_cursor]->Hide();
            order[m_cursor]->Disable();
        }
    }
    // The remainder is dropped: with an interval of 0.1, a step time of 0.25 handles two traps and
    // the third waits a further 0.1 s.
    m_stepTime = 0;
}

uint32_t TrapSpawningTrap::DueSteps() const {
    // StepThrough calls this only while m_stepped is below m_count; otherwise the unsigned
    // subtraction would wrap.
    const uint32_t left = m_count - static_cast<uint32_t>(m_stepped);
    // With no interval (a start offset of 0) every trap is due at once.
    if (!(m_stepInterval > 0)) {
        return left;
    }
    const double due = std::trunc(static_cast<double>(m_stepTime) / m_stepInterval);
    // Compared as a double before the cast, since a quotient too large for 32 bits must not be
    // converted.
    return due >= left ? left : static_cast<uint32_t>(due);
}

void TrapSpawningTrap::StartLiveDuration() {
    if (m_live) {
        return;
    }
    // Shows the whole set, so traps that the reveal did not reach in time appear here too.
    for (auto& [number, pair] : m_spawned) {
        pair.trap->Show();
        pair.trap->Enable();
    }
    m_stepped = 0;
    m_cursor = 0;
    m_stepTime = 0;
    m_live = true;
}

std::vector<Trap*> TrapSpawningTrap::InOrder() const {
    std::vector<Trap*> traps;
    for (const auto& [x, column] : m_order) {
        for (const auto& [y, trap] : column) {
            traps.push_back(trap);
        }
    }
    return traps;
}

void TrapSpawningTrap::PrepareTrapCounts() {
    m_weights.clear();
    if (m_record->spawnTrapDoors != 0) {
        m_weights[TrapType::TrapDoor] = 0.5f;
    }
    if (m_record->spawnSpikes != 0) {
        m_weights[TrapType::SpikeTrap] = 0.3f;
    }
    if (m_record->spawnVortices != 0) {
        m_weights[TrapType::Vortex] = 0.2f;
    }
    float sum = 0;
    for (const auto& [type, weight] : m_weights) {
        sum += weight;
    }
    // Scales the weights of the permitted kinds up to a sum of 1: doors and spikes alone, 0.5 and
    // 0.3, become 0.625 and 0.375. With no kind permitted the map stays empty and nothing is
    // placed.
    if (sum > 0 && sum < 1) {
        for (auto& [type, weight] : m_weights) {
            weight /= sum;
        }
    }
}

void TrapSpawningTrap::SpawnTraps() {
    PrepareTrapCounts();
    // A copy, so that taking cells out for exclusions and placements leaves the record's area
    // intact.
    m_freeCells = m_record->coveredGrids;
    if (m_excluded != nullptr) {
        for (const GeometryLib::Point& cell : *m_excluded) {
            m_freeCells.erase(cell);
        }
    }
    const uint32_t drawn = GenerateRandomInt(m_record->minTraps, m_record->maxTraps);
    m_count =
        std::min(static_cast<uint32_t>(std::min<size_t>(m_freeCells.size(), UINT32_MAX)), drawn);
    for (const auto& [type, weight] : m_weights) {
        // Each share is cut to a whole number: a count of 7 at weights 0.5, 0.3 and 0.2 gives 3, 2
        // and 1 traps, while m_count stays 7.
        const auto traps = static_cast<uint32_t>(weight * static_cast<float>(m_count));
        for (uint32_t i = 0; i < traps && !m_freeCells.empty(); ++i) {
            PlaceTrap(type);
        }
    }
    // A start offset of 2 with a count of 5 gives 0.5 / 5, one trap every 0.1 s.
    m_stepInterval = std::min(m_record->startOffset, kRevealWindow) / static_cast<float>(m_count);
    m_cursor = 0;
}

void TrapSpawningTrap::PlaceTrap(TrapType type) {
    std::unique_ptr<IntervalTrapElement> record;
    switch (type) {
    case TrapType::TrapDoor:
        record = GenerateTrapDoorElement(m_record);
        break;
    case TrapType::SpikeTrap:
        record = GenerateSpikeTrapElement(m_record);
        break;
    case TrapType::Vortex:
        record = GenerateVortexElement(m_record);
        break;
    }
    // Needs at least one free cell, which the loop in SpawnTraps checks before each call. The
    // clamp keeps an overridden generator from stepping past the end of the set.
    const uint32_t last = static_cast<uint32_t>(m_freeCells.size() - 1);
    const uint32_t k = std::min(GenerateRandomInt(0, last), last);
    const auto chosen = std::next(m_freeCells.begin(), static_cast<std::ptrdiff_t>(k));
    const GeometryLib::Point cell = *chosen;
    // Taken out before the spawn, so a refused trap still uses up its cell and no two traps of a
    // run share one.
    m_freeCells.erase(chosen);
    record->gridPosition = cell;
    record->coveredGrids = {cell};

    Trap* trap = SpawnAndKeep(std::move(record));
    if (trap == nullptr) {
        return;
    }
    if (auto* spikes = dynamic_cast<DelayedTrap*>(trap)) {
        m_spikeTraps.emplace(cell, spikes);
    }
    if (auto* door = dynamic_cast<BombableIntervalTrap*>(trap)) {
        m_bombableTraps.emplace(cell, door);
    }
    m_order[static_cast<uint32_t>(cell.x)][static_cast<uint32_t>(cell.y)] = trap;
}

void TrapSpawningTrap::ForgetSpawnedTrap(Trap& trap) {
    const GeometryLib::Point cell = trap.GetTrapElement()->gridPosition;
    const auto spikes = m_spikeTraps.find(cell);
    // The pointer is compared as well as the cell, so an entry that belongs to another trap stays.
    if (spikes != m_spikeTraps.end() && spikes->second == &trap) {
        m_spikeTraps.erase(spikes);
    }
    const auto door = m_bombableTraps.find(cell);
    if (door != m_bombableTraps.end() && door->second == &trap) {
        m_bombableTraps.erase(door);
    }
    const auto column = m_order.find(static_cast<uint32_t>(cell.x));
    if (column != m_order.end()) {
        column->second.erase(static_cast<uint32_t>(cell.y));
        if (column->second.empty()) {
            m_order.erase(column);
        }
    }
}

void TrapSpawningTrap::DisableAllSpawnedTraps() {
    for (auto& [number, pair] : m_spawned) {
        pair.trap->Disable();
    }
}

void TrapSpawningTrap::Reset() {
    // Goes first, while the indexes are still filled, because each removal calls ForgetSpawnedTrap
    // on them. m_count and m_weights need no reset, as SpawnTraps sets both anew.
    RemoveAllSpawnedTraps();
    m_order.clear();
    m_freeCells.clear();
    m_bombableTraps.clear();
    m_spikeTraps.clear();
    m_stepped = 0;
    m_stepInterval = 0;
    m_stepTime = 0;
    m_phaseTime = 0;
    m_live = false;
    m_waiting = true;
    m_finished = false;
    m_cursor = 0;
}

} // namespace Zaro
