#pragma once

#include "core/elements/events/MapEventObserver.h"
#include "foundation/utilities/Updatable.h"

#include <map>
#include <vector>

namespace Zaro {

class ActionData;
class EventCommandHelper;
class TimerActionData;

// Fires the start and timer events and runs delayed actions by the seconds since the world
// began. A timer event fires on the first step after its delay and then every delay seconds,
// counted from the step it fired on, while it has firings left and stays enabled.
class TimerEventTrigger : public Zavediduver::Updatable, public MapEventObserver {
public:
    explicit TimerEventTrigger(EventCommandHelper& helper);

    // Schedules an enabled event `delay` seconds from now; a disabled one is not scheduled,
    // and neither is one whose due time is not a number.
    void AddTimerEvent(float delay, MapEventData* event);
    // Only timer records, with their own delay.
    void AddTimerEvent(MapEventData* event);
    void AddTimerAction(TimerActionData* action);
    // Every scheduled entry of the event's number.
    void RemoveTimerEvent(MapEventData* event);

    void Update(float seconds) override;
    // Disabling unschedules the event; enabling a timer event schedules it anew.
    void Notify(MapEventData* event) override;

    float GetElapsed() const { return m_elapsed; }

private:
    EventCommandHelper& m_helper;
    float m_elapsed = 0;
    // By due time in seconds; within a due time in order of scheduling.
    std::map<float, std::vector<MapEventData*>> m_eventTimers;
    std::map<float, std::vector<ActionData*>> m_actionTimers;
};

} // namespace Zaro
