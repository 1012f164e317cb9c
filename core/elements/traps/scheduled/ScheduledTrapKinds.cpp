/*
 * Registers the builders for scheduled traps, one for the range of single-timeline kinds and one
 * for the multi-timeline door. Each reads the record as its own class and pairs the trap with a
 * kill effect made from the record's covered cells.
 */
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrap.h"
#include "core/level/elements/ElementKinds.h"

namespace Zaro {

void AddScheduledTrapKinds(TrapFactory& factory) {
    factory.AddKinds(
        ElementKind::ScheduledTrapDoor, ElementKind::ScheduledTrapLast,
        [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
            auto& record =
                TrapFactory::RecordAs<ScheduledTrapElement>(trap, "not scheduled trap element");
            // One builder serves the whole range, so the record's own kind picks the death: spikes
            // for the scheduled spikes, a fall for the rest.
            const PlayerState death = record.mapElementID == ElementKind::ScheduledSpikes
                                          ? PlayerState::SpikeDeath
                                          : PlayerState::FallDeath;
            return std::make_unique<ScheduledTrap>(&record, f.MakeKill(record.coveredGrids, death));
        });
    factory.AddKinds(ElementKind::MultiScheduledTrapDoor, ElementKind::MultiScheduledTrapDoor,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<MultiScheduledTrapElement>(
                             trap, "not multi scheduled trap element");
                         // Built with an empty timeline, so the trap does nothing until a schedule
                         // is loaded.
                         return std::make_unique<MultiScheduledTrap>(
                             &record, f.MakeKill(record.coveredGrids, PlayerState::FallDeath));
                     });
}

} // namespace Zaro
