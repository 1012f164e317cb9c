/*
 * Indexes the map's event records by number and keeps their remaining firings and enabled flags in
 * three maps that gain and lose entries together. MapMapEventDatum has to run after the records
 * are read, since until then the lookups find nothing. Enabling or disabling changes the flag
 * first, then the record's byte, then tells the observers.
 */
#include "core/elements/events/MapEventManager.h"

#include "core/elements/events/MapEventObserver.h"
#include "core/level/events/MapEventData.h"

#include <stdexcept>

namespace Zaro {

// An event without a trigger has no count to raise. The first exit-level action settles the
// matter, so the scan stops there; null actions are skipped.
void MapEventTriggerModifier::Modify(MapEventData* event) {
    if (event->trigger == nullptr) {
        return;
    }
    for (const std::unique_ptr<ActionData>& action : event->actions) {
        if (action != nullptr && action->type == kExitLevelAction) {
            event->trigger->triggerCount = kUnlimitedCount;
            return;
        }
    }
}

MapEventManager::MapEventManager(std::vector<std::unique_ptr<MapEventData>>& mapEvents)
    : m_mapEvents(mapEvents) {}

void MapEventManager::MapMapEventDatum() {
    for (const std::unique_ptr<MapEventData>& record : m_mapEvents) {
        // Runs before the count is copied below, so the raised count is the one stored.
        MapEventTriggerModifier::Modify(record.get());
        const uint32_t number = record->eventNumber;
        // emplace leaves an existing key alone, so with two records numbered 5 the later one
        // changes none of the three maps.
        m_events.emplace(number, record.get());
        m_triggerCounts.emplace(number, record->trigger ? record->trigger->triggerCount : 0);
        m_enabled.emplace(number, record->enabled != 0);
    }
}

bool MapEventManager::IsEventEnabled(unsigned int number) const {
    const auto found = m_enabled.find(number);
    return found != m_enabled.end() && found->second;
}

uint32_t MapEventManager::GetTriggerCountLeft(unsigned int number) const {
    const auto found = m_triggerCounts.find(number);
    return found == m_triggerCounts.end() ? 0 : found->second;
}

void MapEventManager::DecrementTriggerCount(unsigned int number) {
    const auto found = m_triggerCounts.find(number);
    if (found == m_triggerCounts.end()) {
        return;
    }
    // A count of 3 goes to 2, 1 and then 0, where the event is removed. A stored 0 skips the
    // subtraction, which would wrap to 4294967295, and is removed at once.
    if (found->second != 0) {
        --found->second;
        if (found->second != 0) {
            return;
        }
    }
    RemoveEvent(number);
}

// The record itself stays in the map's vector; only the index entries go.
void MapEventManager::RemoveEvent(unsigned int number) {
    m_events.erase(number);
    m_triggerCounts.erase(number);
    m_enabled.erase(number);
}

MapEventData* MapEventManager::GetMapEventData(unsigned int number) const {
    const auto found = m_events.find(number);
    if (found == m_events.end()) {
        throw std::runtime_error("no such event number");
    }
    return found->second;
}

void MapEventManager::EnableEvent(unsigned int number) {
    const auto found = m_enabled.find(number);
    if (found == m_enabled.end() || found->second) {
        return;
    }
    found->second = true;
    NotifyEnableEventObservers(number);
}

void MapEventManager::DisableEvent(unsigned int number) {
    const auto found = m_enabled.find(number);
    if (found == m_enabled.end() || !found->second) {
        return;
    }
    found->second = false;
    NotifyDisableEventObservers(number);
}

// Called directly, this writes the record's byte and notifies without touching m_enabled or
// checking for a change.
void MapEventManager::NotifyEnableEventObservers(unsigned int number) {
    const auto found = m_events.find(number);
    if (found != m_events.end()) {
        found->second->enabled = 1;
        Notify(m_enableObservers, number);
    }
}

void MapEventManager::NotifyDisableEventObservers(unsigned int number) {
    const auto found = m_events.find(number);
    if (found != m_events.end()) {
        found->second->enabled = 0;
        Notify(m_disableObservers, number);
    }
}

void MapEventManager::RegisterEnableEventObserver(MapEventObserver* observer) {
    m_enableObservers.push_back(observer);
}

void MapEventManager::RegisterDisableEventObserver(MapEventObserver* observer) {
    m_disableObservers.push_back(observer);
}

void MapEventManager::Notify(const std::vector<MapEventObserver*>& observers, unsigned int number) {
    MapEventData* record = m_events.at(number);
    for (MapEventObserver* observer : observers) {
        observer->Notify(record);
    }
}

} // namespace Zaro
