/*
 * Runs the commands that switch map events on or off by number and that pass a delayed action's
 * record to the timer trigger.
 */
#include "core/elements/actions/EventCommands.h"

#include "core/elements/events/MapEventManager.h"
#include "core/elements/triggers/TimerEventTrigger.h"

namespace Zaro {

void EnableEventCommand::Execute() {
    for (uint32_t number : m_numbers) {
        if (m_enable) {
            m_events.EnableEvent(number);
        } else {
            m_events.DisableEvent(number);
        }
    }
}

void TimerActionCommand::Execute() {
    m_timer.AddTimerAction(m_record);
}

} // namespace Zaro
