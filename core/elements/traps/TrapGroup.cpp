/*
 * Passes members and their sequence interval to the group bases and, for the sequential group,
 * runs the turns. One index names the member whose turn it is, and a separate clock holds
 * everything back until the start offset has passed. Each step then advances a single member.
 */
#include "core/elements/traps/TrapGroup.h"

#include "core/elements/traps/IntervalTrap.h"
#include "core/level/traps/GroupedTrapElement.h"

namespace Zaro {

TrapGroup::TrapGroup(GroupedTrapElement* record, Members members)
    : GenericUpdatableElementGroup<Trap>(record, std::move(members), record->sequenceInterval),
      m_record(record) {}

// A group is addressed by its record's trapNumber, not by its groupNumber.
uint32_t TrapGroup::GetGroupNumber() const {
    return m_record->trapNumber;
}

IntervalTrapGroup::IntervalTrapGroup(GroupedTrapElement* record, Members members)
    : GenericElementGroup<IntervalTrap>(record, std::move(members), record->sequenceInterval),
      m_record(record) {}

uint32_t IntervalTrapGroup::GetGroupNumber() const {
    return m_record->trapNumber;
}

SequentialIntervalTrapGroup::SequentialIntervalTrapGroup(
    SequentialGroupedIntervalTrapElement* record, Members members)
    : IntervalTrapGroup(record, std::move(members)), m_sequentialRecord(record) {}

void SequentialIntervalTrapGroup::Update(float seconds) {
    const Members& members = GetMembers();
    if (!IsEnabled() || members.empty()) {
        return;
    }
    const float offset = m_sequentialRecord->startOffset;
    if (m_startTime < offset) {
        m_startTime += seconds;
        if (m_startTime < offset) {
            return;
        }
        // Only the time past the offset counts. With offset 1.0, 0.75 already waited and a step of
        // 0.5, the clock reaches 1.25 and the member gets 0.25. A zero offset never enters this
        // block.
        seconds = TruncatingRemainder(m_startTime, offset);
    }
    IntervalTrap* member = members[static_cast<std::size_t>(m_current)];
    const float cycleTime = member->GetDeltaTime();
    const float total = member->GetTotalDuration();
    // Both times were read before Reset because the overshoot needs them. With a total of 4.0, a
    // member at 3.75 and a step of 0.5, the next one starts with 0.25. A lone member wraps to
    // itself and is enabled again below.
    if (seconds + cycleTime >= total) {
        member->Disable();
        member->Reset();
        m_current =
            static_cast<int32_t>((static_cast<std::size_t>(m_current) + 1) % members.size());
        // The finished member's overshoot goes to the next one.
        seconds = seconds + cycleTime - total;
        member = members[static_cast<std::size_t>(m_current)];
    }
    member->Enable();
    member->Update(seconds);
}

} // namespace Zaro
