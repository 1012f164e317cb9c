/*
 * Fires events that wait until enough units have arrived. AddGridPos and AddGrids list an event
 * under its cells with the required count, and Update records an arrival and then tries the events
 * of that cell. Events are held as plain pointers, which must stay valid while they are listed.
 */
#include "core/elements/arrivals/MultiArrivalEventTrigger.h"

#include "core/elements/actions/EventCommandHelper.h"
#include "core/level/events/MapEventData.h"
#include "core/level/events/TriggerData.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

MultiArrivalEventTrigger::MultiArrivalEventTrigger(EventCommandHelper& helper,
                                                   SteerableUnitManager& units)
    : m_helper(helper), m_units(units) {}

void MultiArrivalEventTrigger::AddEntry(const GeometryLib::Point& cell, MapEventData* event,
                                        uint32_t required) {
    m_events[cell].push_back(event);
    // Adding an event again keeps its first count, so an area event has one requirement however
    // many cells list it.
    m_required.emplace(event, required);
}

void MultiArrivalEventTrigger::AddGridPos(MapEventData* event) {
    const auto* trigger = dynamic_cast<MultiArrivalPositionTrigger*>(event->trigger.get());
    if (trigger != nullptr) {
        AddEntry(trigger->gridPosition, event, trigger->requiredCount);
    }
}

void MultiArrivalEventTrigger::AddGrids(MapEventData* event) {
    const auto* trigger = dynamic_cast<MultiArrivalAreaTrigger*>(event->trigger.get());
    if (trigger == nullptr) {
        return;
    }
    for (const GeometryLib::Point& cell : trigger->grids) {
        AddEntry(cell, event, trigger->requiredCount);
    }
}

bool MultiArrivalEventTrigger::EnoughArrived(MapEventData* event) const {
    const auto found = m_required.find(event);
    const uint32_t required = found == m_required.end() ? 0 : found->second;
    const uint32_t arrived = m_tracker.GetArrivalCount(event);
    // The marker stands for the number of units at this moment, so the threshold follows the
    // manager: with three units, three arrivals are needed.
    if (required == kAllPlayers) {
        return arrived >= m_units.GetRaw().size();
    }
    return arrived >= required;
}

void MultiArrivalEventTrigger::Update(const GeometryLib::Point& cell, unsigned int clientId,
                                      SteerableUnit* /*unit*/) {
    // Done before the lookup so that the tracker also learns of a move to a cell without events.
    m_tracker.Set(clientId, cell);
    const auto found = m_events.find(cell);
    if (found == m_events.end()) {
        return;
    }
    std::vector<MapEventData*>& events = found->second;
    for (auto entry = events.begin(); entry != events.end();) {
        MapEventData* event = *entry;
        // Must precede EnoughArrived, which reads the tracker's count; otherwise the arrival that
        // completes the group would be missed.
        m_tracker.Set(clientId, cell, event);
        // The call that fires the event stands last, so it is reached only when enough have
        // arrived and this client and cell were not the last to trigger it.
        if (!EnoughArrived(event) || m_tracker.IsLastTriggered(clientId, cell, event) ||
            !m_helper.MapEventDataToCommandEx(event, clientId)) {
            ++entry;
            continue;
        }
        if (m_helper.IsTriggerEmpty(event)) {
            m_tracker.SetTriggered(event);
            // erase returns the following entry, so the loop must not advance again here.
            entry = events.erase(entry);
        } else {
            ++entry;
        }
    }
    // Left until after the loop because events refers into the map entry that is erased.
    if (events.empty()) {
        m_events.erase(found);
    }
}

void MultiArrivalEventTrigger::Create(unsigned int /*clientId*/) {}

} // namespace Zaro
