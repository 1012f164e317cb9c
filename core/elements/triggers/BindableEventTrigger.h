#pragma once

#include "core/elements/triggers/ActionEventTrigger.h"
#include "core/elements/triggers/EffectEventTrigger.h"
#include "core/elements/triggers/InputResult.h"
#include "core/level/events/TriggerData.h"
#include "core/units/EffectResult.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Halvo {
class CommandManager;
}

namespace Zaro {

class ActionFactory;
class MapEventData;
class MapEventManager;

// The events of the numbered kinds 6 to 18, fired when something numbered happens: an action
// fires, an effect is applied, a player's input is processed. Events fired here fire whatever
// their enabled flag, and their own actions are not reported back.
class BindableEventTrigger : public ActionEventTrigger,
                             public EffectEventTrigger,
                             public InputEventTrigger {
public:
    using Events = std::vector<MapEventData*>;

    BindableEventTrigger(MapEventManager& events, ActionFactory& actions,
                         Halvo::CommandManager& commands);

    // Files the event by its trigger kind. Throws std::runtime_error "no such event trigger"
    // for the kinds 4, 5, below 3 and above 18.
    void AddEvent(MapEventData* event);
    // A record of another class than the number trigger is not filed.
    void AddNumberActionEvents(MapEventData* event);
    void AddEffectEvents(EffectID effect, MapEventData* event);
    void AddInputEvents(uint8_t input, MapEventData* event);

    void Update(ActionData* action) override;
    void Update(EffectResult* result, InteractiveMapElement* element) override;
    void Update(InputResult* result) override;

    void UpdateNumberActionEvent(TriggerID kind, ActionData* action);
    void UpdateNumberActionEvent(TriggerID kind, unsigned int number);

    // The events filed under a kind and number, in order.
    Events GetNumberEvents(TriggerID kind, unsigned int number) const;

private:
    // Fires the event at the position; returns whether it stays there.
    bool PushEvent(Events& events, std::size_t position);
    void PushEvents(Events& events);
    void PushNumberEffectEvents(EffectResult* result, Events& events);
    void PushNumberInputEvents(InputResult* result, Events& events);
    // Fires those of the events whose trigger number is the number.
    void PushMatchingEvents(Events& events, uint32_t number);
    void HandleIndirectEffectEvents(EffectResult* result, InteractiveMapElement* element);
    void PushKillEffectEvent(EffectResult* result, InteractiveMapElement* element);
    void PushCheckpointEffectEvent(EffectResult* result, InteractiveMapElement* element);
    // A pulled lever reports the actions of its new position, as if they had fired.
    void PushLeverEffectEvent(EffectResult* result);

    MapEventManager& m_events;
    ActionFactory& m_actions;
    Halvo::CommandManager& m_commands;
    std::map<TriggerID, std::map<uint32_t, Events>> m_numberEvents;
    std::map<EffectID, Events> m_effectEvents;
    std::map<uint8_t, Events> m_inputEvents;
};

} // namespace Zaro
