#pragma once

#include "foundation/geometry/Point.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace Zaro {

class MapEventData;

// Which players count as standing on the cells of each multi-arrival event. Every table is
// only looked up or emptied as a whole, never walked in an order that changes a result.
class MultiArrivalTracker {
public:
    // The client is being updated on the cell: it stops counting wherever it counted on
    // another cell.
    void Set(unsigned int clientId, const GeometryLib::Point& cell);
    // The client counts as arrived at the event.
    void Set(unsigned int clientId, const GeometryLib::Point& cell, MapEventData* event);
    uint32_t GetArrivalCount(MapEventData* event) const;
    // Notes where each client counted at the event stood when the event used up its count.
    void SetTriggered(MapEventData* event);
    bool IsLastTriggered(unsigned int clientId, const GeometryLib::Point& cell,
                         MapEventData* event) const;
    // A client that left the game: its arrivals, cell and triggered places go.
    void Remove(unsigned int clientId);

private:
    using Places = std::unordered_map<unsigned int, GeometryLib::Point>;

    std::unordered_map<MapEventData*, std::unordered_set<unsigned int>> m_arrivals;
    std::unordered_map<unsigned int, std::unordered_set<MapEventData*>> m_clientEvents;
    std::unordered_map<unsigned int, GeometryLib::Point> m_clientCells;
    std::unordered_map<MapEventData*, Places> m_triggered;
};

} // namespace Zaro
