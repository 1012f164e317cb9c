#include "core/elements/triggers/TriggerInitializer.h"

#include "core/elements/events/MapEventManager.h"
#include "core/level/MapComponents.h"
#include "core/units/SteerableUnitManager.h"

#include <stdexcept>

namespace Zaro {

TriggerInitializer::TriggerInitializer(Halvo::CommandManager& commands, ActionFactory& actions,
                                       MapEventManager& events, SteerableUnitManager& units,
                                       CheckpointManager& /*checkpoints*/, MapComponents& map,
                                       InteractiveMapComponents& /*components*/)
    : m_events(events), m_map(map), m_bindable(events, actions, commands),
      m_helper(events, actions, m_bindable, commands),
      m_group(map.gridMapComponents.gridMap, units), m_positionEvents(m_helper),
      m_elementTrigger(m_bindable), m_timer(m_helper) {
    m_events.RegisterEnableEventObserver(&m_timer);
    m_events.RegisterDisableEventObserver(&m_timer);
    // The last-triggered cells are kept per unit: a unit built later at the same address must
    // not inherit them.
    units.AddRemovalListener(&m_positionEvents);
    units.AddRemovalListener(&m_elementTrigger);
}

void TriggerInitializer::Initialize() {
    for (const std::unique_ptr<MapEventData>& event : m_map.mapEvents) {
        if (event->trigger == nullptr) {
            continue;
        }
        switch (event->trigger->triggerID) {
        case 0:
        case 2:
        case 3:
        case 4:
            break;
        case 1:
            m_timer.AddTimerEvent(0.0f, event.get());
            break;
        case 5:
            m_positionEvents.AddEventPosition(event.get());
            break;
        case 19:
            m_timer.AddTimerEvent(event.get());
            break;
        case 20:
            m_positionEvents.AddEventGrids(event.get());
            break;
        case 21:
        case 22:
            // Served by the multi-arrival trigger, which this world does not have yet.
            throw std::runtime_error("Not yet Implemented");
        default:
            m_bindable.AddEvent(event.get());
            break;
        }
    }
    m_group.AddPositionTrigger(&m_positionEvents);
    m_group.AddPositionTrigger(&m_elementTrigger);
    m_updatables = {&m_group, &m_timer};
}

} // namespace Zaro
