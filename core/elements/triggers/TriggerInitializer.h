#pragma once

#include "core/elements/actions/EventCommandHelper.h"
#include "core/elements/arrivals/MultiArrivalEventTrigger.h"
#include "core/elements/secondary/SecondarySteerableIMETrigger.h"
#include "core/elements/triggers/BindableEventTrigger.h"
#include "core/elements/triggers/PositionEventTrigger.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/elements/triggers/PositionTriggerGroup.h"
#include "core/elements/triggers/TimerEventTrigger.h"

#include <vector>

namespace Halvo {
class CommandManager;
}

namespace Zaro {

class ActionFactory;
class CheckpointManager;
class MapEventManager;
class SecondarySteerableUnitManager;
class SteerableUnitManager;
struct InteractiveMapComponents;
struct MapComponents;

// Owns every trigger of a world, sorts the map's events onto them by trigger kind and builds
// the list the server steps after the traps and elements: the position triggers, then the
// timers. The element and trap factories register on its element trigger during the import,
// before Initialize.
class TriggerInitializer {
public:
    // The command manager is the world's: the client's own, the server's master one.
    TriggerInitializer(Halvo::CommandManager& commands, ActionFactory& actions,
                       MapEventManager& events, SteerableUnitManager& units,
                       SecondarySteerableUnitManager& secondaryUnits,
                       CheckpointManager& checkpoints, MapComponents& map,
                       InteractiveMapComponents& components);

    TriggerInitializer(const TriggerInitializer&) = delete;
    TriggerInitializer& operator=(const TriggerInitializer&) = delete;

    // Once, as the import's last step. A position trigger still empty now stays out of the
    // step for good.
    void Initialize();

    std::vector<Zavediduver::Updatable*>& GetUpdatables() { return m_updatables; }
    PositionIMETrigger& GetPositionIMETrigger() { return m_elementTrigger; }
    MultiArrivalEventTrigger& GetMultiArrivalEventTrigger() { return m_multiArrival; }
    SecondarySteerableIMETrigger& GetSecondarySteerableIMETrigger() { return m_secondaryTrigger; }
    ActionEventTrigger& GetBindableEventTrigger() { return m_bindable; }
    BindableEventTrigger& GetBindableTrigger() { return m_bindable; }
    TimerEventTrigger& GetTimerEventTrigger() { return m_timer; }
    PositionEventTrigger& GetPositionEventTrigger() { return m_positionEvents; }
    PositionTriggerGroup& GetPositionTriggerGroup() { return m_group; }
    EventCommandHelper& GetEventCommandHelper() { return m_helper; }

private:
    MapEventManager& m_events;
    MapComponents& m_map;
    BindableEventTrigger m_bindable;
    EventCommandHelper m_helper;
    PositionTriggerGroup m_group;
    PositionEventTrigger m_positionEvents;
    MultiArrivalEventTrigger m_multiArrival;
    PositionIMETrigger m_elementTrigger;
    SecondarySteerableIMETrigger m_secondaryTrigger;
    TimerEventTrigger m_timer;
    std::vector<Zavediduver::Updatable*> m_updatables;
};

} // namespace Zaro
