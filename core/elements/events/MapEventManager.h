#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zaro {

class MapEventData;
class MapEventObserver;

// The map's events at run time by number: how often each may still fire and whether it is
// enabled. The first record under a number governs every record with that number. An event
// that has used up its firings is gone: disabled, no firings left, and it cannot be enabled
// again.
class MapEventManager {
public:
    // The vector is the map's, still empty; the records are indexed once they are read.
    explicit MapEventManager(std::vector<std::unique_ptr<MapEventData>>& mapEvents);

    void MapMapEventDatum();

    // False or 0 for an unknown or removed number.
    bool IsEventEnabled(unsigned int number) const;
    uint32_t GetTriggerCountLeft(unsigned int number) const;
    // Counts one firing; the firing that uses up the count removes the event. A count of 0
    // allows one firing.
    void DecrementTriggerCount(unsigned int number);
    void RemoveEvent(unsigned int number);
    // Throws std::runtime_error "no such event number".
    MapEventData* GetMapEventData(unsigned int number) const;
    std::vector<std::unique_ptr<MapEventData>>& GetEventDatum() const { return m_mapEvents; }

    // Observers are told only of a change, with the record's enabled byte already written.
    void EnableEvent(unsigned int number);
    void DisableEvent(unsigned int number);
    void NotifyEnableEventObservers(unsigned int number);
    void NotifyDisableEventObservers(unsigned int number);
    // Observers are never unregistered and must outlive the manager's use.
    void RegisterEnableEventObserver(MapEventObserver* observer);
    void RegisterDisableEventObserver(MapEventObserver* observer);

private:
    void Notify(const std::vector<MapEventObserver*>& observers, unsigned int number);

    std::map<uint32_t, MapEventData*> m_events;
    std::map<uint32_t, uint32_t> m_triggerCounts;
    std::map<uint32_t, bool> m_enabled;
    std::vector<std::unique_ptr<MapEventData>>& m_mapEvents;
    std::vector<MapEventObserver*> m_enableObservers;
    std::vector<MapEventObserver*> m_disableObservers;
};

// Exit events never run out: an event with an exit-level action gets the largest count.
class MapEventTriggerModifier {
public:
    static constexpr uint32_t kExitLevelAction = 37;
    static constexpr uint32_t kUnlimitedCount = 0xFFFFFFFF;

    static void Modify(MapEventData* event);
};

} // namespace Zaro
