/*
 * Sets up a group from its record: the interval goes to the generic base, which runs the show and
 * hide sequences, and the group number is read from the record on request.
 */
#include "core/elements/groups/NumberedInteractiveElementGroup.h"

#include "core/level/traps/GroupedNumberedElement.h"

namespace Zaro {

NumberedInteractiveElementGroup::NumberedInteractiveElementGroup(GroupedNumberedElement* record,
                                                                 Members members)
    : GenericElementGroup<InteractiveMapElement>(record, std::move(members),
                                                 record->sequenceInterval),
      m_record(record) {
    // Otherwise Show and Hide reach every member at once.
    if (record->sequenced != 0) {
        TurnOnSequencedVisualState();
    }
}

uint32_t NumberedInteractiveElementGroup::GetGroupNumber() const {
    return m_record->groupNumber;
}

} // namespace Zaro
