#include "core/elements/triggers/TimerEventTrigger.h"

#include "core/elements/actions/EventCommandHelper.h"
#include "core/level/MapEventData.h"

#include <algorithm>
#include <cmath>

namespace Zaro {

TimerEventTrigger::TimerEventTrigger(EventCommandHelper& helper) : m_helper(helper) {}

void TimerEventTrigger::AddTimerEvent(float delay, MapEventData* event) {
    const float due = m_elapsed + delay;
    // A NaN key would break the map's ordering; such an event could never come due anyway.
    if (std::isnan(due) || !m_helper.IsEventEnabled(event->eventNumber)) {
        return;
    }
    m_eventTimers[due].push_back(event);
}

void TimerEventTrigger::AddTimerEvent(MapEventData* event) {
    if (const auto* timer = dynamic_cast<TimerTriggerData*>(event->trigger.get())) {
        AddTimerEvent(timer->delay, event);
    }
}

void TimerEventTrigger::AddTimerAction(TimerActionData* action) {
    const float due = m_elapsed + action->delay;
    if (std::isnan(due) || action->action == nullptr) {
        return;
    }
    m_actionTimers[due].push_back(action->action.get());
}

void TimerEventTrigger::RemoveTimerEvent(MapEventData* event) {
    const uint32_t number = event->eventNumber;
    for (auto due = m_eventTimers.begin(); due != m_eventTimers.end();) {
        std::erase_if(due->second,
                      [number](const MapEventData* other) { return other->eventNumber == number; });
        due = due->second.empty() ? m_eventTimers.erase(due) : std::next(due);
    }
}

void TimerEventTrigger::Update(float seconds) {
    m_elapsed += seconds;
    std::vector<MapEventData*> rearm;
    while (!m_eventTimers.empty() && m_eventTimers.begin()->first < m_elapsed) {
        const std::vector<MapEventData*> events = std::move(m_eventTimers.begin()->second);
        m_eventTimers.erase(m_eventTimers.begin());
        for (MapEventData* event : events) {
            m_helper.MapEventDataToCommandEx(event, 0);
            if (!m_helper.IsTriggerEmpty(event)) {
                rearm.push_back(event);
            }
        }
    }
    for (MapEventData* event : rearm) {
        AddTimerEvent(event);
    }
    while (!m_actionTimers.empty() && m_actionTimers.begin()->first < m_elapsed) {
        const std::vector<ActionData*> actions = std::move(m_actionTimers.begin()->second);
        m_actionTimers.erase(m_actionTimers.begin());
        for (ActionData* action : actions) {
            m_helper.ActionDataToCommand(action);
        }
    }
}

void TimerEventTrigger::Notify(MapEventData* event) {
    if (event->enabled == 0) {
        RemoveTimerEvent(event);
        return;
    }
    AddTimerEvent(event);
}

} // namespace Zaro
