/*
 * Loads the record's one timeline on construction. RefreshBaseElement copies only the loop flag,
 * start offset and transition; a changed entry list needs InitializeTrapSchedule.
 */
#include "core/elements/traps/scheduled/ScheduledTrap.h"

namespace Zaro {

ScheduledTrap::ScheduledTrap(ScheduledTrapElement* record, std::unique_ptr<Effect> effect)
    : ScheduledTrapBase(record, std::move(effect)), m_record(record) {
    InitializeTrapSchedule();
    RefreshBaseElement();
}

void ScheduledTrap::InitializeTrapSchedule() {
    CopyTiming(*m_record);
    LoadTimeline(m_record->entries);
}

void ScheduledTrap::RefreshBaseElement() {
    CopyTiming(*m_record);
}

} // namespace Zaro
