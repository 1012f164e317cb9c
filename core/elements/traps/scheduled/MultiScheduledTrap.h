#pragma once

#include "core/elements/traps/scheduled/ScheduledTrapBase.h"

#include <cstdint>

namespace Zaro {

// A scheduled trap with several timelines, switched from outside (the Ascendo mode picks the
// timeline of its current level). Until one is chosen the timeline is empty and the trap does
// nothing.
class MultiScheduledTrap : public ScheduledTrapBase {
public:
    MultiScheduledTrap(MultiScheduledTrapElement* record, std::unique_ptr<Effect> effect);

    void InitializeTrapSchedule();
    // An index outside the record's schedules changes nothing. The new timeline is read from
    // the second the trap has reached, unless the caller resets the trap.
    void SetScheduleIndex(int32_t index);
    void NextSchedule();
    void PrevSchedule();
    void RandomSchedule();
    int32_t GetScheduleIndex() const { return m_index; }
    MultiScheduledTrapElement* GetMultiScheduledTrapElement() const { return m_record; }

private:
    int32_t ScheduleCount() const;

    MultiScheduledTrapElement* m_record;
    int32_t m_index = 0;
};

} // namespace Zaro
