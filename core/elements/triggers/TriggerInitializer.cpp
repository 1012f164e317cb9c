/*
 * Wires a world's triggers together and hands its map events out among them. The constructor
 * builds the bindable trigger, passes it to the command helper, and passes that helper to the
 * position, arrival and timer triggers. Initialize then files events by trigger kind, registers
 * the position triggers with the group and fills the update list. The triggers are given plain
 * pointers to the events, which the map goes on owning.
 */
#include "core/elements/triggers/TriggerInitializer.h"

#include "core/elements/events/MapEventManager.h"
#include "core/level/format/MapComponents.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

TriggerInitializer::TriggerInitializer(Halvo::CommandManager& commands, ActionFactory& actions,
                                       MapEventManager& events, SteerableUnitManager& units,
                                       SecondarySteerableUnitManager& secondaryUnits,
                                       CheckpointManager& /*checkpoints*/, MapComponents& map,
                                       InteractiveMapComponents& /*components*/)
    : m_events(events), m_map(map), m_bindable(events, actions, commands),
      m_helper(events, actions, m_bindable, commands),
      m_group(map.gridMapComponents.gridMap, units), m_positionEvents(m_helper),
      m_multiArrival(m_helper, units), m_elementTrigger(m_bindable),
      m_secondaryTrigger(secondaryUnits, m_bindable), m_timer(m_helper) {
    // The timer trigger observes both directions, so it hears of events being enabled as well as
    // disabled.
    m_events.RegisterEnableEventObserver(&m_timer);
    m_events.RegisterDisableEventObserver(&m_timer);
    // The last-triggered cells are kept per unit: a unit built later at the same address must
    // not inherit them.
    units.AddRemovalListener(&m_positionEvents);
    units.AddRemovalListener(&m_elementTrigger);
    units.AddRemovalListener(&m_secondaryTrigger);
}

void TriggerInitializer::Initialize() {
    for (const std::unique_ptr<MapEventData>& event : m_map.mapEvents) {
        // An event without a trigger record is filed nowhere, and its triggerID must not be read.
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
            // Kind 1 goes to the timer with an explicit time of 0, whereas kind 19 passes the
            // event alone.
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
            m_multiArrival.AddGridPos(event.get());
            break;
        case 22:
            m_multiArrival.AddGrids(event.get());
            break;
        default:
            m_bindable.AddEvent(event.get());
            break;
        }
    }
    // Registration has to follow the loop: added earlier, m_positionEvents would not yet hold its
    // events of kinds 5 and 20 and could be left out as empty.
    m_group.AddPositionTrigger(&m_positionEvents);
    m_group.AddPositionTrigger(&m_elementTrigger);
    m_group.AddPositionTrigger(&m_multiArrival);
    m_group.AddPositionTrigger(&m_secondaryTrigger);
    m_updatables = {&m_group, &m_timer};
}

} // namespace Zaro
