/*
 * Keeps one current cell per client, the events it counts for, and per event the clients counted
 * and the places they held when it triggered. In a step, the two-argument Set has to come before
 * the three-argument one, because it alone replaces a stored cell and withdraws the arrivals made
 * there. m_arrivals and m_clientEvents mirror each other, so moving or removing a client touches
 * its own events and needs no scan of all arrivals.
 */
#include "core/elements/arrivals/MultiArrivalTracker.h"

namespace Zaro {

namespace {

bool StoodElsewhere(const std::unordered_map<unsigned int, GeometryLib::Point>& places,
                    unsigned int clientId, const GeometryLib::Point& cell) {
    const auto found = places.find(clientId);
    return found != places.end() && !(found->second == cell);
}

} // namespace

void MultiArrivalTracker::Set(unsigned int clientId, const GeometryLib::Point& cell) {
    // One client that moved drops the event's whole triggered record. If clients 1 and 2 triggered
    // it and client 2 goes from (3,4) to (3,5), the entry goes for both and IsLastTriggered turns
    // false for client 1 too.
    std::erase_if(m_triggered,
                  [&](const auto& entry) { return StoodElsewhere(entry.second, clientId, cell); });
    const auto stored = m_clientCells.find(clientId);
    if (stored != m_clientCells.end() && stored->second == cell) {
        return;
    }
    const auto events = m_clientEvents.find(clientId);
    if (events != m_clientEvents.end()) {
        for (MapEventData* event : events->second) {
            const auto arrivals = m_arrivals.find(event);
            if (arrivals != m_arrivals.end()) {
                arrivals->second.erase(clientId);
            }
        }
        events->second.clear();
    }
    m_clientCells[clientId] = cell;
}

void MultiArrivalTracker::Set(unsigned int clientId, const GeometryLib::Point& cell,
                              MapEventData* event) {
    const auto triggered = m_triggered.find(event);
    if (triggered != m_triggered.end() && StoodElsewhere(triggered->second, clientId, cell)) {
        m_triggered.erase(triggered);
    }
    m_arrivals[event].insert(clientId);
    m_clientEvents[clientId].insert(event);
    // A cell already stored is kept, since emplace does not overwrite; this line matters for a
    // client not seen before.
    m_clientCells.emplace(clientId, cell);
}

uint32_t MultiArrivalTracker::GetArrivalCount(MapEventData* event) const {
    const auto found = m_arrivals.find(event);
    return found == m_arrivals.end() ? 0 : static_cast<uint32_t>(found->second.size());
}

void MultiArrivalTracker::SetTriggered(MapEventData* event) {
    const auto arrivals = m_arrivals.find(event);
    if (arrivals == m_arrivals.end()) {
        return;
    }
    // Places noted by an earlier call stay as they were, and clients that have arrived since are
    // added to them.
    Places& places = m_triggered[event];
    for (const unsigned int clientId : arrivals->second) {
        const auto cell = m_clientCells.find(clientId);
        if (cell != m_clientCells.end()) {
            places.emplace(clientId, cell->second);
        }
    }
}

bool MultiArrivalTracker::IsLastTriggered(unsigned int clientId, const GeometryLib::Point& cell,
                                          MapEventData* event) const {
    if (m_triggered.count(event) == 0) {
        return false;
    }
    const auto arrivals = m_arrivals.find(event);
    if (arrivals == m_arrivals.end() || arrivals->second.count(clientId) == 0) {
        return false;
    }
    const auto stored = m_clientCells.find(clientId);
    return stored != m_clientCells.end() && stored->second == cell;
}

void MultiArrivalTracker::Remove(unsigned int clientId) {
    m_clientCells.erase(clientId);
    const auto events = m_clientEvents.find(clientId);
    if (events == m_clientEvents.end()) {
        return;
    }
    for (MapEventData* event : events->second) {
        const auto arrivals = m_arrivals.find(event);
        if (arrivals != m_arrivals.end()) {
            arrivals->second.erase(clientId);
        }
        // The event's entry stays even when its last place is erased, so the event still counts as
        // triggered for clients that remain on it.
        const auto triggered = m_triggered.find(event);
        if (triggered != m_triggered.end()) {
            triggered->second.erase(clientId);
        }
    }
    m_clientEvents.erase(events);
}

} // namespace Zaro
