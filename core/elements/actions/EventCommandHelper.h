#pragma once

namespace Halvo {
class CommandManager;
}

namespace Zaro {

class ActionData;
class ActionEventTrigger;
class ActionFactory;
class MapEventData;
class MapEventManager;

// How the triggers fire an event: only while it is enabled, its actions become commands
// queued on the world's command manager, the actions are reported to the action trigger and
// the firing is counted.
class EventCommandHelper {
public:
    EventCommandHelper(MapEventManager& events, ActionFactory& actions,
                       ActionEventTrigger& actionTrigger, Halvo::CommandManager& commands);

    // Whether the event fired. The client id is that of the unit whose arrival fired it, 0
    // when none did. A failing action throws before any of the event's commands is queued.
    bool MapEventDataToCommandEx(MapEventData* event, unsigned int clientId) const;
    // The same with client id 0, and the actions are not reported.
    bool MapEventDataToCommand(MapEventData* event) const;
    // Queues one action's command and reports the action; no enabled check, no count.
    void ActionDataToCommand(ActionData* action) const;
    // No firings left.
    bool IsTriggerEmpty(MapEventData* event) const;
    bool IsEventEnabled(unsigned int number) const;

private:
    void QueueCommands(MapEventData* event, unsigned int clientId) const;

    MapEventManager& m_events;
    ActionFactory& m_actions;
    ActionEventTrigger& m_actionTrigger;
    Halvo::CommandManager& m_commands;
};

} // namespace Zaro
