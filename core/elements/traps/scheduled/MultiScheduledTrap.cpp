/*
 * Switches one trap between the timelines of its record. Stepping and random choice both go
 * through SetScheduleIndex, which loads the timeline and sets the initial state but leaves the
 * base's elapsed time alone.
 */
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"

#include "foundation/utilities/EasyRandom.h"

namespace Zaro {

MultiScheduledTrap::MultiScheduledTrap(MultiScheduledTrapElement* record,
                                       std::unique_ptr<Effect> effect)
    : ScheduledTrapBase(record, std::move(effect)), m_record(record) {
    CopyTiming(*m_record);
}

// Signed, so that with no schedules the count minus one is -1 and NextSchedule's comparison fails
// instead of wrapping round.
int32_t MultiScheduledTrap::ScheduleCount() const {
    return static_cast<int32_t>(m_record->schedules.size());
}

void MultiScheduledTrap::InitializeTrapSchedule() {
    if (m_record->schedules.empty()) {
        return;
    }
    LoadTimeline(m_record->schedules.front());
    m_index = 0;
}

void MultiScheduledTrap::SetScheduleIndex(int32_t index) {
    if (index < 0 || index >= ScheduleCount()) {
        return;
    }
    LoadTimeline(m_record->schedules[static_cast<size_t>(index)]);
    m_index = index;
    ResetState();
}

void MultiScheduledTrap::NextSchedule() {
    if (m_index < ScheduleCount() - 1) {
        SetScheduleIndex(m_index + 1);
    } else if (GetLoop()) {
        // With no schedules the range check refuses index 0.
        SetScheduleIndex(0);
    }
}

void MultiScheduledTrap::PrevSchedule() {
    if (m_index > 0) {
        SetScheduleIndex(m_index - 1);
    } else if (GetLoop() && ScheduleCount() > 0) {
        SetScheduleIndex(ScheduleCount() - 1);
    }
}

void MultiScheduledTrap::RandomSchedule() {
    // Without schedules the range would be 0 to -1.
    if (ScheduleCount() > 0) {
        SetScheduleIndex(Zavediduver::EasyRandom::RandInt(0, ScheduleCount() - 1));
    }
}

} // namespace Zaro
