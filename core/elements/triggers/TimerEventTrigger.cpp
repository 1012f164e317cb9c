/*
 * Sums the step times into a clock and keeps two maps from due time to scheduled work, one for
 * events and one for actions. Update advances the clock, fires the due events, re-arms those with
 * firings left and then runs the due actions. Actions run once per scheduling.
 */
#include "core/elements/triggers/TimerEventTrigger.h"

#include "core/elements/actions/EventCommandHelper.h"
#include "core/level/events/MapEventData.h"

#include <algorithm>
#include <cmath>

namespace Zaro {

TimerEventTrigger::TimerEventTrigger(EventCommandHelper& helper) : m_helper(helper) {}

void TimerEventTrigger::AddTimerEvent(float delay, MapEventData* event) {
    const float due = m_elapsed + delay;
    // A NaN key would break the map's ordering, and an infinite one never comes due: kept,
    // such entries would only pile up.
    if (!std::isfinite(due) || !m_helper.IsEventEnabled(event->eventNumber)) {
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
    if (!std::isfinite(due) || action->action == nullptr) {
        return;
    }
    // Only a raw pointer is stored, so the timer record that holds the action must live until it
    // has run.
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
    // The comparison is strict: an event added at 2 with delay 3 is due at 5, and a step that ends
    // exactly at 5 does not fire it yet.
    while (!m_eventTimers.empty() && m_eventTimers.begin()->first < m_elapsed) {
        const float due = m_eventTimers.begin()->first;
        // The list is taken out of the map before anything fires, so scheduling done by an event
        // cannot alter the list being walked.
        const std::vector<MapEventData*> events = std::move(m_eventTimers.begin()->second);
        m_eventTimers.erase(m_eventTimers.begin());
        for (std::size_t i = 0; i < events.size(); ++i) {
            try {
                m_helper.MapEventDataToCommandEx(events[i], 0);
            } catch (...) {
                // The event whose actions are broken is dropped; the events after it still
                // come due on the next step, and those that fired are re-armed.
                std::vector<MapEventData*>& rest = m_eventTimers[due];
                // If B of A, B and C throws, only C goes back, ahead of entries added under the
                // same due time meanwhile.
                rest.insert(rest.begin(), events.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            events.end());
                // Indexing the map created the key, so it is removed again when the broken event
                // was the last one.
                if (rest.empty()) {
                    m_eventTimers.erase(due);
                }
                for (MapEventData* event : rearm) {
                    AddTimerEvent(event);
                }
                throw;
            }
            if (!m_helper.IsTriggerEmpty(events[i])) {
                rearm.push_back(events[i]);
            }
        }
    }
    for (MapEventData* event : rearm) {
        // Re-arming waits until the loop is over and counts from the present clock: with delay 2,
        // an event fired at 5.5 is next due at 7.5. This overload takes timer records only, so
        // events of other trigger classes are not repeated.
        AddTimerEvent(event);
    }
    // Starts after the events even if an action was due earlier. An exception from an event leaves
    // Update before this point, and the due actions then wait for the next step.
    while (!m_actionTimers.empty() && m_actionTimers.begin()->first < m_elapsed) {
        const float due = m_actionTimers.begin()->first;
        const std::vector<ActionData*> actions = std::move(m_actionTimers.begin()->second);
        m_actionTimers.erase(m_actionTimers.begin());
        for (std::size_t i = 0; i < actions.size(); ++i) {
            try {
                m_helper.ActionDataToCommand(actions[i]);
            } catch (...) {
                // As with events: the broken action is dropped, the ones after it stay due.
                if (i + 1 < actions.size()) {
                    std::vector<ActionData*>& rest = m_actionTimers[due];
                    rest.insert(rest.begin(), actions.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                actions.end());
                }
                throw;
            }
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
