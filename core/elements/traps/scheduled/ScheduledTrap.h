#pragma once

#include "core/elements/traps/scheduled/ScheduledTrapBase.h"

namespace Zaro {

// A scheduled trap with the one timeline of its record.
class ScheduledTrap : public ScheduledTrapBase {
public:
    ScheduledTrap(ScheduledTrapElement* record, std::unique_ptr<Effect> effect);

    void InitializeTrapSchedule();
    void RefreshBaseElement();
    ScheduledTrapElement* GetScheduledTrapElement() const { return m_record; }

private:
    ScheduledTrapElement* m_record;
};

} // namespace Zaro
