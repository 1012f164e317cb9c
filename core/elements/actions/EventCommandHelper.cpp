/*
 * Fires map events by turning their actions into commands and queueing them on the command
 * manager. Both firing methods check that the event is enabled, queue its commands and then use up
 * one firing. A caller can ask IsTriggerEmpty afterwards whether the event is spent.
 */
#include "core/elements/actions/EventCommandHelper.h"

#include "core/elements/events/MapEventManager.h"
#include "core/elements/triggers/ActionEventTrigger.h"
#include "core/level/events/MapEventData.h"
#include "core/units/ActionFactory.h"
#include "foundation/commands/CommandManager.h"

namespace Zaro {

EventCommandHelper::EventCommandHelper(MapEventManager& events, ActionFactory& actions,
                                       ActionEventTrigger& actionTrigger,
                                       Halvo::CommandManager& commands)
    : m_events(events), m_actions(actions), m_actionTrigger(actionTrigger), m_commands(commands) {}

bool EventCommandHelper::MapEventDataToCommandEx(MapEventData* event, unsigned int clientId) const {
    if (!IsEventEnabled(event->eventNumber)) {
        return false;
    }
    // Comes before the reports and the count: if creating a command throws, the action trigger has
    // seen nothing and no firing is used up.
    QueueCommands(event, clientId);
    for (const std::unique_ptr<ActionData>& action : event->actions) {
        m_actionTrigger.Update(action.get());
    }
    // One firing costs one count, however many actions the event has.
    m_events.DecrementTriggerCount(event->eventNumber);
    return true;
}

bool EventCommandHelper::MapEventDataToCommand(MapEventData* event) const {
    if (!IsEventEnabled(event->eventNumber)) {
        return false;
    }
    QueueCommands(event, 0);
    m_events.DecrementTriggerCount(event->eventNumber);
    return true;
}

void EventCommandHelper::ActionDataToCommand(ActionData* action) const {
    m_commands.InsertLocalCommand(
        std::unique_ptr<Zavediduver::Command>(m_actions.DoCreate(action, 0)));
    m_actionTrigger.Update(action);
}

bool EventCommandHelper::IsTriggerEmpty(MapEventData* event) const {
    return m_events.GetTriggerCountLeft(event->eventNumber) == 0;
}

bool EventCommandHelper::IsEventEnabled(unsigned int number) const {
    return m_events.IsEventEnabled(number);
}

void EventCommandHelper::QueueCommands(MapEventData* event, unsigned int clientId) const {
    // The range expression is evaluated once, before the first pass, so all commands exist before
    // the first is queued. Creating them one by one inside the loop could leave half an event in
    // the queue.
    for (std::unique_ptr<Zavediduver::Command>& command :
         CreateOwnedCommands(m_actions, event->actions, clientId)) {
        m_commands.InsertLocalCommand(std::move(command));
    }
}

} // namespace Zaro
