/*
 * Keeps lists of events by grid cell and fires a cell's list when a unit arrives there. Both add
 * methods fill the same map, so position and area events on one cell share a list in order of
 * addition. Update checks for death and for a repeated cell before it fires anything through the
 * helper.
 */
#include "core/elements/triggers/PositionEventTrigger.h"

#include "core/elements/actions/EventCommandHelper.h"
#include "core/level/events/MapEventData.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

PositionEventTrigger::PositionEventTrigger(EventCommandHelper& helper) : m_helper(helper) {}

void PositionEventTrigger::AddEventPosition(MapEventData* event) {
    if (const auto* position = dynamic_cast<PositionTriggerData*>(event->trigger.get())) {
        m_events[position->gridPosition].push_back(event);
    }
}

void PositionEventTrigger::AddEventGrids(MapEventData* event) {
    if (const auto* area = dynamic_cast<AreaTriggerData*>(event->trigger.get())) {
        for (const GeometryLib::Point& cell : area->grids) {
            m_events[cell].push_back(event);
        }
    }
}

void PositionEventTrigger::Update(const GeometryLib::Point& cell, unsigned int clientId,
                                  SteerableUnit* unit) {
    if (unit != nullptr && unit->steerable.GetStateManager().IsInDeathState()) {
        return;
    }
    if (m_lastTriggered.IsLastTriggered(cell, unit)) {
        return;
    }
    // Recorded before the lookup, so cells without events count too: going from A to an empty B
    // and back fires A's events again.
    m_lastTriggered.Set(unit, cell);
    const auto found = m_events.find(cell);
    if (found == m_events.end()) {
        return;
    }
    std::vector<MapEventData*>& events = found->second;
    // The index moves on only when nothing was erased: once entry 1 of three is gone, the old
    // entry 2 sits at 1 and is next.
    for (std::size_t i = 0; i < events.size();) {
        MapEventData* event = events[i];
        if (m_helper.MapEventDataToCommandEx(event, clientId) && m_helper.IsTriggerEmpty(event)) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (events.empty()) {
        m_events.erase(found);
    }
}

std::vector<MapEventData*> PositionEventTrigger::GetEvents(const GeometryLib::Point& cell) const {
    const auto found = m_events.find(cell);
    return found == m_events.end() ? std::vector<MapEventData*>{} : found->second;
}

} // namespace Zaro
