#pragma once

#include "core/elements/triggers/LastTriggeredSteerablePosition.h"
#include "core/elements/triggers/PositionTrigger.h"

#include <map>
#include <vector>

namespace Zaro {

class EventCommandHelper;
class MapEventData;

// The position and area events by cell. A unit fires the events of a cell once each time it
// enters the cell; an entry whose event has used up its firings is dropped.
class PositionEventTrigger : public PositionTrigger, public UnitRemovalListener {
public:
    explicit PositionEventTrigger(EventCommandHelper& helper);

    // A record of another trigger class is ignored.
    void AddEventPosition(MapEventData* event);
    // One entry per listed cell, a cell listed twice twice.
    void AddEventGrids(MapEventData* event);

    // Units in a death state fire nothing and keep their last cell.
    void Update(const GeometryLib::Point& cell, unsigned int clientId,
                SteerableUnit* unit) override;
    bool Empty() const override { return m_events.empty(); }

    void OnUnitRemoved(SteerableUnit* unit) override { m_lastTriggered.OnUnitRemoved(unit); }

    // The events still entered under a cell, in order.
    std::vector<MapEventData*> GetEvents(const GeometryLib::Point& cell) const;

private:
    EventCommandHelper& m_helper;
    std::map<GeometryLib::Point, std::vector<MapEventData*>> m_events;
    LastTriggeredSteerablePosition m_lastTriggered;
};

} // namespace Zaro
