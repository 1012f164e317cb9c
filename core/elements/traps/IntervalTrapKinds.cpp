/*
 * Fills the factory's table with creators for the doors, spikes, vortex, light and beams. Each
 * creator first casts the record to the class its kind needs, which throws on a mismatch, then
 * pairs a trap with the effect it applies. For the vortex and the beams it also computes the
 * covered cells and stores them in the record. That has to happen before the creator returns,
 * because the factory registers the finished trap on the record's cells. The trap keeps a pointer
 * to the record, so the record has to outlive it.
 */
#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/grid/GridMap.h"
#include "core/level/grid/GridRasterisers.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/KillIfMoving.h"
#include "core/units/SlowEffects.h"
#include "core/units/VortexEffect.h"

#include <algorithm>
#include <cstdint>

namespace Zaro {

namespace {

// The kill is given the record's own cell set, not a temporary, because the effect needs those
// cells for as long as it lives.
std::unique_ptr<Trap> KillingIntervalTrap(TrapFactory& factory, TrapElement& trap,
                                          PlayerState death) {
    auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
    return std::make_unique<IntervalTrap>(&record, factory.MakeKill(record.coveredGrids, death));
}

// A column one cell wide whose high-y end is the position cell.
GeometryLib::CellBounds LineBounds(const LineIntervalTrapElement& record) {
    // Computed in 64 bits so that a large length cannot overflow. A position y of 10 with length 3
    // gives bottom 8, so the column is 8, 9 and 10. A bottom below INT32_MIN is clamped, since
    // narrowing it would wrap round to a high y.
    const int64_t top = record.gridPosition.y;
    const int64_t bottom = top - static_cast<int64_t>(record.length) + 1;
    return GeometryLib::CellBounds{record.gridPosition.x, record.gridPosition.x,
                                   static_cast<int32_t>(std::max<int64_t>(bottom, INT32_MIN)),
                                   static_cast<int32_t>(top)};
}

} // namespace

void AddIntervalTrapKinds(TrapFactory& factory) {
    const auto fallingFloor = [](TrapFactory& f, TrapElement& record) {
        return KillingIntervalTrap(f, record, PlayerState::FallDeath);
    };
    factory.AddKinds(ElementKind::TrapDoor, ElementKind::TrapDoor, fallingFloor);
    factory.AddKinds(ElementKind::FourPanelTrapDoor, ElementKind::FourPanelTrapDoor, fallingFloor);
    factory.AddKinds(ElementKind::IntervalSpikes, ElementKind::IntervalSpikes,
                     [](TrapFactory& f, TrapElement& record) {
                         return KillingIntervalTrap(f, record, PlayerState::SpikeDeath);
                     });
    factory.AddKinds(ElementKind::SlowingTrapDoor, ElementKind::SlowingTrapDoor,
                     [](TrapFactory&, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
                         // This effect takes neither cells nor checkpoints, so the creator has no
                         // use for the factory.
                         return std::make_unique<IntervalTrap>(
                             &record, std::make_unique<TimedSlow>(1.0f, 0.2f));
                     });
    factory.AddKinds(ElementKind::StoppingTrapDoor, ElementKind::StoppingTrapDoor,
                     [](TrapFactory&, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
                         return std::make_unique<IntervalTrap>(&record,
                                                               std::make_unique<Slow>(0.0f));
                     });
    factory.AddKinds(ElementKind::Spikes, ElementKind::Spikes,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<DelayedTrapElement>(trap);
                         auto spikes = std::make_unique<DelayedTrap>(
                             &record, f.MakeKill(record.coveredGrids, PlayerState::SpikeDeath));
                         // Keyed by the position cell, not the covered ones. The index holds a
                         // bare pointer and emplace leaves an existing entry alone, so
                         // RemoveSpawned has to drop the entry before it frees a spawned trap.
                         f.GetSpikeTraps().emplace(record.gridPosition, spikes.get());
                         return spikes;
                     });
    factory.AddKinds(
        ElementKind::Vortex, ElementKind::Vortex,
        [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
            auto& record =
                TrapFactory::RecordAs<RadialTrapElement>(trap, "Not vortex trap element");
            const auto reach =
                GeometryLib::RadialToGrids(record.gridPosition, f.GetGrid(), record.radius);
            // Replaces whatever cells the record held. Without this the position trigger would
            // register the vortex on the old cells instead of those within its radius.
            record.coveredGrids = PointSet(reach.begin(), reach.end());
            return std::make_unique<IntervalTrap>(
                &record, std::make_unique<VortexEffect>(&record, f.GetGrid(), f.GetCheckpoints()));
        });
    factory.AddKinds(ElementKind::RedGreenLight, ElementKind::RedGreenLight,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
                         // The effect works on the record's covered cells as they stand; nothing
                         // is computed for this kind.
                         return std::make_unique<IntervalTrap>(
                             &record, std::make_unique<KillIfMoving>(
                                          f.GetCheckpoints(), f.GetGrid(), record.coveredGrids,
                                          PlayerState::MovingDeath, TrapFactory::kRespawnWait));
                     });
    const auto line = [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<LineIntervalTrapElement>(trap, "not line element");
        // The column is cut to the map before it is stored, so the kill and the position trigger
        // both work from the same clipped cells. The kill is built afterwards because it refers to
        // this set.
        record.coveredGrids = f.CellsOnMap(LineBounds(record));
        return std::make_unique<LineIntervalTrap>(
            &record, f.MakeKill(record.coveredGrids, PlayerState::ExplodeDeath));
    };
    factory.AddKinds(ElementKind::CannonBeam, ElementKind::CannonBeam, line);
    // Both ends are included, so every kind id from the first to the last of this range shares the
    // creator.
    factory.AddKinds(ElementKind::CannonBeam2, ElementKind::CannonBeam4, line);
}

} // namespace Zaro
