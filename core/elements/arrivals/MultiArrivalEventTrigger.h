#pragma once

#include "core/elements/arrivals/MultiArrivalTracker.h"
#include "core/elements/triggers/PositionTrigger.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Zaro {

class EventCommandHelper;
class MapEventData;
class SteerableUnitManager;

// Fires the events that need several players on their cells at once, while enough of them
// stand there. It follows the game's players and forgets one who leaves.
class MultiArrivalEventTrigger : public PositionTrigger, public Zavediduver::MultiClientCreator {
public:
    // Every player unit of the game.
    static constexpr uint32_t kAllPlayers = 0xFFFFFFFF;

    MultiArrivalEventTrigger(EventCommandHelper& helper, SteerableUnitManager& units);

    // Records of other trigger classes are ignored.
    void AddGridPos(MapEventData* event);
    void AddGrids(MapEventData* event);

    void Update(const GeometryLib::Point& cell, unsigned int clientId,
                SteerableUnit* unit) override;
    bool Empty() const override { return m_events.empty(); }
    bool EnoughArrived(MapEventData* event) const;

    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override { m_tracker.Remove(clientId); }

    const MultiArrivalTracker& GetTracker() const { return m_tracker; }

private:
    void AddEntry(const GeometryLib::Point& cell, MapEventData* event, uint32_t required);

    EventCommandHelper& m_helper;
    // The events of a cell in the order they were added.
    std::map<GeometryLib::Point, std::vector<MapEventData*>> m_events;
    std::unordered_map<MapEventData*, uint32_t> m_required;
    MultiArrivalTracker m_tracker;
    SteerableUnitManager& m_units;
};

} // namespace Zaro
