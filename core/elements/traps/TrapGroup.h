#pragma once

#include "core/elements/groups/GenericElementGroup.h"
#include "core/elements/traps/Trap.h"

namespace Zaro {

class GroupedTrapElement;
class IntervalTrap;
class SequentialGroupedIntervalTrapElement;

// Traps run as one: while the group is enabled it advances every member each step. Its
// members are in no other update list.
class TrapGroup : public GenericUpdatableElementGroup<Trap> {
public:
    TrapGroup(GroupedTrapElement* record, Members members);

    uint32_t GetGroupNumber() const override;
    GroupedTrapElement* GetGroupedTrapElement() const { return m_record; }

private:
    GroupedTrapElement* m_record;
};

// Interval traps addressed as one; its own step runs only the show or hide sequence.
class IntervalTrapGroup : public GenericElementGroup<IntervalTrap> {
public:
    IntervalTrapGroup(GroupedTrapElement* record, Members members);

    uint32_t GetGroupNumber() const override;
    GroupedTrapElement* GetGroupedTrapElement() const { return m_record; }

private:
    GroupedTrapElement* m_record;
};

// Interval traps that take turns: after the record's start offset each member runs one full
// cycle and then hands the rest of the step over to the next, wrapping from the last to the
// first. The member that finished is disabled and rests.
class SequentialIntervalTrapGroup : public IntervalTrapGroup {
public:
    SequentialIntervalTrapGroup(SequentialGroupedIntervalTrapElement* record, Members members);

    void Update(float seconds) override;

    SequentialGroupedIntervalTrapElement* GetSequentialGroupElement() const {
        return m_sequentialRecord;
    }
    int32_t GetCurrent() const { return m_current; }

private:
    int32_t m_current = 0;
    SequentialGroupedIntervalTrapElement* m_sequentialRecord;
    float m_startTime = 0;
};

} // namespace Zaro
