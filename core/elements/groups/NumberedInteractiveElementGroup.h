#pragma once

#include "core/elements/groups/GenericElementGroup.h"

namespace Zaro {

class GroupedNumberedElement;

// Numbered elements addressed as one by the group number of their record; the members are the
// record's member numbers, in its order.
class NumberedInteractiveElementGroup : public GenericElementGroup<InteractiveMapElement> {
public:
    NumberedInteractiveElementGroup(GroupedNumberedElement* record, Members members);

    uint32_t GetGroupNumber() const override;
    GroupedNumberedElement* GetGroupedNumberedElement() const { return m_record; }

private:
    GroupedNumberedElement* m_record;
};

} // namespace Zaro
